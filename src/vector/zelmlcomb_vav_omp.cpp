/*
 * Scales each vector of an array and adds a scaled fixed vector. The array is the first operand
 * because LComb takes the form of its result and its count from there.
 */
#include "vector/scaled_sum.h"

namespace own {

using namespace scaled;

// dst[n][k] = scale1 * src1[n][k] + scale2 * src2[k]
ZELM_THREADED(zelmLComb_vav_32f, LComb<Standard<float>, VectorArray, Vector>);
ZELM_THREADED(zelmLComb_vav_32f_L, LComb<PerObject<float>, VectorArray, Vector>);
ZELM_THREADED(zelmLComb_vav_32f_P, LComb<PerElement<float>, VectorArray, Vector>);
ZELM_THREADED(zelmLComb_vav_64f, LComb<Standard<double>, VectorArray, Vector>);
ZELM_THREADED(zelmLComb_vav_64f_L, LComb<PerObject<double>, VectorArray, Vector>);
ZELM_THREADED(zelmLComb_vav_64f_P, LComb<PerElement<double>, VectorArray, Vector>);

} // namespace own
