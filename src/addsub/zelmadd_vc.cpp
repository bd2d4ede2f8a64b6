/*
 * Adds a constant to a single vector, through the VectorSum type that the array shapes also use,
 * but defined by ZELM_SERIAL.
 */
#include "addsub/sums_and_differences.h"

namespace own {

// dst[k] = src[k] + val
ZELM_SERIAL(zelmAdd_vc_32f, VectorSum<Plus, Standard<float>, Vector, Constant>);
ZELM_SERIAL(zelmAdd_vc_32f_P, VectorSum<Plus, PerElement<float>, Vector, Constant>);
ZELM_SERIAL(zelmAdd_vc_64f, VectorSum<Plus, Standard<double>, Vector, Constant>);
ZELM_SERIAL(zelmAdd_vc_64f_P, VectorSum<Plus, PerElement<double>, Vector, Constant>);

} // namespace own
