/*
 * Adds two single matrices, with neither, the first or both transposed, through the same MatrixSum
 * type as the array shapes but defined by ZELM_SERIAL. The layouts are Standard and PerElement.
 */
#include "addsub/sums_and_differences.h"

namespace own {

// dst(r, c) = src1(r, c) + src2(r, c)
ZELM_SERIAL(zelmAdd_mm_32f, MatrixSum<Standard<float>, Matrix, Matrix>);
ZELM_SERIAL(zelmAdd_mm_32f_P, MatrixSum<PerElement<float>, Matrix, Matrix>);
ZELM_SERIAL(zelmAdd_mm_64f, MatrixSum<Standard<double>, Matrix, Matrix>);
ZELM_SERIAL(zelmAdd_mm_64f_P, MatrixSum<PerElement<double>, Matrix, Matrix>);

// dst(r, c) = src1(c, r) + src2(r, c)
ZELM_SERIAL(zelmAdd_tm_32f, MatrixSum<Standard<float>, Transposed, Matrix>);
// The transposed operand stays first, as FormA, and so its NaN is the one kept where both elements
// are NaNs.
ZELM_SERIAL(zelmAdd_tm_32f_P, MatrixSum<PerElement<float>, Transposed, Matrix>);
ZELM_SERIAL(zelmAdd_tm_64f, MatrixSum<Standard<double>, Transposed, Matrix>);
ZELM_SERIAL(zelmAdd_tm_64f_P, MatrixSum<PerElement<double>, Transposed, Matrix>);

// dst(r, c) = src1(c, r) + src2(c, r)
ZELM_SERIAL(zelmAdd_tt_32f, MatrixSum<Standard<float>, Transposed, Transposed>);
ZELM_SERIAL(zelmAdd_tt_32f_P, MatrixSum<PerElement<float>, Transposed, Transposed>);
ZELM_SERIAL(zelmAdd_tt_64f, MatrixSum<Standard<double>, Transposed, Transposed>);
ZELM_SERIAL(zelmAdd_tt_64f_P, MatrixSum<PerElement<double>, Transposed, Transposed>);

} // namespace own
