/*
 * Defines the serial entry points that multiply a single matrix by a constant, as stored or
 * transposed. They share ScaledMatrix with the array versions, but ZELM_SERIAL registers them in
 * place of ZELM_THREADED.
 */
#include "mul/scaling.h"

namespace own {

// dst(r, c) = src(r, c) * val
ZELM_SERIAL(zelmMul_mc_32f, ScaledMatrix<Standard<float>, Matrix>);
ZELM_SERIAL(zelmMul_mc_32f_P, ScaledMatrix<PerElement<float>, Matrix>);
ZELM_SERIAL(zelmMul_mc_64f, ScaledMatrix<Standard<double>, Matrix>);
ZELM_SERIAL(zelmMul_mc_64f_P, ScaledMatrix<PerElement<double>, Matrix>);

// dst(r, c) = src(c, r) * val
ZELM_SERIAL(zelmMul_tc_32f, ScaledMatrix<Standard<float>, Transposed>);
ZELM_SERIAL(zelmMul_tc_32f_P, ScaledMatrix<PerElement<float>, Transposed>);
ZELM_SERIAL(zelmMul_tc_64f, ScaledMatrix<Standard<double>, Transposed>);
ZELM_SERIAL(zelmMul_tc_64f_P, ScaledMatrix<PerElement<double>, Transposed>);

} // namespace own
