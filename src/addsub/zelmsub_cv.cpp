/*
 * Subtracts a single vector from a constant. Where src[k] equals val, say both 5, ReversedMinus
 * gives +0 under the default rounding.
 */
#include "addsub/sums_and_differences.h"

namespace own {

// dst[k] = val - src[k]
ZELM_SERIAL(zelmSub_cv_32f, VectorSum<ReversedMinus, Standard<float>, Vector, Constant>);
ZELM_SERIAL(zelmSub_cv_32f_P, VectorSum<ReversedMinus, PerElement<float>, Vector, Constant>);
ZELM_SERIAL(zelmSub_cv_64f, VectorSum<ReversedMinus, Standard<double>, Vector, Constant>);
ZELM_SERIAL(zelmSub_cv_64f_P, VectorSum<ReversedMinus, PerElement<double>, Vector, Constant>);

} // namespace own
