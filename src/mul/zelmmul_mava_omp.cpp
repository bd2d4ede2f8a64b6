#include "mul/matrix_vector_product.h"

namespace own {

using namespace matvec;

// dst[n] = src1[n] * src2[n]
ZELM_THREADED(zelmMul_mava_32f, Product<Standard<float>, MatrixArray, VectorArray, Interleaved, SplitNone>);
ZELM_THREADED(zelmMul_mava_32f_L, Product<PerObject<float>, MatrixArray, VectorArray, Interleaved, SplitAll>);
ZELM_THREADED(zelmMul_mava_32f_P, Product<PerElement<float>, MatrixArray, VectorArray>);
ZELM_THREADED(zelmMul_mava_64f, Product<Standard<double>, MatrixArray, VectorArray, Pairwise, SplitNone>);
ZELM_THREADED(zelmMul_mava_64f_L, Product<PerObject<double>, MatrixArray, VectorArray, Pairwise, SplitAll>);
ZELM_THREADED(zelmMul_mava_64f_P, Product<PerElement<double>, MatrixArray, VectorArray>);

// dst[n] = transpose(src1[n]) * src2[n]
ZELM_THREADED(zelmMul_tava_32f,
              Product<Standard<float>, TransposedArray, VectorArray, NearlyPairwise, SplitSingleLeftover>);
ZELM_THREADED(zelmMul_tava_32f_L,
              Product<PerObject<float>, TransposedArray, VectorArray, NearlyPairwise, SplitLeadingTwo>);
ZELM_THREADED(zelmMul_tava_32f_P, Product<PerElement<float>, TransposedArray, VectorArray>);
ZELM_THREADED(zelmMul_tava_64f,
              Product<Standard<double>, TransposedArray, VectorArray, Ascending, SplitSingleLeftover>);
ZELM_THREADED(zelmMul_tava_64f_L, Product<PerObject<double>, TransposedArray, VectorArray, NoTrees, SplitAll>);
ZELM_THREADED(zelmMul_tava_64f_P, Product<PerElement<double>, TransposedArray, VectorArray>);

} // namespace own
