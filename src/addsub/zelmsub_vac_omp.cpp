/*
 * Defines the exports that subtract one constant from every element of an array of vectors. They
 * are built on VectorsAndConstant with Estimate::ConstantAsVector, unlike the exports with one
 * constant per vector, which use VectorSum; a change to VectorSum alone need not reach them.
 */
#include "addsub/sums_and_differences.h"

namespace own {

using addsub::Estimate;

// dst[n][k] = src[n][k] - val
ZELM_THREADED(zelmSub_vac_32f, VectorsAndConstant<Minus, Standard<float>, Estimate::ConstantAsVector>);
ZELM_THREADED(zelmSub_vac_32f_L, VectorsAndConstant<Minus, PerObject<float>, Estimate::ConstantAsVector>);
ZELM_THREADED(zelmSub_vac_32f_P, VectorsAndConstant<Minus, PerElement<float>, Estimate::ConstantAsVector>);
ZELM_THREADED(zelmSub_vac_64f, VectorsAndConstant<Minus, Standard<double>, Estimate::ConstantAsVector>);
ZELM_THREADED(zelmSub_vac_64f_L, VectorsAndConstant<Minus, PerObject<double>, Estimate::ConstantAsVector>);
ZELM_THREADED(zelmSub_vac_64f_P, VectorsAndConstant<Minus, PerElement<double>, Estimate::ConstantAsVector>);

} // namespace own
