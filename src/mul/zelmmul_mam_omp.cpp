// Each matrix of an array times one matrix.
#include "mul/matrix_product.h"

namespace own {

// dst[n] = src1[n] * src2
ZELM_THREADED(zelmMul_mam_32f, MatrixProduct<Standard<float>, MatrixArray, Matrix>);
// The _L and _P float rows name product::stridedUpTo3 while the Standard row above keeps the
// default, so the fourth argument belongs to each row and cannot be copied from a neighbour.
ZELM_THREADED(zelmMul_mam_32f_L, MatrixProduct<PerObject<float>, MatrixArray, Matrix, product::stridedUpTo3>);
ZELM_THREADED(zelmMul_mam_32f_P, MatrixProduct<PerElement<float>, MatrixArray, Matrix, product::stridedUpTo3>);
ZELM_THREADED(zelmMul_mam_64f, MatrixProduct<Standard<double>, MatrixArray, Matrix>);
ZELM_THREADED(zelmMul_mam_64f_L, MatrixProduct<PerObject<double>, MatrixArray, Matrix>);
ZELM_THREADED(zelmMul_mam_64f_P, MatrixProduct<PerElement<double>, MatrixArray, Matrix>);

// dst[n] = src1[n] * transpose(src2)
ZELM_THREADED(zelmMul_mat_32f, MatrixProduct<Standard<float>, MatrixArray, Transposed, product::stridedUpTo3>);
// dst[n](r, c) sums src1[n](r, k) * src2(c, k), so both stored sources need equally many columns:
// 2x3 and 4x3 give 2x4.
ZELM_THREADED(zelmMul_mat_32f_L, MatrixProduct<PerObject<float>, MatrixArray, Transposed, product::stridedUpTo3>);
ZELM_THREADED(zelmMul_mat_32f_P, MatrixProduct<PerElement<float>, MatrixArray, Transposed, product::stridedUpTo3>);
ZELM_THREADED(zelmMul_mat_64f, MatrixProduct<Standard<double>, MatrixArray, Transposed>);
ZELM_THREADED(zelmMul_mat_64f_L, MatrixProduct<PerObject<double>, MatrixArray, Transposed>);
ZELM_THREADED(zelmMul_mat_64f_P, MatrixProduct<PerElement<double>, MatrixArray, Transposed>);

// dst[n] = transpose(src1[n]) * src2
ZELM_THREADED(zelmMul_tam_32f, MatrixProduct<Standard<float>, TransposedArray, Matrix, product::stridedUpTo3>);
// dst[n](r, c) sums src1[n](k, r) * src2(k, c), so the stored sources must agree in rows: 3x2 and
// 3x4 give 2x4.
ZELM_THREADED(zelmMul_tam_32f_L, MatrixProduct<PerObject<float>, TransposedArray, Matrix, product::stridedUpTo3>);
ZELM_THREADED(zelmMul_tam_32f_P, MatrixProduct<PerElement<float>, TransposedArray, Matrix, product::stridedUpTo3>);
ZELM_THREADED(zelmMul_tam_64f, MatrixProduct<Standard<double>, TransposedArray, Matrix>);
ZELM_THREADED(zelmMul_tam_64f_L, MatrixProduct<PerObject<double>, TransposedArray, Matrix>);
ZELM_THREADED(zelmMul_tam_64f_P, MatrixProduct<PerElement<double>, TransposedArray, Matrix>);

// dst[n] = transpose(src1[n]) * transpose(src2)
ZELM_THREADED(zelmMul_tat_32f, MatrixProduct<Standard<float>, TransposedArray, Transposed>);
// The result equals the transpose of src2 * src1[n]: stored sources of 3x2 and 4x3 give 2x4. In
// this group the _L float row alone names product::stridedUpTo3.
ZELM_THREADED(zelmMul_tat_32f_L, MatrixProduct<PerObject<float>, TransposedArray, Transposed, product::stridedUpTo3>);
ZELM_THREADED(zelmMul_tat_32f_P, MatrixProduct<PerElement<float>, TransposedArray, Transposed>);
// The double rows keep the default fourth argument in all four groups.
ZELM_THREADED(zelmMul_tat_64f, MatrixProduct<Standard<double>, TransposedArray, Transposed>);
ZELM_THREADED(zelmMul_tat_64f_L, MatrixProduct<PerObject<double>, TransposedArray, Transposed>);
ZELM_THREADED(zelmMul_tat_64f_P, MatrixProduct<PerElement<double>, TransposedArray, Transposed>);

} // namespace own
