/*
 * Defines the serial entry points that multiply one matrix, as stored or transposed, by one
 * vector. No row names a split, and the _P rows leave the order of summation at its default too.
 */
#include "mul/matrix_vector_product.h"

namespace own {

using namespace matvec;

// dst = src1 * src2
ZELM_SERIAL(zelmMul_mv_32f, MatrixVectorProduct<Standard<float>, Matrix, Vector, Ascending>);
ZELM_SERIAL(zelmMul_mv_32f_P, MatrixVectorProduct<PerElement<float>, Matrix, Vector>);
// Doubles sum Pairwise here but Ascending in the transposed product; floats are Ascending in both.
ZELM_SERIAL(zelmMul_mv_64f, MatrixVectorProduct<Standard<double>, Matrix, Vector, Pairwise>);
ZELM_SERIAL(zelmMul_mv_64f_P, MatrixVectorProduct<PerElement<double>, Matrix, Vector>);

// dst = transpose(src1) * src2
ZELM_SERIAL(zelmMul_tv_32f, MatrixVectorProduct<Standard<float>, Transposed, Vector, Ascending>);
ZELM_SERIAL(zelmMul_tv_32f_P, MatrixVectorProduct<PerElement<float>, Transposed, Vector>);
ZELM_SERIAL(zelmMul_tv_64f, MatrixVectorProduct<Standard<double>, Transposed, Vector, Ascending>);
ZELM_SERIAL(zelmMul_tv_64f_P, MatrixVectorProduct<PerElement<double>, Transposed, Vector>);

} // namespace own
