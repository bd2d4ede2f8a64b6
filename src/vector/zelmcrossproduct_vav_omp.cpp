/*
 * Crosses each vector of an array with one fixed vector, in float and double over three layouts.
 * The last template argument has to follow the layout: CountAfterOffsets goes with PerObject,
 * CountAfterStrides with Standard and PerElement.
 */
#include "vector/cross_product.h"

namespace own {

using namespace cross;

// dst[n] = src1[n] x src2
ZELM_THREADED(zelmCrossProduct_vav_32f, CrossProduct<Standard<float>, VectorArray, Vector, CountAfterStrides>);
ZELM_THREADED(zelmCrossProduct_vav_32f_L, CrossProduct<PerObject<float>, VectorArray, Vector, CountAfterOffsets>);
ZELM_THREADED(zelmCrossProduct_vav_32f_P, CrossProduct<PerElement<float>, VectorArray, Vector, CountAfterStrides>);
ZELM_THREADED(zelmCrossProduct_vav_64f, CrossProduct<Standard<double>, VectorArray, Vector, CountAfterStrides>);
ZELM_THREADED(zelmCrossProduct_vav_64f_L, CrossProduct<PerObject<double>, VectorArray, Vector, CountAfterOffsets>);
ZELM_THREADED(zelmCrossProduct_vav_64f_P, CrossProduct<PerElement<double>, VectorArray, Vector, CountAfterStrides>);

} // namespace own
