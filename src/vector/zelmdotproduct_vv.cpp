/*
 * Takes the dot product of two single vectors, serially. The orders of summation differ by element
 * type in the Standard layout and are the same for both types in PerElement; they affect rounding.
 */
#include "vector/dot_product.h"

namespace own {

using namespace reduction;

// *dst = sum of src1[k] * src2[k]
ZELM_SERIAL(
    zelmDotProduct_vv_32f,
    DotProduct<Standard<float>, Vector, Vector, Orders<lastThenMiddle, evenOdd>, Orders<ascending, eightLanesAligned>>);
ZELM_SERIAL(zelmDotProduct_vv_32f_P, DotProduct<PerElement<float>, Vector, Vector, Orders<ascending, evenOdd>>);
ZELM_SERIAL(zelmDotProduct_vv_64f, DotProduct<Standard<double>, Vector, Vector, Orders<lastThenMiddle, fourLanes>,
                                              Orders<alternate, fourLanesAligned>>);
ZELM_SERIAL(zelmDotProduct_vv_64f_P, DotProduct<PerElement<double>, Vector, Vector, Orders<ascending, evenOdd>>);

} // namespace own
