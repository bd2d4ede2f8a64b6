// dst[k] = src1[k] + src2[k]
#include "addsub/vector_sum.h"

namespace own {

ZELM_SERIAL(zelmAdd_vv_32f, VectorSum<Plus, Standard<float>, Vector, Vector>);
ZELM_SERIAL(zelmAdd_vv_32f_P, VectorSum<Plus, PerElement<float>, Vector, Vector>);
ZELM_SERIAL(zelmAdd_vv_64f, VectorSum<Plus, Standard<double>, Vector, Vector>);
ZELM_SERIAL(zelmAdd_vv_64f_P, VectorSum<Plus, PerElement<double>, Vector, Vector>);

} // namespace own
