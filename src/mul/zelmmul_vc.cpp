/*
 * Defines the serial entry points that multiply one vector by one constant, for two layouts and
 * two element types.
 */
#include "mul/scaling.h"

namespace own {

// dst[k] = src[k] * val
ZELM_SERIAL(zelmMul_vc_32f, ScaledVector<Standard<float>, Vector, Constant>);
ZELM_SERIAL(zelmMul_vc_32f_P, ScaledVector<PerElement<float>, Vector, Constant>);
ZELM_SERIAL(zelmMul_vc_64f, ScaledVector<Standard<double>, Vector, Constant>);
ZELM_SERIAL(zelmMul_vc_64f_P, ScaledVector<PerElement<double>, Vector, Constant>);

} // namespace own
