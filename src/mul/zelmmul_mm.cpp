// Products of two single matrices.
#include "mul/matrix_product.h"

namespace own {

// dst = src1 * src2
ZELM_SERIAL(zelmMul_mm_32f, MatrixProduct<Standard<float>, Matrix, Matrix>);
// The rows of this file keep the default fourth argument, with the one exception of
// zelmMul_tm_32f.
ZELM_SERIAL(zelmMul_mm_32f_P, MatrixProduct<PerElement<float>, Matrix, Matrix>);
ZELM_SERIAL(zelmMul_mm_64f, MatrixProduct<Standard<double>, Matrix, Matrix>);
ZELM_SERIAL(zelmMul_mm_64f_P, MatrixProduct<PerElement<double>, Matrix, Matrix>);

// dst = src1 * transpose(src2)
ZELM_SERIAL(zelmMul_mt_32f, MatrixProduct<Standard<float>, Matrix, Transposed>);
// Element (r, c) is row r of src1 times row c of src2, so the stored sources must have equally
// many columns.
ZELM_SERIAL(zelmMul_mt_32f_P, MatrixProduct<PerElement<float>, Matrix, Transposed>);
ZELM_SERIAL(zelmMul_mt_64f, MatrixProduct<Standard<double>, Matrix, Transposed>);
ZELM_SERIAL(zelmMul_mt_64f_P, MatrixProduct<PerElement<double>, Matrix, Transposed>);

// dst = transpose(src1) * src2
ZELM_SERIAL(zelmMul_tm_32f, MatrixProduct<Standard<float>, Transposed, Matrix, product::contiguousUpTo5>);
// The Standard<float> row above names product::contiguousUpTo5; the choice does not extend to this
// layout or to doubles.
ZELM_SERIAL(zelmMul_tm_32f_P, MatrixProduct<PerElement<float>, Transposed, Matrix>);
ZELM_SERIAL(zelmMul_tm_64f, MatrixProduct<Standard<double>, Transposed, Matrix>);
ZELM_SERIAL(zelmMul_tm_64f_P, MatrixProduct<PerElement<double>, Transposed, Matrix>);

// dst = transpose(src1) * transpose(src2)
ZELM_SERIAL(zelmMul_tt_32f, MatrixProduct<Standard<float>, Transposed, Transposed>);
// This equals the transpose of src2 * src1, with the factors swapped: stored sources of 3x2 and
// 4x3 give 2x4.
ZELM_SERIAL(zelmMul_tt_32f_P, MatrixProduct<PerElement<float>, Transposed, Transposed>);
ZELM_SERIAL(zelmMul_tt_64f, MatrixProduct<Standard<double>, Transposed, Transposed>);
ZELM_SERIAL(zelmMul_tt_64f_P, MatrixProduct<PerElement<double>, Transposed, Transposed>);

} // namespace own
