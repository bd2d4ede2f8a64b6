// Operations on single 2-, 3- and 4-vectors.
#include "fixed3d/vectors.h"

namespace own {

using namespace fixed3d;

// The signature of each export follows from the function it binds: add<2> becomes (const float*,
// const float*, float*), with the result last.
ZELM_DIRECT(zelmAdd_v2_32f, exported<add<2>>);
ZELM_DIRECT(zelmAdd_v3_32f, exported<add<3>>);
ZELM_DIRECT(zelmAdd_v4_32f, exported<add<4>>);

ZELM_DIRECT(zelmSub_v2_32f, exported<subtract<2>>);
ZELM_DIRECT(zelmSub_v3_32f, exported<subtract<3>>);
ZELM_DIRECT(zelmSub_v4_32f, exported<subtract<4>>);

// The factor is a plain number and so comes by value, between the source and the destination
// pointers.
ZELM_DIRECT(zelmMulC_v2_32f, exported<scale<2>>);
ZELM_DIRECT(zelmMulC_v3_32f, exported<scale<3>>);
ZELM_DIRECT(zelmMulC_v4_32f, exported<scale<4>>);

// The order of the sources matters for a NaN: (2, 3) with (NaN, 1) gives (NaN, 3), but (NaN, 1)
// with (2, 3) gives (2, 3).
ZELM_DIRECT(zelmMax_v2_32f, exported<maximum<2>>);
ZELM_DIRECT(zelmMax_v3_32f, exported<maximum<3>>);
ZELM_DIRECT(zelmMax_v4_32f, exported<maximum<4>>);

ZELM_DIRECT(zelmMin_v2_32f, exported<minimum<2>>);
ZELM_DIRECT(zelmMin_v3_32f, exported<minimum<3>>);
ZELM_DIRECT(zelmMin_v4_32f, exported<minimum<4>>);

ZELM_DIRECT(zelmDotProduct_v2_32f, exported<dot<2>>);
ZELM_DIRECT(zelmDotProduct_v3_32f, exported<dot<3>>);
ZELM_DIRECT(zelmDotProduct_v4_32f, exported<dot<4>>);

// In two dimensions the product is a single float: (1, 2) with (3, 4) gives 1 * 4 - 2 * 3 = -2.
// The form for 4-vectors takes three sources.
ZELM_DIRECT(zelmCrossProduct_v2_32f, exported<cross2>);
ZELM_DIRECT(zelmCrossProduct_v3_32f, exported<cross3>);
ZELM_DIRECT(zelmCrossProduct_v4_32f, exported<cross4>);

ZELM_DIRECT(zelmLenSqr_v2_32f, exported<lengthSquared<2>>);
ZELM_DIRECT(zelmLenSqr_v3_32f, exported<lengthSquared<3>>);
ZELM_DIRECT(zelmLenSqr_v4_32f, exported<lengthSquared<4>>);

ZELM_DIRECT(zelmLen_v2_32f, exported<length<2>>);
ZELM_DIRECT(zelmLen_v3_32f, exported<length<3>>);
ZELM_DIRECT(zelmLen_v4_32f, exported<length<4>>);

ZELM_DIRECT(zelmNormalize_v2_32f, exported<normalize<2>>);
ZELM_DIRECT(zelmNormalize_v3_32f, exported<normalize<3>>);
ZELM_DIRECT(zelmNormalize_v4_32f, exported<normalize<4>>);

ZELM_DIRECT(zelmInterpolationLinear_v2_32f, exported<lerp<2>>);
ZELM_DIRECT(zelmInterpolationLinear_v3_32f, exported<lerp<3>>);
ZELM_DIRECT(zelmInterpolationLinear_v4_32f, exported<lerp<4>>);

// The result is a + (b - a) * f + (c - a) * g, so weights of 0 and 0 give a.
ZELM_DIRECT(zelmBaryCentric_v2_32f, exported<barycentric<2>>);
ZELM_DIRECT(zelmBaryCentric_v3_32f, exported<barycentric<3>>);
ZELM_DIRECT(zelmBaryCentric_v4_32f, exported<barycentric<4>>);

// Points and tangents alternate: p0, t0, p1, t1, then s. At s = 1 the weights are 0 for both
// tangents and -1 for p0 - p1, which leads to p1.
ZELM_DIRECT(zelmHermite_v2_32f, exported<hermite<2>>);
ZELM_DIRECT(zelmHermite_v3_32f, exported<hermite<3>>);
ZELM_DIRECT(zelmHermite_v4_32f, exported<hermite<4>>);

// The curve runs from the second point at s = 0 to the third at s = 1. The outer two serve the
// tangents.
ZELM_DIRECT(zelmInterpolationCatmullRom_v2_32f, exported<catmullRom<2>>);
ZELM_DIRECT(zelmInterpolationCatmullRom_v3_32f, exported<catmullRom<3>>);
ZELM_DIRECT(zelmInterpolationCatmullRom_v4_32f, exported<catmullRom<4>>);

} // namespace own
