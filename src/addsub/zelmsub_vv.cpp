/*
 * Defines the exports that subtract one vector from another; with no array among the sources, no
 * count is passed.
 */
#include "addsub/sums_and_differences.h"

namespace own {

// dst[k] = src1[k] - src2[k]
ZELM_SERIAL(zelmSub_vv_32f, VectorSum<Minus, Standard<float>, Vector, Vector>);
ZELM_SERIAL(zelmSub_vv_32f_P, VectorSum<Minus, PerElement<float>, Vector, Vector>);
ZELM_SERIAL(zelmSub_vv_64f, VectorSum<Minus, Standard<double>, Vector, Vector>);
ZELM_SERIAL(zelmSub_vv_64f_P, VectorSum<Minus, PerElement<double>, Vector, Vector>);

} // namespace own
