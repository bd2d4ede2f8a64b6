/*
 * Defines the exports that subtract one shared vector from each vector of an array.
 */
#include "addsub/sums_and_differences.h"

namespace own {

// dst[n][k] = src1[n][k] - src2[k]
ZELM_THREADED(zelmSub_vav_32f, VectorSum<Minus, Standard<float>, VectorArray, Vector, CountAfterStrides>);
// The order of checks decides the status when several arguments are bad: count 0 with offset -4
// gives StatusBadOffset under CountAfterOffsets, but StatusBadCount under CountAfterStrides.
ZELM_THREADED(zelmSub_vav_32f_L, VectorSum<Minus, PerObject<float>, VectorArray, Vector, CountAfterOffsets>);
ZELM_THREADED(zelmSub_vav_32f_P, VectorSum<Minus, PerElement<float>, VectorArray, Vector, CountAfterStrides>);
ZELM_THREADED(zelmSub_vav_64f, VectorSum<Minus, Standard<double>, VectorArray, Vector, CountAfterStrides>);
ZELM_THREADED(zelmSub_vav_64f_L, VectorSum<Minus, PerObject<double>, VectorArray, Vector, CountAfterOffsets>);
ZELM_THREADED(zelmSub_vav_64f_P, VectorSum<Minus, PerElement<double>, VectorArray, Vector, CountAfterStrides>);

} // namespace own
