// Products of the matrices of two arrays, pair by pair.
#include "mul/matrix_product.h"

namespace own {

// dst[n] = src1[n] * src2[n]
ZELM_THREADED(zelmMul_mama_32f, MatrixProduct<Standard<float>, MatrixArray, MatrixArray, product::stridedUpTo5>);
// The Standard<float> row above is the only one here that names product::stridedUpTo5; this row
// and those after it rely on the default.
ZELM_THREADED(zelmMul_mama_32f_L, MatrixProduct<PerObject<float>, MatrixArray, MatrixArray>);
ZELM_THREADED(zelmMul_mama_32f_P, MatrixProduct<PerElement<float>, MatrixArray, MatrixArray>);
ZELM_THREADED(zelmMul_mama_64f, MatrixProduct<Standard<double>, MatrixArray, MatrixArray>);
// Both operands are arrays, so src2[n] advances together with src1[n] and no source matrix is
// shared between objects.
ZELM_THREADED(zelmMul_mama_64f_L, MatrixProduct<PerObject<double>, MatrixArray, MatrixArray>);
ZELM_THREADED(zelmMul_mama_64f_P, MatrixProduct<PerElement<double>, MatrixArray, MatrixArray>);

// dst[n] = src1[n] * transpose(src2[n])
ZELM_THREADED(zelmMul_mata_32f, MatrixProduct<Standard<float>, MatrixArray, TransposedArray>);
// Take src1[n] with rows (1, 2) and (3, 4), and src2[n] with rows (5, 6) and (7, 8). Element (0,
// 0) is row times row, 1 * 5 + 2 * 6 = 17, where the plain product has 1 * 5 + 2 * 7 = 19.
ZELM_THREADED(zelmMul_mata_32f_L, MatrixProduct<PerObject<float>, MatrixArray, TransposedArray>);
ZELM_THREADED(zelmMul_mata_32f_P, MatrixProduct<PerElement<float>, MatrixArray, TransposedArray>);
ZELM_THREADED(zelmMul_mata_64f, MatrixProduct<Standard<double>, MatrixArray, TransposedArray>);
ZELM_THREADED(zelmMul_mata_64f_L, MatrixProduct<PerObject<double>, MatrixArray, TransposedArray>);
ZELM_THREADED(zelmMul_mata_64f_P, MatrixProduct<PerElement<double>, MatrixArray, TransposedArray>);

// dst[n] = transpose(src1[n]) * src2[n]
ZELM_THREADED(zelmMul_tama_32f, MatrixProduct<Standard<float>, TransposedArray, MatrixArray>);
// With the same two matrices, element (0, 0) is column times column: 1 * 5 + 3 * 7 = 26.
ZELM_THREADED(zelmMul_tama_32f_L, MatrixProduct<PerObject<float>, TransposedArray, MatrixArray>);
ZELM_THREADED(zelmMul_tama_32f_P, MatrixProduct<PerElement<float>, TransposedArray, MatrixArray>);
ZELM_THREADED(zelmMul_tama_64f, MatrixProduct<Standard<double>, TransposedArray, MatrixArray>);
ZELM_THREADED(zelmMul_tama_64f_L, MatrixProduct<PerObject<double>, TransposedArray, MatrixArray>);
ZELM_THREADED(zelmMul_tama_64f_P, MatrixProduct<PerElement<double>, TransposedArray, MatrixArray>);

// dst[n] = transpose(src1[n]) * transpose(src2[n])
ZELM_THREADED(zelmMul_tata_32f, MatrixProduct<Standard<float>, TransposedArray, TransposedArray>);
// With the same two matrices, element (0, 0) is column 0 of src1[n] times row 0 of src2[n]: 1 * 5
// + 3 * 6 = 23.
ZELM_THREADED(zelmMul_tata_32f_L, MatrixProduct<PerObject<float>, TransposedArray, TransposedArray>);
ZELM_THREADED(zelmMul_tata_32f_P, MatrixProduct<PerElement<float>, TransposedArray, TransposedArray>);
ZELM_THREADED(zelmMul_tata_64f, MatrixProduct<Standard<double>, TransposedArray, TransposedArray>);
ZELM_THREADED(zelmMul_tata_64f_L, MatrixProduct<PerObject<double>, TransposedArray, TransposedArray>);
ZELM_THREADED(zelmMul_tata_64f_P, MatrixProduct<PerElement<double>, TransposedArray, TransposedArray>);

} // namespace own
