/*
 * Defines the threaded entry points that multiply one shared matrix, as stored or transposed, by
 * each vector of an array. Each row picks its own order of summation and split, except the _P
 * rows, which use the defaults.
 */
#include "mul/matrix_vector_product.h"

namespace own {

using namespace matvec;

// dst[n] = src1 * src2[n]
ZELM_THREADED(zelmMul_mva_32f,
              MatrixVectorProduct<Standard<float>, Matrix, VectorArray, Interleaved, EightLanesAligned>);
// The Standard row above is the only one here with EightLanesAligned; this one takes NoTrees
// instead of Interleaved.
ZELM_THREADED(zelmMul_mva_32f_L,
              MatrixVectorProduct<PerObject<float>, Matrix, VectorArray, NoTrees, SplitPairLeftovers>);
ZELM_THREADED(zelmMul_mva_32f_P, MatrixVectorProduct<PerElement<float>, Matrix, VectorArray>);
ZELM_THREADED(zelmMul_mva_64f, MatrixVectorProduct<Standard<double>, Matrix, VectorArray, Pairwise, SplitNone>);
// The four _L rows share SplitPairLeftovers, but this is the only one of them that names a
// summation order other than NoTrees.
ZELM_THREADED(zelmMul_mva_64f_L,
              MatrixVectorProduct<PerObject<double>, Matrix, VectorArray, Pairwise, SplitPairLeftovers>);
ZELM_THREADED(zelmMul_mva_64f_P, MatrixVectorProduct<PerElement<double>, Matrix, VectorArray>);

// dst[n] = transpose(src1) * src2[n]
ZELM_THREADED(zelmMul_tva_32f,
              MatrixVectorProduct<Standard<float>, Transposed, VectorArray, NearlyPairwise, SplitSingleLeftover>);
ZELM_THREADED(zelmMul_tva_32f_L,
              MatrixVectorProduct<PerObject<float>, Transposed, VectorArray, NoTrees, SplitPairLeftovers>);
ZELM_THREADED(zelmMul_tva_32f_P, MatrixVectorProduct<PerElement<float>, Transposed, VectorArray>);
ZELM_THREADED(zelmMul_tva_64f,
              MatrixVectorProduct<Standard<double>, Transposed, VectorArray, Ascending, SplitSingleLeftover>);
ZELM_THREADED(zelmMul_tva_64f_L,
              MatrixVectorProduct<PerObject<double>, Transposed, VectorArray, NoTrees, SplitPairLeftovers>);
ZELM_THREADED(zelmMul_tva_64f_P, MatrixVectorProduct<PerElement<double>, Transposed, VectorArray>);

} // namespace own
