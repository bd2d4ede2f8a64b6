/*
 * Defines the threaded entry points that multiply each vector of an array by one shared constant.
 * With a single constant, contiguity of the call takes part in choosing the threading threshold.
 */
#include "mul/scaling.h"

namespace own {

// dst[n][k] = src[n][k] * val
ZELM_THREADED(zelmMul_vac_32f, ScaledVector<Standard<float>, VectorArray, Constant>);
ZELM_THREADED(zelmMul_vac_32f_L, ScaledVector<PerObject<float>, VectorArray, Constant>);
ZELM_THREADED(zelmMul_vac_32f_P, ScaledVector<PerElement<float>, VectorArray, Constant>);
ZELM_THREADED(zelmMul_vac_64f, ScaledVector<Standard<double>, VectorArray, Constant>);
ZELM_THREADED(zelmMul_vac_64f_L, ScaledVector<PerObject<double>, VectorArray, Constant>);
ZELM_THREADED(zelmMul_vac_64f_P, ScaledVector<PerElement<double>, VectorArray, Constant>);

} // namespace own
