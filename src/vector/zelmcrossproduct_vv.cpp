/*
 * Crosses two single vectors through serial entry points, as there is no array to share out;
 * PerObject has no entry here.
 */
#include "vector/cross_product.h"

namespace own {

using namespace cross;

// dst = src1 x src2
ZELM_SERIAL(zelmCrossProduct_vv_32f, CrossProduct<Standard<float>, Vector, Vector>);
ZELM_SERIAL(zelmCrossProduct_vv_32f_P, CrossProduct<PerElement<float>, Vector, Vector>);
ZELM_SERIAL(zelmCrossProduct_vv_64f, CrossProduct<Standard<double>, Vector, Vector>);
ZELM_SERIAL(zelmCrossProduct_vv_64f_P, CrossProduct<PerElement<double>, Vector, Vector>);

} // namespace own
