// dst[n][k] = src[n][k] + val
#include "addsub/vector_sum.h"

namespace own {

ZELM_THREADED(zelmAdd_vac_32f, VectorSum<Plus, Standard<float>, VectorArray, Constant>);
ZELM_THREADED(zelmAdd_vac_32f_L, VectorSum<Plus, PerObject<float>, VectorArray, Constant>);
ZELM_THREADED(zelmAdd_vac_32f_P, VectorSum<Plus, PerElement<float>, VectorArray, Constant>);
ZELM_THREADED(zelmAdd_vac_64f, VectorSum<Plus, Standard<double>, VectorArray, Constant>);
ZELM_THREADED(zelmAdd_vac_64f_L, VectorSum<Plus, PerObject<double>, VectorArray, Constant>);
ZELM_THREADED(zelmAdd_vac_64f_P, VectorSum<Plus, PerElement<double>, VectorArray, Constant>);

} // namespace own
