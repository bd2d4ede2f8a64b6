// dst[k] = src[k] - val
#include "addsub/vector_sum.h"

namespace own {

ZELM_SERIAL(zelmSub_vc_32f, VectorSum<Minus, Standard<float>, Vector, Constant>);
ZELM_SERIAL(zelmSub_vc_32f_P, VectorSum<Minus, PerElement<float>, Vector, Constant>);
ZELM_SERIAL(zelmSub_vc_64f, VectorSum<Minus, Standard<double>, Vector, Constant>);
ZELM_SERIAL(zelmSub_vc_64f_P, VectorSum<Minus, PerElement<double>, Vector, Constant>);

} // namespace own
