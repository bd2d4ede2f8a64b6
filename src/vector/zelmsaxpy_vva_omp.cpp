/*
 * Scales one fixed vector and adds it to each vector of an array. The scale belongs to the fixed
 * operand here, so swapping the operands into the array-by-vector form would scale the wrong one.
 */
#include "vector/scaled_sum.h"

namespace own {

using namespace scaled;

// dst[n][k] = src1[k] * scale + src2[n][k]
ZELM_THREADED(zelmSaxpy_vva_32f, Saxpy<Standard<float>, Vector, VectorArray>);
ZELM_THREADED(zelmSaxpy_vva_32f_L, Saxpy<PerObject<float>, Vector, VectorArray>);
ZELM_THREADED(zelmSaxpy_vva_32f_P, Saxpy<PerElement<float>, Vector, VectorArray>);
ZELM_THREADED(zelmSaxpy_vva_64f, Saxpy<Standard<double>, Vector, VectorArray>);
ZELM_THREADED(zelmSaxpy_vva_64f_L, Saxpy<PerObject<double>, Vector, VectorArray>);
ZELM_THREADED(zelmSaxpy_vva_64f_P, Saxpy<PerElement<double>, Vector, VectorArray>);

} // namespace own
