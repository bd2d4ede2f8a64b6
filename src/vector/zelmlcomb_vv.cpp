/*
 * Adds two single vectors, each multiplied by its own scale, serially; the threading estimate in
 * LComb matters only to array forms.
 */
#include "vector/scaled_sum.h"

namespace own {

using namespace scaled;

// dst[k] = scale1 * src1[k] + scale2 * src2[k]
ZELM_SERIAL(zelmLComb_vv_32f, LComb<Standard<float>, Vector, Vector>);
ZELM_SERIAL(zelmLComb_vv_32f_P, LComb<PerElement<float>, Vector, Vector>);
ZELM_SERIAL(zelmLComb_vv_64f, LComb<Standard<double>, Vector, Vector>);
ZELM_SERIAL(zelmLComb_vv_64f_P, LComb<PerElement<double>, Vector, Vector>);

} // namespace own
