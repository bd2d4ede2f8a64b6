/*
 * Defines the exports that subtract each vector of an array from one shared vector.
 */
#include "addsub/sums_and_differences.h"

namespace own {

// dst[n][k] = src1[k] - src2[n][k]
ZELM_THREADED(zelmSub_vva_32f, VectorSum<Minus, Standard<float>, Vector, VectorArray>);
ZELM_THREADED(zelmSub_vva_32f_L, VectorSum<Minus, PerObject<float>, Vector, VectorArray>);
ZELM_THREADED(zelmSub_vva_32f_P, VectorSum<Minus, PerElement<float>, Vector, VectorArray>);
ZELM_THREADED(zelmSub_vva_64f, VectorSum<Minus, Standard<double>, Vector, VectorArray>);
ZELM_THREADED(zelmSub_vva_64f_L, VectorSum<Minus, PerObject<double>, Vector, VectorArray>);
// This is the file's one ZELM_SERIAL export; its float counterpart is ZELM_THREADED, so the two
// must not be unified by pattern.
ZELM_SERIAL(zelmSub_vva_64f_P, VectorSum<Minus, PerElement<double>, Vector, VectorArray>); // never threaded

} // namespace own
