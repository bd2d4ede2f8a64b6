/*
 * Defines the exports that subtract two arrays of vectors pairwise, vector n from vector n.
 */
#include "addsub/sums_and_differences.h"

namespace own {

// dst[n][k] = src1[n][k] - src2[n][k]
ZELM_THREADED(zelmSub_vava_32f, VectorSum<Minus, Standard<float>, VectorArray, VectorArray>);
ZELM_THREADED(zelmSub_vava_32f_L, VectorSum<Minus, PerObject<float>, VectorArray, VectorArray>);
// Both element tables are reused for every n, and each source moves on by its own objectStride.
ZELM_THREADED(zelmSub_vava_32f_P, VectorSum<Minus, PerElement<float>, VectorArray, VectorArray>);
ZELM_THREADED(zelmSub_vava_64f, VectorSum<Minus, Standard<double>, VectorArray, VectorArray>);
ZELM_THREADED(zelmSub_vava_64f_L, VectorSum<Minus, PerObject<double>, VectorArray, VectorArray>);
ZELM_THREADED(zelmSub_vava_64f_P, VectorSum<Minus, PerElement<double>, VectorArray, VectorArray>);

} // namespace own
