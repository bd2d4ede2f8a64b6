/*
 * Scales each vector of an array and adds one fixed, unscaled vector. With 3-vectors the work
 * estimate is 6 * count + 3, so threads are wanted from 6667 vectors up.
 */
#include "vector/scaled_sum.h"

namespace own {

using namespace scaled;

// dst[n][k] = src1[n][k] * scale + src2[k]
ZELM_THREADED(zelmSaxpy_vav_32f, Saxpy<Standard<float>, VectorArray, Vector>);
ZELM_THREADED(zelmSaxpy_vav_32f_L, Saxpy<PerObject<float>, VectorArray, Vector>);
ZELM_THREADED(zelmSaxpy_vav_32f_P, Saxpy<PerElement<float>, VectorArray, Vector>);
ZELM_THREADED(zelmSaxpy_vav_64f, Saxpy<Standard<double>, VectorArray, Vector>);
ZELM_THREADED(zelmSaxpy_vav_64f_L, Saxpy<PerObject<double>, VectorArray, Vector>);
ZELM_THREADED(zelmSaxpy_vav_64f_P, Saxpy<PerElement<double>, VectorArray, Vector>);

} // namespace own
