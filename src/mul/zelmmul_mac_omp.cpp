/*
 * Defines the threaded entry points that multiply each matrix of an array by one constant, as
 * stored or transposed. Each row binds a name to ScaledMatrix, whose MatrixThreading sets the
 * amount of work above which threads are wanted.
 */
#include "mul/scaling.h"

namespace own {

// dst[n](r, c) = src[n](r, c) * val
ZELM_THREADED(zelmMul_mac_32f, ScaledMatrix<Standard<float>, MatrixArray>);
// The one layout whose threshold depends on strides: 15000 touched elements when not contiguous,
// otherwise 35000.
ZELM_THREADED(zelmMul_mac_32f_L, ScaledMatrix<PerObject<float>, MatrixArray>);
ZELM_THREADED(zelmMul_mac_32f_P, ScaledMatrix<PerElement<float>, MatrixArray>);
ZELM_THREADED(zelmMul_mac_64f, ScaledMatrix<Standard<double>, MatrixArray>);
// Unlike its float counterpart, this row keeps the threshold of 35000 for strided lists too.
ZELM_THREADED(zelmMul_mac_64f_L, ScaledMatrix<PerObject<double>, MatrixArray>);
ZELM_THREADED(zelmMul_mac_64f_P, ScaledMatrix<PerElement<double>, MatrixArray>);

// dst[n](r, c) = src[n](c, r) * val
ZELM_THREADED(zelmMul_tac_32f, ScaledMatrix<Standard<float>, TransposedArray>);
ZELM_THREADED(zelmMul_tac_32f_L, ScaledMatrix<PerObject<float>, TransposedArray>);
ZELM_THREADED(zelmMul_tac_32f_P, ScaledMatrix<PerElement<float>, TransposedArray>);
ZELM_THREADED(zelmMul_tac_64f, ScaledMatrix<Standard<double>, TransposedArray>);
ZELM_THREADED(zelmMul_tac_64f_L, ScaledMatrix<PerObject<double>, TransposedArray>);
ZELM_THREADED(zelmMul_tac_64f_P, ScaledMatrix<PerElement<double>, TransposedArray>);

} // namespace own
