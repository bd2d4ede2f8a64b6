/*
 * Defines the exports that subtract one single matrix from each matrix of an array, so the same
 * src2 serves every n. Four groups cover the transposition of neither source, of src2, of src1 and
 * of both, each for float and double in three layouts. No arithmetic stands here: the form and
 * layout tags select the argument groups and views of core/arguments.h.
 */
#include "addsub/sums_and_differences.h"

namespace own {

using addsub::StridesBeforeSizes;

// dst[n](r, c) = src1[n](r, c) - src2(r, c)
ZELM_THREADED(zelmSub_mam_32f, MatrixDifference<Standard<float>, MatrixArray, Matrix, StridesBeforeSizes>);
// The pointer table goes with the array operand alone: choose() makes src1 a ListedObjects, while
// src2, being no array, keeps a plain base pointer and its strides even in this layout.
ZELM_THREADED(zelmSub_mam_32f_L, MatrixDifference<PerObject<float>, MatrixArray, Matrix>);
ZELM_THREADED(zelmSub_mam_32f_P, MatrixDifference<PerElement<float>, MatrixArray, Matrix>);
// Only the two Standard exports without transposition name StridesBeforeSizes; the other exports
// leave that parameter out, so a new one should not copy it blindly.
ZELM_THREADED(zelmSub_mam_64f, MatrixDifference<Standard<double>, MatrixArray, Matrix, StridesBeforeSizes>);
ZELM_THREADED(zelmSub_mam_64f_L, MatrixDifference<PerObject<double>, MatrixArray, Matrix>);
ZELM_THREADED(zelmSub_mam_64f_P, MatrixDifference<PerElement<double>, MatrixArray, Matrix>);

// dst[n](r, c) = src1[n](r, c) - src2(c, r)
ZELM_THREADED(zelmSub_mat_32f, MatrixDifference<Standard<float>, MatrixArray, Transposed>);
ZELM_THREADED(zelmSub_mat_32f_L, MatrixDifference<PerObject<float>, MatrixArray, Transposed>);
// A transposed operand is stored with the result's rows as its columns: for a 2 x 3 result, src2
// lies in its table as 3 x 2, so view() calls stored(2) and then transposes.
ZELM_THREADED(zelmSub_mat_32f_P, MatrixDifference<PerElement<float>, MatrixArray, Transposed>);
ZELM_THREADED(zelmSub_mat_64f, MatrixDifference<Standard<double>, MatrixArray, Transposed>);
ZELM_THREADED(zelmSub_mat_64f_L, MatrixDifference<PerObject<double>, MatrixArray, Transposed>);
ZELM_THREADED(zelmSub_mat_64f_P, MatrixDifference<PerElement<double>, MatrixArray, Transposed>);

// dst[n](r, c) = src1[n](c, r) - src2(r, c)
ZELM_THREADED(zelmSub_tam_32f, MatrixDifference<Standard<float>, TransposedArray, Matrix>);
ZELM_THREADED(zelmSub_tam_32f_L, MatrixDifference<PerObject<float>, TransposedArray, Matrix>);
ZELM_THREADED(zelmSub_tam_32f_P, MatrixDifference<PerElement<float>, TransposedArray, Matrix>);
ZELM_THREADED(zelmSub_tam_64f, MatrixDifference<Standard<double>, TransposedArray, Matrix>);
ZELM_THREADED(zelmSub_tam_64f_L, MatrixDifference<PerObject<double>, TransposedArray, Matrix>);
ZELM_THREADED(zelmSub_tam_64f_P, MatrixDifference<PerElement<double>, TransposedArray, Matrix>);

// dst[n](r, c) = src1[n](c, r) - src2(c, r)
ZELM_THREADED(zelmSub_tat_32f, MatrixDifference<Standard<float>, TransposedArray, Transposed>);
ZELM_THREADED(zelmSub_tat_32f_L, MatrixDifference<PerObject<float>, TransposedArray, Transposed>);
ZELM_THREADED(zelmSub_tat_32f_P, MatrixDifference<PerElement<float>, TransposedArray, Transposed>);
ZELM_THREADED(zelmSub_tat_64f, MatrixDifference<Standard<double>, TransposedArray, Transposed>);
ZELM_THREADED(zelmSub_tat_64f_L, MatrixDifference<PerObject<double>, TransposedArray, Transposed>);
ZELM_THREADED(zelmSub_tat_64f_P, MatrixDifference<PerElement<double>, TransposedArray, Transposed>);

} // namespace own
