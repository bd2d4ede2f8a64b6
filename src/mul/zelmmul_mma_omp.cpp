// One matrix times each matrix of an array.
#include "mul/matrix_product.h"

namespace own {

// dst[n] = src1 * src2[n]
ZELM_THREADED(zelmMul_mma_32f, MatrixProduct<Standard<float>, Matrix, MatrixArray>);
// The shared matrix is the left factor. Matrix products do not commute, so swapping the arguments
// of the array-times-matrix functions does not give this result.
ZELM_THREADED(zelmMul_mma_32f_L, MatrixProduct<PerObject<float>, Matrix, MatrixArray>);
ZELM_THREADED(zelmMul_mma_32f_P, MatrixProduct<PerElement<float>, Matrix, MatrixArray>);
ZELM_THREADED(zelmMul_mma_64f, MatrixProduct<Standard<double>, Matrix, MatrixArray>);
// The six rows of this group all keep the default fourth argument.
ZELM_THREADED(zelmMul_mma_64f_L, MatrixProduct<PerObject<double>, Matrix, MatrixArray>);
ZELM_THREADED(zelmMul_mma_64f_P, MatrixProduct<PerElement<double>, Matrix, MatrixArray>);

// dst[n] = src1 * transpose(src2[n])
ZELM_THREADED(zelmMul_mta_32f, MatrixProduct<Standard<float>, Matrix, TransposedArray>);
// Only the _L float row of this group names product::stridedOnly; the _L double row below keeps
// the default.
ZELM_THREADED(zelmMul_mta_32f_L, MatrixProduct<PerObject<float>, Matrix, TransposedArray, product::stridedOnly>);
ZELM_THREADED(zelmMul_mta_32f_P, MatrixProduct<PerElement<float>, Matrix, TransposedArray>);
ZELM_THREADED(zelmMul_mta_64f, MatrixProduct<Standard<double>, Matrix, TransposedArray>);
ZELM_THREADED(zelmMul_mta_64f_L, MatrixProduct<PerObject<double>, Matrix, TransposedArray>);
ZELM_THREADED(zelmMul_mta_64f_P, MatrixProduct<PerElement<double>, Matrix, TransposedArray>);

// dst[n] = transpose(src1) * src2[n]
ZELM_THREADED(zelmMul_tma_32f, MatrixProduct<Standard<float>, Transposed, MatrixArray>);
// Element (r, c) is column r of src1 times column c of src2[n], so the stored matrices must have
// equally many rows. As in the first group, no row names a fourth argument.
ZELM_THREADED(zelmMul_tma_32f_L, MatrixProduct<PerObject<float>, Transposed, MatrixArray>);
ZELM_THREADED(zelmMul_tma_32f_P, MatrixProduct<PerElement<float>, Transposed, MatrixArray>);
ZELM_THREADED(zelmMul_tma_64f, MatrixProduct<Standard<double>, Transposed, MatrixArray>);
ZELM_THREADED(zelmMul_tma_64f_L, MatrixProduct<PerObject<double>, Transposed, MatrixArray>);
ZELM_THREADED(zelmMul_tma_64f_P, MatrixProduct<PerElement<double>, Transposed, MatrixArray>);

// dst[n] = transpose(src1) * transpose(src2[n])
ZELM_THREADED(zelmMul_tta_32f, MatrixProduct<Standard<float>, Transposed, TransposedArray>);
// Here product::stridedOnly is named for _L floats and, unlike in the group with only src2[n]
// transposed, for _L doubles as well.
ZELM_THREADED(zelmMul_tta_32f_L, MatrixProduct<PerObject<float>, Transposed, TransposedArray, product::stridedOnly>);
ZELM_THREADED(zelmMul_tta_32f_P, MatrixProduct<PerElement<float>, Transposed, TransposedArray>);
ZELM_THREADED(zelmMul_tta_64f, MatrixProduct<Standard<double>, Transposed, TransposedArray>);
// A change to the _L double setting here does not carry over to zelmMul_mta_64f_L, which has the
// default.
ZELM_THREADED(zelmMul_tta_64f_L, MatrixProduct<PerObject<double>, Transposed, TransposedArray, product::stridedOnly>);
ZELM_THREADED(zelmMul_tta_64f_P, MatrixProduct<PerElement<double>, Transposed, TransposedArray>);

} // namespace own
