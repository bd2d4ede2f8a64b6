/*
 * Defines the exports that subtract each constant of an array from the same vector, giving one
 * result vector per constant.
 */
#include "addsub/sums_and_differences.h"

namespace own {

// dst[n][k] = src[k] - val[n]
ZELM_THREADED(zelmSub_vca_32f, VectorSum<Minus, Standard<float>, Vector, ConstantArray>);
// The constants come through a pointer table, one entry per n, while src remains a plain strided
// vector.
ZELM_THREADED(zelmSub_vca_32f_L, VectorSum<Minus, PerObject<float>, Vector, ConstantArray>);
ZELM_THREADED(zelmSub_vca_32f_P, VectorSum<Minus, PerElement<float>, Vector, ConstantArray>);
ZELM_THREADED(zelmSub_vca_64f, VectorSum<Minus, Standard<double>, Vector, ConstantArray>);
ZELM_THREADED(zelmSub_vca_64f_L, VectorSum<Minus, PerObject<double>, Vector, ConstantArray>);
ZELM_THREADED(zelmSub_vca_64f_P, VectorSum<Minus, PerElement<double>, Vector, ConstantArray>);

} // namespace own
