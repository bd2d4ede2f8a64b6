/*
 * Takes the length of a single vector, serially. Standard entries name an extra Orders for the sum
 * of squares, which affects rounding; PerElement entries do not.
 */
#include "vector/norm.h"

namespace own {

using namespace reduction;

// *dst = sqrt(sum of src[k] * src[k])
ZELM_SERIAL(zelmL2Norm_v_32f, L2Norm<Standard<float>, Vector, evenOdd, Orders<pairwise, eightLanesAligned>>);
ZELM_SERIAL(zelmL2Norm_v_32f_P, L2Norm<PerElement<float>, Vector, evenOdd>);
ZELM_SERIAL(zelmL2Norm_v_64f, L2Norm<Standard<double>, Vector, fourLanes, Orders<evensThenOdds, fourLanesAligned>>);
ZELM_SERIAL(zelmL2Norm_v_64f_P, L2Norm<PerElement<double>, Vector, evenOdd>);

} // namespace own
