/*
 * Subtracts each vector of an array from its own constant. The vectors come first in the type
 * although the constant is the minuend, so putting Minus in place of ReversedMinus would flip the
 * sign of the results.
 */
#include "addsub/sums_and_differences.h"

namespace own {

// dst[n][k] = val[n] - src[n][k]
ZELM_THREADED(zelmSub_cava_32f, VectorSum<ReversedMinus, Standard<float>, VectorArray, ConstantArray>);
ZELM_THREADED(zelmSub_cava_32f_L, VectorSum<ReversedMinus, PerObject<float>, VectorArray, ConstantArray>);
ZELM_THREADED(zelmSub_cava_32f_P, VectorSum<ReversedMinus, PerElement<float>, VectorArray, ConstantArray>);
ZELM_THREADED(zelmSub_cava_64f, VectorSum<ReversedMinus, Standard<double>, VectorArray, ConstantArray>);
ZELM_THREADED(zelmSub_cava_64f_L, VectorSum<ReversedMinus, PerObject<double>, VectorArray, ConstantArray>);
ZELM_THREADED(zelmSub_cava_64f_P, VectorSum<ReversedMinus, PerElement<double>, VectorArray, ConstantArray>);

} // namespace own
