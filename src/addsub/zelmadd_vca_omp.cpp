/*
 * Adds each constant of an array to the same source vector, giving one result vector per constant:
 * src {1, 2} with val {10, 20} yields {11, 12} and {21, 22}.
 */
#include "addsub/sums_and_differences.h"

namespace own {

// dst[n][k] = src[k] + val[n]
ZELM_THREADED(zelmAdd_vca_32f, VectorSum<Plus, Standard<float>, Vector, ConstantArray>);
ZELM_THREADED(zelmAdd_vca_32f_L, VectorSum<Plus, PerObject<float>, Vector, ConstantArray>);
ZELM_THREADED(zelmAdd_vca_32f_P, VectorSum<Plus, PerElement<float>, Vector, ConstantArray>);
ZELM_THREADED(zelmAdd_vca_64f, VectorSum<Plus, Standard<double>, Vector, ConstantArray>);
ZELM_THREADED(zelmAdd_vca_64f_L, VectorSum<Plus, PerObject<double>, Vector, ConstantArray>);
ZELM_THREADED(zelmAdd_vca_64f_P, VectorSum<Plus, PerElement<double>, Vector, ConstantArray>);

} // namespace own
