/*
 * Defines the threaded entry points that multiply each matrix of an array, as stored or
 * transposed, by one shared vector. The fourth template argument picks the order of summation and
 * thus the rounding, so changing it can change the bits of the results.
 */
#include "mul/matrix_vector_product.h"

namespace own {

using namespace matvec;

// dst[n] = src1[n] * src2
ZELM_THREADED(zelmMul_mav_32f,
              MatrixVectorProduct<Standard<float>, MatrixArray, Vector, Interleaved, SplitSingleLeftover>);
ZELM_THREADED(zelmMul_mav_32f_L,
              MatrixVectorProduct<PerObject<float>, MatrixArray, Vector, Interleaved, SplitPairLeftovers>);
// The _P rows of both groups name neither a summation order nor a split, and so use the template's
// defaults.
ZELM_THREADED(zelmMul_mav_32f_P, MatrixVectorProduct<PerElement<float>, MatrixArray, Vector>);
ZELM_THREADED(zelmMul_mav_64f,
              MatrixVectorProduct<Standard<double>, MatrixArray, Vector, Pairwise, SplitSingleLeftover>);
ZELM_THREADED(zelmMul_mav_64f_L, MatrixVectorProduct<PerObject<double>, MatrixArray, Vector, Pairwise, SplitAll>);
ZELM_THREADED(zelmMul_mav_64f_P, MatrixVectorProduct<PerElement<double>, MatrixArray, Vector>);

// dst[n] = transpose(src1[n]) * src2
ZELM_THREADED(zelmMul_tav_32f,
              MatrixVectorProduct<Standard<float>, TransposedArray, Vector, NearlyPairwise, SplitSingleLeftover>);
ZELM_THREADED(zelmMul_tav_32f_L,
              MatrixVectorProduct<PerObject<float>, TransposedArray, Vector, NearlyPairwise, SplitPairLeftovers>);
ZELM_THREADED(zelmMul_tav_32f_P, MatrixVectorProduct<PerElement<float>, TransposedArray, Vector>);
// The double rows of this group differ in both choices: Ascending with SplitAllAligned here,
// Pairwise with SplitAll for _L.
ZELM_THREADED(zelmMul_tav_64f,
              MatrixVectorProduct<Standard<double>, TransposedArray, Vector, Ascending, SplitAllAligned>);
ZELM_THREADED(zelmMul_tav_64f_L, MatrixVectorProduct<PerObject<double>, TransposedArray, Vector, Pairwise, SplitAll>);
ZELM_THREADED(zelmMul_tav_64f_P, MatrixVectorProduct<PerElement<double>, TransposedArray, Vector>);

} // namespace own
