/*
 * Crosses two arrays pairwise, vector n with vector n, through one template that varies only in
 * layout and element type. No tag for the place of the count is given here, unlike where the
 * second operand is a single vector.
 */
#include "vector/cross_product.h"

namespace own {

using namespace cross;

// dst[n] = src1[n] x src2[n]
ZELM_THREADED(zelmCrossProduct_vava_32f, CrossProduct<Standard<float>, VectorArray, VectorArray>);
ZELM_THREADED(zelmCrossProduct_vava_32f_L, CrossProduct<PerObject<float>, VectorArray, VectorArray>);
ZELM_THREADED(zelmCrossProduct_vava_32f_P, CrossProduct<PerElement<float>, VectorArray, VectorArray>);
ZELM_THREADED(zelmCrossProduct_vava_64f, CrossProduct<Standard<double>, VectorArray, VectorArray>);
ZELM_THREADED(zelmCrossProduct_vava_64f_L, CrossProduct<PerObject<double>, VectorArray, VectorArray>);
ZELM_THREADED(zelmCrossProduct_vava_64f_P, CrossProduct<PerElement<double>, VectorArray, VectorArray>);

} // namespace own
