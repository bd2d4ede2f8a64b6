/*
 * Defines the exports that subtract from each vector of an array a constant of its own.
 */
#include "addsub/sums_and_differences.h"

namespace own {

// dst[n][k] = src[n][k] - val[n]
ZELM_THREADED(zelmSub_vaca_32f, VectorSum<Minus, Standard<float>, VectorArray, ConstantArray>);
ZELM_THREADED(zelmSub_vaca_32f_L, VectorSum<Minus, PerObject<float>, VectorArray, ConstantArray>);
// The constants are not scattered here: choose() tests for rank 0 before PerElement, so val stays
// a base pointer with an objectStride.
ZELM_THREADED(zelmSub_vaca_32f_P, VectorSum<Minus, PerElement<float>, VectorArray, ConstantArray>);
ZELM_THREADED(zelmSub_vaca_64f, VectorSum<Minus, Standard<double>, VectorArray, ConstantArray>);
ZELM_THREADED(zelmSub_vaca_64f_L, VectorSum<Minus, PerObject<double>, VectorArray, ConstantArray>);
ZELM_THREADED(zelmSub_vaca_64f_P, VectorSum<Minus, PerElement<double>, VectorArray, ConstantArray>);

} // namespace own
