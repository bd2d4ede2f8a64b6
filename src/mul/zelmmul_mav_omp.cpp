#include "mul/matrix_vector_product.h"

namespace own {

using namespace matvec;

// dst[n] = src1[n] * src2
ZELM_THREADED(zelmMul_mav_32f, Product<Standard<float>, MatrixArray, Vector, Interleaved, SplitSingleLeftover>);
ZELM_THREADED(zelmMul_mav_32f_L, Product<PerObject<float>, MatrixArray, Vector, Interleaved, SplitPairLeftovers>);
ZELM_THREADED(zelmMul_mav_32f_P, Product<PerElement<float>, MatrixArray, Vector>);
ZELM_THREADED(zelmMul_mav_64f, Product<Standard<double>, MatrixArray, Vector, Pairwise, SplitSingleLeftover>);
ZELM_THREADED(zelmMul_mav_64f_L, Product<PerObject<double>, MatrixArray, Vector, Pairwise, SplitAll>);
ZELM_THREADED(zelmMul_mav_64f_P, Product<PerElement<double>, MatrixArray, Vector>);

// dst[n] = transpose(src1[n]) * src2
ZELM_THREADED(zelmMul_tav_32f, Product<Standard<float>, TransposedArray, Vector, NearlyPairwise, SplitSingleLeftover>);
ZELM_THREADED(zelmMul_tav_32f_L,
              Product<PerObject<float>, TransposedArray, Vector, NearlyPairwise, SplitPairLeftovers>);
ZELM_THREADED(zelmMul_tav_32f_P, Product<PerElement<float>, TransposedArray, Vector>);
ZELM_THREADED(zelmMul_tav_64f, Product<Standard<double>, TransposedArray, Vector, Ascending, SplitAllAligned>);
ZELM_THREADED(zelmMul_tav_64f_L, Product<PerObject<double>, TransposedArray, Vector, Pairwise, SplitAll>);
ZELM_THREADED(zelmMul_tav_64f_P, Product<PerElement<double>, TransposedArray, Vector>);

} // namespace own
