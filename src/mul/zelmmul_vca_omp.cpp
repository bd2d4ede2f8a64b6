/*
 * Defines the threaded entry points that multiply one vector by each constant of an array, giving
 * one output vector per constant. The source is shared, so n selects only the constant and the
 * destination.
 */
#include "mul/scaling.h"

namespace own {

// dst[n][k] = src[k] * val[n]
ZELM_THREADED(zelmMul_vca_32f, ScaledVector<Standard<float>, Vector, ConstantArray>);
ZELM_THREADED(zelmMul_vca_32f_L, ScaledVector<PerObject<float>, Vector, ConstantArray>);
ZELM_THREADED(zelmMul_vca_32f_P, ScaledVector<PerElement<float>, Vector, ConstantArray>);
ZELM_THREADED(zelmMul_vca_64f, ScaledVector<Standard<double>, Vector, ConstantArray>);
ZELM_THREADED(zelmMul_vca_64f_L, ScaledVector<PerObject<double>, Vector, ConstantArray>);
ZELM_THREADED(zelmMul_vca_64f_P, ScaledVector<PerElement<double>, Vector, ConstantArray>);

} // namespace own
