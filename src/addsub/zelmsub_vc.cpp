/*
 * Defines the exports that subtract a constant from one vector; the constant is passed by value
 * and passes every check.
 */
#include "addsub/sums_and_differences.h"

namespace own {

// dst[k] = src[k] - val
ZELM_SERIAL(zelmSub_vc_32f, VectorSum<Minus, Standard<float>, Vector, Constant>);
ZELM_SERIAL(zelmSub_vc_32f_P, VectorSum<Minus, PerElement<float>, Vector, Constant>);
ZELM_SERIAL(zelmSub_vc_64f, VectorSum<Minus, Standard<double>, Vector, Constant>);
ZELM_SERIAL(zelmSub_vc_64f_P, VectorSum<Minus, PerElement<double>, Vector, Constant>);

} // namespace own
