/*
 * Adds one matrix to each matrix of an array, with either side read as it lies or transposed. Each
 * entry point is a MatrixSum type handed to ZELM_THREADED: a name without a suffix takes the
 * Standard layout, _L takes PerObject and _P takes PerElement. Threads are wanted once the
 * elements touched reach a threshold chosen by layout and by contiguity, and a count equal to it
 * is enough.
 */
#include "addsub/sums_and_differences.h"

namespace own {

using addsub::StridesBeforeSizes;

// dst[n](r, c) = src1[n](r, c) + src2(r, c)
ZELM_THREADED(zelmAdd_mam_32f, MatrixSum<Standard<float>, MatrixArray, Matrix, StridesBeforeSizes>);
// PerObject and PerElement keep the default UsualChecks here, while both Standard entries of this
// shape name StridesBeforeSizes. With several bad arguments the order can settle which one is
// reported, so making these lines uniform could change the status a caller sees.
ZELM_THREADED(zelmAdd_mam_32f_L, MatrixSum<PerObject<float>, MatrixArray, Matrix>);
ZELM_THREADED(zelmAdd_mam_32f_P, MatrixSum<PerElement<float>, MatrixArray, Matrix>);
ZELM_THREADED(zelmAdd_mam_64f, MatrixSum<Standard<double>, MatrixArray, Matrix, StridesBeforeSizes>);
ZELM_THREADED(zelmAdd_mam_64f_L, MatrixSum<PerObject<double>, MatrixArray, Matrix>);
ZELM_THREADED(zelmAdd_mam_64f_P, MatrixSum<PerElement<double>, MatrixArray, Matrix>);

// dst[n](r, c) = src1[n](r, c) + src2(c, r)
ZELM_THREADED(zelmAdd_mat_32f, MatrixSum<Standard<float>, MatrixArray, Transposed>);
// For a result of 2 rows and 3 columns, src2 has 3 rows and 2 columns: dst[n](0, 2) takes src2(2,
// 0), whatever n is.
ZELM_THREADED(zelmAdd_mat_32f_L, MatrixSum<PerObject<float>, MatrixArray, Transposed>);
ZELM_THREADED(zelmAdd_mat_32f_P, MatrixSum<PerElement<float>, MatrixArray, Transposed>);
ZELM_THREADED(zelmAdd_mat_64f, MatrixSum<Standard<double>, MatrixArray, Transposed>);
ZELM_THREADED(zelmAdd_mat_64f_L, MatrixSum<PerObject<double>, MatrixArray, Transposed>);
ZELM_THREADED(zelmAdd_mat_64f_P, MatrixSum<PerElement<double>, MatrixArray, Transposed>);

// dst[n](r, c) = src1[n](c, r) + src2(r, c)
ZELM_THREADED(zelmAdd_tam_32f, MatrixSum<Standard<float>, TransposedArray, Matrix>);
ZELM_THREADED(zelmAdd_tam_32f_L, MatrixSum<PerObject<float>, TransposedArray, Matrix>);
ZELM_THREADED(zelmAdd_tam_32f_P, MatrixSum<PerElement<float>, TransposedArray, Matrix>);
ZELM_THREADED(zelmAdd_tam_64f, MatrixSum<Standard<double>, TransposedArray, Matrix>);
ZELM_THREADED(zelmAdd_tam_64f_L, MatrixSum<PerObject<double>, TransposedArray, Matrix>);
ZELM_THREADED(zelmAdd_tam_64f_P, MatrixSum<PerElement<double>, TransposedArray, Matrix>);

// dst[n](r, c) = src1[n](c, r) + src2(c, r)
ZELM_THREADED(zelmAdd_tat_32f, MatrixSum<Standard<float>, TransposedArray, Transposed>);
ZELM_THREADED(zelmAdd_tat_32f_L, MatrixSum<PerObject<float>, TransposedArray, Transposed>);
ZELM_THREADED(zelmAdd_tat_32f_P, MatrixSum<PerElement<float>, TransposedArray, Transposed>);
ZELM_THREADED(zelmAdd_tat_64f, MatrixSum<Standard<double>, TransposedArray, Transposed>);
ZELM_THREADED(zelmAdd_tat_64f_L, MatrixSum<PerObject<double>, TransposedArray, Transposed>);
ZELM_THREADED(zelmAdd_tat_64f_P, MatrixSum<PerElement<double>, TransposedArray, Transposed>);

} // namespace own
