// dst[k] = src1[k] - src2[k]
#include "addsub/vector_sum.h"

namespace own {

ZELM_SERIAL(zelmSub_vv_32f, VectorSum<Minus, Standard<float>, Vector, Vector>);
ZELM_SERIAL(zelmSub_vv_32f_P, VectorSum<Minus, PerElement<float>, Vector, Vector>);
ZELM_SERIAL(zelmSub_vv_64f, VectorSum<Minus, Standard<double>, Vector, Vector>);
ZELM_SERIAL(zelmSub_vv_64f_P, VectorSum<Minus, PerElement<double>, Vector, Vector>);

} // namespace own
