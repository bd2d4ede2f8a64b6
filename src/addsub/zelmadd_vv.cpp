/*
 * Adds two single vectors element by element through ZELM_SERIAL; where both elements are NaNs,
 * the result is src1's.
 */
#include "addsub/sums_and_differences.h"

namespace own {

// dst[k] = src1[k] + src2[k]
ZELM_SERIAL(zelmAdd_vv_32f, VectorSum<Plus, Standard<float>, Vector, Vector>);
ZELM_SERIAL(zelmAdd_vv_32f_P, VectorSum<Plus, PerElement<float>, Vector, Vector>);
ZELM_SERIAL(zelmAdd_vv_64f, VectorSum<Plus, Standard<double>, Vector, Vector>);
ZELM_SERIAL(zelmAdd_vv_64f_P, VectorSum<Plus, PerElement<double>, Vector, Vector>);

} // namespace own
