/*
 * Scales each vector of one array and adds the vector of the same index from another. Both arrays
 * count in full towards the work estimate, so threads are wanted sooner than with a fixed operand.
 */
#include "vector/scaled_sum.h"

namespace own {

using namespace scaled;

// dst[n][k] = src1[n][k] * scale + src2[n][k]
ZELM_THREADED(zelmSaxpy_vava_32f, Saxpy<Standard<float>, VectorArray, VectorArray>);
ZELM_THREADED(zelmSaxpy_vava_32f_L, Saxpy<PerObject<float>, VectorArray, VectorArray>);
ZELM_THREADED(zelmSaxpy_vava_32f_P, Saxpy<PerElement<float>, VectorArray, VectorArray>);
ZELM_THREADED(zelmSaxpy_vava_64f, Saxpy<Standard<double>, VectorArray, VectorArray>);
ZELM_THREADED(zelmSaxpy_vava_64f_L, Saxpy<PerObject<double>, VectorArray, VectorArray>);
ZELM_THREADED(zelmSaxpy_vava_64f_P, Saxpy<PerElement<double>, VectorArray, VectorArray>);

} // namespace own
