/*
 * Adds two arrays of vectors pairwise, each array with a scale of its own. The work estimate
 * counts both operands in full, so a call reaches its threading limit at fewer vectors than with
 * one fixed operand.
 */
#include "vector/scaled_sum.h"

namespace own {

using namespace scaled;

// dst[n][k] = scale1 * src1[n][k] + scale2 * src2[n][k]
ZELM_THREADED(zelmLComb_vava_32f, LComb<Standard<float>, VectorArray, VectorArray>);
ZELM_THREADED(zelmLComb_vava_32f_L, LComb<PerObject<float>, VectorArray, VectorArray>);
ZELM_THREADED(zelmLComb_vava_32f_P, LComb<PerElement<float>, VectorArray, VectorArray>);
ZELM_THREADED(zelmLComb_vava_64f, LComb<Standard<double>, VectorArray, VectorArray>);
ZELM_THREADED(zelmLComb_vava_64f_L, LComb<PerObject<double>, VectorArray, VectorArray>);
ZELM_THREADED(zelmLComb_vava_64f_P, LComb<PerElement<double>, VectorArray, VectorArray>);

} // namespace own
