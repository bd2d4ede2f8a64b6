/*
 * Defines the exports that subtract each matrix of an array from one single matrix, the mirror
 * image of the matrix array minus matrix exports. They cannot be had by swapping the arguments of
 * those, since the sign would flip: 5 - 3 is 2, but 3 - 5 is -2. The result is an array because
 * src2 is one, and src1 is read again for every n.
 */
#include "addsub/sums_and_differences.h"

namespace own {

using addsub::StridesBeforeSizes;

// dst[n](r, c) = src1(r, c) - src2[n](r, c)
ZELM_THREADED(zelmSub_mma_32f, MatrixDifference<Standard<float>, Matrix, MatrixArray, StridesBeforeSizes>);
// Here src2 is the operand with the pointer table and offset, while src1 stays a base pointer with
// its strides.
ZELM_THREADED(zelmSub_mma_32f_L, MatrixDifference<PerObject<float>, Matrix, MatrixArray>);
ZELM_THREADED(zelmSub_mma_32f_P, MatrixDifference<PerElement<float>, Matrix, MatrixArray>);
// StridesBeforeSizes is given for Standard without transposition in both element types; keep the
// float and double exports alike when changing it.
ZELM_THREADED(zelmSub_mma_64f, MatrixDifference<Standard<double>, Matrix, MatrixArray, StridesBeforeSizes>);
ZELM_THREADED(zelmSub_mma_64f_L, MatrixDifference<PerObject<double>, Matrix, MatrixArray>);
ZELM_THREADED(zelmSub_mma_64f_P, MatrixDifference<PerElement<double>, Matrix, MatrixArray>);

// dst[n](r, c) = src1(r, c) - src2[n](c, r)
ZELM_THREADED(zelmSub_mta_32f, MatrixDifference<Standard<float>, Matrix, TransposedArray>);
ZELM_THREADED(zelmSub_mta_32f_L, MatrixDifference<PerObject<float>, Matrix, TransposedArray>);
ZELM_THREADED(zelmSub_mta_32f_P, MatrixDifference<PerElement<float>, Matrix, TransposedArray>);
ZELM_THREADED(zelmSub_mta_64f, MatrixDifference<Standard<double>, Matrix, TransposedArray>);
ZELM_THREADED(zelmSub_mta_64f_L, MatrixDifference<PerObject<double>, Matrix, TransposedArray>);
ZELM_THREADED(zelmSub_mta_64f_P, MatrixDifference<PerElement<double>, Matrix, TransposedArray>);

// dst[n](r, c) = src1(c, r) - src2[n](r, c)
ZELM_THREADED(zelmSub_tma_32f, MatrixDifference<Standard<float>, Transposed, MatrixArray>);
ZELM_THREADED(zelmSub_tma_32f_L, MatrixDifference<PerObject<float>, Transposed, MatrixArray>);
// The two tables differ in shape: for a 2 x 3 result, src1 lists its elements as 3 x 2 and src2 as
// 2 x 3. Only src2 has an objectStride, so src1's entries lead to the same elements for every n.
ZELM_THREADED(zelmSub_tma_32f_P, MatrixDifference<PerElement<float>, Transposed, MatrixArray>);
ZELM_THREADED(zelmSub_tma_64f, MatrixDifference<Standard<double>, Transposed, MatrixArray>);
ZELM_THREADED(zelmSub_tma_64f_L, MatrixDifference<PerObject<double>, Transposed, MatrixArray>);
ZELM_THREADED(zelmSub_tma_64f_P, MatrixDifference<PerElement<double>, Transposed, MatrixArray>);

// dst[n](r, c) = src1(c, r) - src2[n](c, r)
ZELM_THREADED(zelmSub_tta_32f, MatrixDifference<Standard<float>, Transposed, TransposedArray>);
ZELM_THREADED(zelmSub_tta_32f_L, MatrixDifference<PerObject<float>, Transposed, TransposedArray>);
ZELM_THREADED(zelmSub_tta_32f_P, MatrixDifference<PerElement<float>, Transposed, TransposedArray>);
ZELM_THREADED(zelmSub_tta_64f, MatrixDifference<Standard<double>, Transposed, TransposedArray>);
ZELM_THREADED(zelmSub_tta_64f_L, MatrixDifference<PerObject<double>, Transposed, TransposedArray>);
ZELM_THREADED(zelmSub_tta_64f_P, MatrixDifference<PerElement<double>, Transposed, TransposedArray>);

} // namespace own
