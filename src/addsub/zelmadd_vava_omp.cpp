/*
 * Adds two arrays of vectors pairwise, element k of vector n to element k of vector n, with the
 * default checks; threads are wanted only when the elements touched exceed the threshold, not when
 * they equal it.
 */
#include "addsub/sums_and_differences.h"

namespace own {

// dst[n][k] = src1[n][k] + src2[n][k]
ZELM_THREADED(zelmAdd_vava_32f, VectorSum<Plus, Standard<float>, VectorArray, VectorArray>);
ZELM_THREADED(zelmAdd_vava_32f_L, VectorSum<Plus, PerObject<float>, VectorArray, VectorArray>);
ZELM_THREADED(zelmAdd_vava_32f_P, VectorSum<Plus, PerElement<float>, VectorArray, VectorArray>);
ZELM_THREADED(zelmAdd_vava_64f, VectorSum<Plus, Standard<double>, VectorArray, VectorArray>);
ZELM_THREADED(zelmAdd_vava_64f_L, VectorSum<Plus, PerObject<double>, VectorArray, VectorArray>);
ZELM_THREADED(zelmAdd_vava_64f_P, VectorSum<Plus, PerElement<double>, VectorArray, VectorArray>);

} // namespace own
