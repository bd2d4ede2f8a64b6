/*
 * Defines the threaded entry points that multiply each vector of an array by the constant of the
 * same index. ConstantArray makes VectorThreading use the contiguous threshold even for strided
 * vectors.
 */
#include "mul/scaling.h"

namespace own {

// dst[n][k] = src[n][k] * val[n]
ZELM_THREADED(zelmMul_vaca_32f, ScaledVector<Standard<float>, VectorArray, ConstantArray>);
ZELM_THREADED(zelmMul_vaca_32f_L, ScaledVector<PerObject<float>, VectorArray, ConstantArray>);
ZELM_THREADED(zelmMul_vaca_32f_P, ScaledVector<PerElement<float>, VectorArray, ConstantArray>);
ZELM_THREADED(zelmMul_vaca_64f, ScaledVector<Standard<double>, VectorArray, ConstantArray>);
ZELM_THREADED(zelmMul_vaca_64f_L, ScaledVector<PerObject<double>, VectorArray, ConstantArray>);
ZELM_THREADED(zelmMul_vaca_64f_P, ScaledVector<PerElement<double>, VectorArray, ConstantArray>);

} // namespace own
