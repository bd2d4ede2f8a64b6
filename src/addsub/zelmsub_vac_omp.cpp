// dst[n][k] = src[n][k] - val
#include "addsub/vector_sum.h"

namespace own {

ZELM_THREADED(zelmSub_vac_32f, VectorSum<Minus, Standard<float>, VectorArray, Constant>);
ZELM_THREADED(zelmSub_vac_32f_L, VectorSum<Minus, PerObject<float>, VectorArray, Constant>);
ZELM_THREADED(zelmSub_vac_32f_P, VectorSum<Minus, PerElement<float>, VectorArray, Constant>);
ZELM_THREADED(zelmSub_vac_64f, VectorSum<Minus, Standard<double>, VectorArray, Constant>);
ZELM_THREADED(zelmSub_vac_64f_L, VectorSum<Minus, PerObject<double>, VectorArray, Constant>);
ZELM_THREADED(zelmSub_vac_64f_P, VectorSum<Minus, PerElement<double>, VectorArray, Constant>);

} // namespace own
