#include "mul/matrix_vector_product.h"

namespace own {

using namespace matvec;

// dst[n] = src1 * src2[n]
ZELM_THREADED(zelmMul_mva_32f, Product<Standard<float>, Matrix, VectorArray, Interleaved, EightLanesAligned>);
ZELM_THREADED(zelmMul_mva_32f_L, Product<PerObject<float>, Matrix, VectorArray, NoTrees, SplitPairLeftovers>);
ZELM_THREADED(zelmMul_mva_32f_P, Product<PerElement<float>, Matrix, VectorArray>);
ZELM_THREADED(zelmMul_mva_64f, Product<Standard<double>, Matrix, VectorArray, Pairwise, SplitNone>);
ZELM_THREADED(zelmMul_mva_64f_L, Product<PerObject<double>, Matrix, VectorArray, Pairwise, SplitPairLeftovers>);
ZELM_THREADED(zelmMul_mva_64f_P, Product<PerElement<double>, Matrix, VectorArray>);

// dst[n] = transpose(src1) * src2[n]
ZELM_THREADED(zelmMul_tva_32f, Product<Standard<float>, Transposed, VectorArray, NearlyPairwise, SplitSingleLeftover>);
ZELM_THREADED(zelmMul_tva_32f_L, Product<PerObject<float>, Transposed, VectorArray, NoTrees, SplitPairLeftovers>);
ZELM_THREADED(zelmMul_tva_32f_P, Product<PerElement<float>, Transposed, VectorArray>);
ZELM_THREADED(zelmMul_tva_64f, Product<Standard<double>, Transposed, VectorArray, Ascending, SplitSingleLeftover>);
ZELM_THREADED(zelmMul_tva_64f_L, Product<PerObject<double>, Transposed, VectorArray, NoTrees, SplitPairLeftovers>);
ZELM_THREADED(zelmMul_tva_64f_P, Product<PerElement<double>, Transposed, VectorArray>);

} // namespace own
