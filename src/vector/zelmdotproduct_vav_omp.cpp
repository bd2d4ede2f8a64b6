/*
 * Takes the dot product of each vector of an array with one fixed vector. Floating-point addition
 * is not associative, so the orders of summation named in each entry are part of its result:
 * changing one can change the last bits. Standard and PerObject entries name two Orders,
 * PerElement entries one.
 */
#include "vector/dot_product.h"

namespace own {

using namespace reduction;

// dst[n] = sum of src1[n][k] * src2[k]
ZELM_THREADED(
    zelmDotProduct_vav_32f,
    DotProduct<Standard<float>, VectorArray, Vector, Orders<lastTwoFirst, evenOdd>, Orders<ascendingButFour, evenOdd>>);
ZELM_THREADED(
    zelmDotProduct_vav_32f_L,
    DotProduct<PerObject<float>, VectorArray, Vector, Orders<tailFirst, evenOdd>, Orders<ascendingButFour, evenOdd>>);
ZELM_THREADED(zelmDotProduct_vav_32f_P, DotProduct<PerElement<float>, VectorArray, Vector, Orders<ascending, evenOdd>>);
ZELM_THREADED(
    zelmDotProduct_vav_64f,
    DotProduct<Standard<double>, VectorArray, Vector, Orders<lastTwoFirst, evenOdd>, Orders<alternate, evenOdd>>);
ZELM_THREADED(
    zelmDotProduct_vav_64f_L,
    DotProduct<PerObject<double>, VectorArray, Vector, Orders<tailFirst, evenOdd>, Orders<alternate, evenOdd>>);
ZELM_THREADED(zelmDotProduct_vav_64f_P,
              DotProduct<PerElement<double>, VectorArray, Vector, Orders<ascending, evenOdd>>);

} // namespace own
