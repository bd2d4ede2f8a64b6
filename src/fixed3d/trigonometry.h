// The library's only use of the C library's mathematics. It has a file to itself because on 32-bit Windows those
// functions return their results on the x87, which the rest of the library is built without.
#pragma once

namespace own::fixed3d {

void sineAndCosine(float angle, float& sine, float& cosine);
void sineAndCosine(double angle, double& sine, double& cosine);

} // namespace own::fixed3d
