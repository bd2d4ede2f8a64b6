/*
 * Computes the sine and cosine of one angle in radians, in the precision of its argument.
 */
#include "fixed3d/trigonometry.h"

#include <cmath>

namespace own::fixed3d {

void sineAndCosine(float angle, float& sine, float& cosine) {
    sine = sinf(angle);
    cosine = cosf(angle);
}

void sineAndCosine(double angle, double& sine, double& cosine) {
    sine = sin(angle);
    cosine = cos(angle);
}

} // namespace own::fixed3d
