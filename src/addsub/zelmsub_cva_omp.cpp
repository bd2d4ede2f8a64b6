/*
 * Subtracts every element of an array of vectors from one constant. The work estimate leaves the
 * length out: count 10 gives 1 * (2 * 10 + 1) = 21 whether the vectors hold 4 elements or 4000, so
 * only the count can bring threads in.
 */
#include "addsub/sums_and_differences.h"

namespace own {

using addsub::Estimate;

// dst[n][k] = val - src[n][k]
ZELM_THREADED(zelmSub_cva_32f, VectorsAndConstant<ReversedMinus, Standard<float>, Estimate::CountAlone>);
ZELM_THREADED(zelmSub_cva_32f_L, VectorsAndConstant<ReversedMinus, PerObject<float>, Estimate::CountAlone>);
ZELM_THREADED(zelmSub_cva_32f_P, VectorsAndConstant<ReversedMinus, PerElement<float>, Estimate::CountAlone>);
ZELM_THREADED(zelmSub_cva_64f, VectorsAndConstant<ReversedMinus, Standard<double>, Estimate::CountAlone>);
ZELM_THREADED(zelmSub_cva_64f_L, VectorsAndConstant<ReversedMinus, PerObject<double>, Estimate::CountAlone>);
ZELM_THREADED(zelmSub_cva_64f_P, VectorsAndConstant<ReversedMinus, PerElement<double>, Estimate::CountAlone>);

} // namespace own
