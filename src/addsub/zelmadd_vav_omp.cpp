/*
 * Adds one vector, shared by every n, to each vector of an array.
 */
#include "addsub/sums_and_differences.h"

namespace own {

// dst[n][k] = src1[n][k] + src2[k]
ZELM_THREADED(zelmAdd_vav_32f, VectorSum<Plus, Standard<float>, VectorArray, Vector, CountAfterStrides>);
// PerObject names CountAfterOffsets where the other two layouts name CountAfterStrides. The order
// belongs to the layout here, so a new entry should copy it from the one with the same layout.
ZELM_THREADED(zelmAdd_vav_32f_L, VectorSum<Plus, PerObject<float>, VectorArray, Vector, CountAfterOffsets>);
ZELM_THREADED(zelmAdd_vav_32f_P, VectorSum<Plus, PerElement<float>, VectorArray, Vector, CountAfterStrides>);
ZELM_THREADED(zelmAdd_vav_64f, VectorSum<Plus, Standard<double>, VectorArray, Vector, CountAfterStrides>);
ZELM_THREADED(zelmAdd_vav_64f_L, VectorSum<Plus, PerObject<double>, VectorArray, Vector, CountAfterOffsets>);
ZELM_THREADED(zelmAdd_vav_64f_P, VectorSum<Plus, PerElement<double>, VectorArray, Vector, CountAfterStrides>);

} // namespace own
