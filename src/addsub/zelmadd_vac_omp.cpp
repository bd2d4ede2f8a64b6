/*
 * Adds one constant to every element of an array of vectors. The work estimate counts the constant
 * as if it were a vector: length 100 and count 10 give 100 * (2 * 10 + 1) = 2100, which must
 * exceed the layout's threshold.
 */
#include "addsub/sums_and_differences.h"

namespace own {

using addsub::Estimate;

// dst[n][k] = src[n][k] + val
ZELM_THREADED(zelmAdd_vac_32f, VectorsAndConstant<Plus, Standard<float>, Estimate::ConstantAsVector>);
ZELM_THREADED(zelmAdd_vac_32f_L, VectorsAndConstant<Plus, PerObject<float>, Estimate::ConstantAsVector>);
ZELM_THREADED(zelmAdd_vac_32f_P, VectorsAndConstant<Plus, PerElement<float>, Estimate::ConstantAsVector>);
ZELM_THREADED(zelmAdd_vac_64f, VectorsAndConstant<Plus, Standard<double>, Estimate::ConstantAsVector>);
ZELM_THREADED(zelmAdd_vac_64f_L, VectorsAndConstant<Plus, PerObject<double>, Estimate::ConstantAsVector>);
ZELM_THREADED(zelmAdd_vac_64f_P, VectorsAndConstant<Plus, PerElement<double>, Estimate::ConstantAsVector>);

} // namespace own
