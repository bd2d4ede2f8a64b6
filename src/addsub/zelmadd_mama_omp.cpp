/*
 * Adds two arrays of matrices pairwise, so that matrix n of one meets matrix n of the other, with
 * neither, the first or both transposed. All the shapes here use the default order of checks and
 * MatrixSum's thread policy, which differs from that of MatrixDifference in its ThreadQueries
 * value, Once instead of Twice.
 */
#include "addsub/sums_and_differences.h"

namespace own {

// dst[n](r, c) = src1[n](r, c) + src2[n](r, c)
ZELM_THREADED(zelmAdd_mama_32f, MatrixSum<Standard<float>, MatrixArray, MatrixArray>);
ZELM_THREADED(zelmAdd_mama_32f_L, MatrixSum<PerObject<float>, MatrixArray, MatrixArray>);
ZELM_THREADED(zelmAdd_mama_32f_P, MatrixSum<PerElement<float>, MatrixArray, MatrixArray>);
ZELM_THREADED(zelmAdd_mama_64f, MatrixSum<Standard<double>, MatrixArray, MatrixArray>);
ZELM_THREADED(zelmAdd_mama_64f_L, MatrixSum<PerObject<double>, MatrixArray, MatrixArray>);
ZELM_THREADED(zelmAdd_mama_64f_P, MatrixSum<PerElement<double>, MatrixArray, MatrixArray>);

// dst[n](r, c) = src1[n](c, r) + src2[n](r, c)
ZELM_THREADED(zelmAdd_tama_32f, MatrixSum<Standard<float>, TransposedArray, MatrixArray>);
// A sum whose second array is the transposed one can be had here by exchanging the operands, since
// addition commutes. Only where both elements are NaNs does the exchange show, as Plus gives the
// first operand's.
ZELM_THREADED(zelmAdd_tama_32f_L, MatrixSum<PerObject<float>, TransposedArray, MatrixArray>);
ZELM_THREADED(zelmAdd_tama_32f_P, MatrixSum<PerElement<float>, TransposedArray, MatrixArray>);
ZELM_THREADED(zelmAdd_tama_64f, MatrixSum<Standard<double>, TransposedArray, MatrixArray>);
ZELM_THREADED(zelmAdd_tama_64f_L, MatrixSum<PerObject<double>, TransposedArray, MatrixArray>);
ZELM_THREADED(zelmAdd_tama_64f_P, MatrixSum<PerElement<double>, TransposedArray, MatrixArray>);

// dst[n](r, c) = src1[n](c, r) + src2[n](c, r)
ZELM_THREADED(zelmAdd_tata_32f, MatrixSum<Standard<float>, TransposedArray, TransposedArray>);
// With both sides transposed, dst[n](0, 2) is src1[n](2, 0) + src2[n](2, 0).
ZELM_THREADED(zelmAdd_tata_32f_L, MatrixSum<PerObject<float>, TransposedArray, TransposedArray>);
ZELM_THREADED(zelmAdd_tata_32f_P, MatrixSum<PerElement<float>, TransposedArray, TransposedArray>);
ZELM_THREADED(zelmAdd_tata_64f, MatrixSum<Standard<double>, TransposedArray, TransposedArray>);
ZELM_THREADED(zelmAdd_tata_64f_L, MatrixSum<PerObject<double>, TransposedArray, TransposedArray>);
ZELM_THREADED(zelmAdd_tata_64f_P, MatrixSum<PerElement<double>, TransposedArray, TransposedArray>);

} // namespace own
