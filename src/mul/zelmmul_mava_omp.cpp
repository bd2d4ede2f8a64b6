/*
 * Defines the threaded entry points that multiply each matrix of an array by the vector of the
 * same index, the matrix as stored or transposed. The orders of summation and the splits are
 * chosen row by row, for the element type, the layout and the transposition.
 */
#include "mul/matrix_vector_product.h"

namespace own {

using namespace matvec;

// dst[n] = src1[n] * src2[n]
ZELM_THREADED(zelmMul_mava_32f, MatrixVectorProduct<Standard<float>, MatrixArray, VectorArray, Interleaved, SplitNone>);
ZELM_THREADED(zelmMul_mava_32f_L,
              MatrixVectorProduct<PerObject<float>, MatrixArray, VectorArray, Interleaved, SplitAll>);
ZELM_THREADED(zelmMul_mava_32f_P, MatrixVectorProduct<PerElement<float>, MatrixArray, VectorArray>);
// Without a transpose, both Standard rows use SplitNone and both _L rows SplitAll.
ZELM_THREADED(zelmMul_mava_64f, MatrixVectorProduct<Standard<double>, MatrixArray, VectorArray, Pairwise, SplitNone>);
ZELM_THREADED(zelmMul_mava_64f_L, MatrixVectorProduct<PerObject<double>, MatrixArray, VectorArray, Pairwise, SplitAll>);
ZELM_THREADED(zelmMul_mava_64f_P, MatrixVectorProduct<PerElement<double>, MatrixArray, VectorArray>);

// dst[n] = transpose(src1[n]) * src2[n]
ZELM_THREADED(zelmMul_tava_32f,
              MatrixVectorProduct<Standard<float>, TransposedArray, VectorArray, NearlyPairwise, SplitSingleLeftover>);
// This is the only row here with SplitLeadingTwo; its double counterpart takes NoTrees with
// SplitAll, so the two cannot share a setting.
ZELM_THREADED(zelmMul_tava_32f_L,
              MatrixVectorProduct<PerObject<float>, TransposedArray, VectorArray, NearlyPairwise, SplitLeadingTwo>);
ZELM_THREADED(zelmMul_tava_32f_P, MatrixVectorProduct<PerElement<float>, TransposedArray, VectorArray>);
ZELM_THREADED(zelmMul_tava_64f,
              MatrixVectorProduct<Standard<double>, TransposedArray, VectorArray, Ascending, SplitSingleLeftover>);
ZELM_THREADED(zelmMul_tava_64f_L,
              MatrixVectorProduct<PerObject<double>, TransposedArray, VectorArray, NoTrees, SplitAll>);
ZELM_THREADED(zelmMul_tava_64f_P, MatrixVectorProduct<PerElement<double>, TransposedArray, VectorArray>);

} // namespace own
