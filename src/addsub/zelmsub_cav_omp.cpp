/*
 * Subtracts one source vector from each constant of an array. The vector is FormA and the
 * constants FormB, so ReversedMinus computes b - a: src {1, 2} with val[n] = 10 gives {9, 8}.
 */
#include "addsub/sums_and_differences.h"

namespace own {

// dst[n][k] = val[n] - src[k]
ZELM_THREADED(zelmSub_cav_32f, VectorSum<ReversedMinus, Standard<float>, Vector, ConstantArray>);
ZELM_THREADED(zelmSub_cav_32f_L, VectorSum<ReversedMinus, PerObject<float>, Vector, ConstantArray>);
ZELM_THREADED(zelmSub_cav_32f_P, VectorSum<ReversedMinus, PerElement<float>, Vector, ConstantArray>);
ZELM_THREADED(zelmSub_cav_64f, VectorSum<ReversedMinus, Standard<double>, Vector, ConstantArray>);
ZELM_THREADED(zelmSub_cav_64f_L, VectorSum<ReversedMinus, PerObject<double>, Vector, ConstantArray>);
ZELM_THREADED(zelmSub_cav_64f_P, VectorSum<ReversedMinus, PerElement<double>, Vector, ConstantArray>);

} // namespace own
