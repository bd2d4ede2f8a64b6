/*
 * Adds to each vector of an array its own constant, val[n] for vector n. VectorSum bases the wish
 * for threads on the elements the call touches, not on the formulas that the single-constant
 * shapes choose between.
 */
#include "addsub/sums_and_differences.h"

namespace own {

// dst[n][k] = src[n][k] + val[n]
ZELM_THREADED(zelmAdd_vaca_32f, VectorSum<Plus, Standard<float>, VectorArray, ConstantArray>);
ZELM_THREADED(zelmAdd_vaca_32f_L, VectorSum<Plus, PerObject<float>, VectorArray, ConstantArray>);
ZELM_THREADED(zelmAdd_vaca_32f_P, VectorSum<Plus, PerElement<float>, VectorArray, ConstantArray>);
ZELM_THREADED(zelmAdd_vaca_64f, VectorSum<Plus, Standard<double>, VectorArray, ConstantArray>);
ZELM_THREADED(zelmAdd_vaca_64f_L, VectorSum<Plus, PerObject<double>, VectorArray, ConstantArray>);
ZELM_THREADED(zelmAdd_vaca_64f_P, VectorSum<Plus, PerElement<double>, VectorArray, ConstantArray>);

} // namespace own
