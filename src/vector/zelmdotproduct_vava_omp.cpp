/*
 * Takes the dot products of two arrays pairwise. Each entry names its own orders of summation,
 * which decide how the sum rounds, so they cannot be exchanged freely between layouts or element
 * types. The Standard float entry goes through DotProductOfFloatArrays, which takes only the
 * orders; the others spell out layout and operand forms to DotProduct.
 */
#include "vector/dot_product.h"

namespace own {

using namespace reduction;

// dst[n] = sum of src1[n][k] * src2[n][k]
ZELM_THREADED(zelmDotProduct_vava_32f,
              DotProductOfFloatArrays<Orders<lastTwoFirst, evenOdd>, Orders<ascending, eightLanesAligned>>);
ZELM_THREADED(zelmDotProduct_vava_32f_L, DotProduct<PerObject<float>, VectorArray, VectorArray,
                                                    Orders<lastThenMiddle, evenOdd>, Orders<ascending, evenOdd>>);
ZELM_THREADED(zelmDotProduct_vava_32f_P,
              DotProduct<PerElement<float>, VectorArray, VectorArray, Orders<ascending, evenOdd>>);
ZELM_THREADED(zelmDotProduct_vava_64f, DotProduct<Standard<double>, VectorArray, VectorArray,
                                                  Orders<lastTwoFirst, evenOdd>, Orders<alternate, fourLanesAligned>>);
ZELM_THREADED(zelmDotProduct_vava_64f_L, DotProduct<PerObject<double>, VectorArray, VectorArray,
                                                    Orders<lastThenMiddle, evenOdd>, Orders<alternate, evenOdd>>);
ZELM_THREADED(zelmDotProduct_vava_64f_P,
              DotProduct<PerElement<double>, VectorArray, VectorArray, Orders<ascending, evenOdd>>);

} // namespace own
