/*
 * Takes the length of each vector of an array. The orders of summation are chosen per entry, since
 * they decide the rounding: Standard and PerObject floats name three, doubles two, and PerElement
 * entries give no Orders at all.
 */
#include "vector/norm.h"

namespace own {

using namespace reduction;

// dst[n] = sqrt(sum of src[n][k] * src[n][k])
ZELM_THREADED(zelmL2Norm_va_32f,
              L2Norm<Standard<float>, VectorArray, evenOdd, Orders<floatsAlone, inOrder, floatsGrouped>>);
ZELM_THREADED(zelmL2Norm_va_32f_L,
              L2Norm<PerObject<float>, VectorArray, evenOdd, Orders<floatsAlone, evenOdd, floatsGrouped>>);
ZELM_THREADED(zelmL2Norm_va_32f_P, L2Norm<PerElement<float>, VectorArray, evenOdd>);
ZELM_THREADED(zelmL2Norm_va_64f, L2Norm<Standard<double>, VectorArray, fourLanes, Orders<evensThenOdds, inOrder>>);
ZELM_THREADED(zelmL2Norm_va_64f_L, L2Norm<PerObject<double>, VectorArray, evenOdd, Orders<evensThenOdds, evenOdd>>);
ZELM_THREADED(zelmL2Norm_va_64f_P, L2Norm<PerElement<double>, VectorArray, evenOdd>);

} // namespace own
