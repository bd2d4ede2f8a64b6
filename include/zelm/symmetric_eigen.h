/* Eigenvalues and eigenvectors of real symmetric matrices, by Householder reduction and QL or QR iteration.
 *
 * Results. The eigenvalues come in descending order, except that order 2 puts the larger magnitude first. Column j
 * of the vectors is the unit eigenvector of value j, with no particular sign.
 *
 * Arguments. pBuffer holds order * order elements. No two operands may overlap. Symmetry is not checked, and both
 * triangles must be filled in, except that order 2 ignores src(1, 0) and higher orders ignore row 0 right of the
 * diagonal. The checks are: null pointers, order, count, offsets, strides.
 *
 * Scale. Every tolerance is absolute, so matrices should have a norm near 1. Below, eps is 2^-23 for 32f and 2^-52
 * for 64f, and |src| is the 2-norm, the largest eigenvalue in magnitude (the Frobenius norm, never smaller, may
 * stand in for it). The error of each eigenvalue, and |src v - value v| for each vector v, are normally within
 * 40 eps |src|. But each of the order - 2 steps of the reduction may drop what lies below the subdiagonal of a
 * column: squares that sum to at most eps max(1, 2 |src|), and, in all operations but zelmEigenValuesSym_m, squares
 * that vanish beside the square of the subdiagonal element in a sum, up to eps |src|^2 times the order (the 32f
 * matrix-array vector operations sum in doubles). So for arbitrary input only 40 eps |src| + order (1 + |src|)
 * sqrt(eps) holds. Most matrix-array operations drop any column whose squares below the diagonal sum to at most eps:
 * for I + d (J - I) of order 30 with 29 d^2 just below eps (J all ones), they put the largest eigenvalue off by
 * 0.93 sqrt(29 eps). In 32f, [[a, a, t], [a, -a, 0], [t, 0, c]] with a = 1024, t = 0.25 and c = 1448.1547 loses t,
 * whose square vanishes beside a^2: zelmEigenValuesSym_ma and zelmEigenValuesVectorsSym_m are off by 0.23, where
 * the bound is 1.5. Nothing guards against overflow: |src| must stay below about 1e18 (32f) or 1e153 (64f).
 *
 * Failures. An array stops at its first failing matrix: the matrices before it are done, and the later ones are not
 * written. On threads (base.h) each thread stops at its own first failure instead, the call returns the status of
 * one of them, and pBuffer is left alone; results do not otherwise depend on threads. The work estimate is
 * order (order + 1) count for EigenValuesSym, with threshold 20000 (40000 in contiguous calls of
 * zelmEigenValuesSym_ma_32f_L), and order (2 order + 1) count for EigenValuesVectorsSym, with threshold 1700.
 *   StatusSingular       The product of the eigenvalues is at most eps in magnitude, as it is even for 0.1 times
 *                        the identity of order 7 in 32f. Order 1 never fails, and order 2 then writes no results.
 *                        From order 3 on the results are valid, but unsorted unless an operation says otherwise.
 *   StatusNoConvergence  An eigenvalue needs more than 30 sweeps: after a NaN, or where rounding keeps an element
 *                        off the diagonal of the tridiagonal form above 2 eps, which can happen once |src| is far
 *                        above 1 (10^4 (J - I) of order 30 fails in some operations of both types). The results
 *                        hold intermediate values. */
#ifndef ZELM_SYMMETRIC_EIGEN_H
#define ZELM_SYMMETRIC_EIGEN_H

#include "base.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The eigenvalues of src. pValues receives order of them. */
ZelmStatus ZELM_API zelmEigenValuesSym_m_32f(const float* pSrc, int srcRowStride, int srcElementStride, float* pBuffer,
                                             float* pValues, int order);
ZelmStatus ZELM_API zelmEigenValuesSym_m_32f_P(const float* const* ppSrc, int srcOffset, float* pBuffer, float* pValues,
                                               int order);
ZelmStatus ZELM_API zelmEigenValuesSym_m_64f(const double* pSrc, int srcRowStride, int srcElementStride,
                                             double* pBuffer, double* pValues, int order);
ZelmStatus ZELM_API zelmEigenValuesSym_m_64f_P(const double* const* ppSrc, int srcOffset, double* pBuffer,
                                               double* pValues, int order);

/* The eigenvalues of each src[n]. pValues receives order of them per matrix, matrix after matrix.
 * For order 2, contiguous calls of zelmEigenValuesSym_ma_32f compare the determinant with 2^-52. */
ZelmStatus ZELM_API zelmEigenValuesSym_ma_32f(const float* pSrc, int srcObjectStride, int srcRowStride,
                                              int srcElementStride, float* pBuffer, float* pValues, int order,
                                              int count);
ZelmStatus ZELM_API zelmEigenValuesSym_ma_32f_L(const float* const* ppSrc, int srcOffset, int srcRowStride,
                                                int srcElementStride, float* pBuffer, float* pValues, int order,
                                                int count);
ZelmStatus ZELM_API zelmEigenValuesSym_ma_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride,
                                                float* pBuffer, float* pValues, int order, int count);
ZelmStatus ZELM_API zelmEigenValuesSym_ma_64f(const double* pSrc, int srcObjectStride, int srcRowStride,
                                              int srcElementStride, double* pBuffer, double* pValues, int order,
                                              int count);
ZelmStatus ZELM_API zelmEigenValuesSym_ma_64f_L(const double* const* ppSrc, int srcOffset, int srcRowStride,
                                                int srcElementStride, double* pBuffer, double* pValues, int order,
                                                int count);
ZelmStatus ZELM_API zelmEigenValuesSym_ma_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride,
                                                double* pBuffer, double* pValues, int order, int count);

/* src = vectors * diag(values) * transpose(vectors)
 * With StatusSingular from order 3 on, the results are sorted, except in a call of zelmEigenValuesVectorsSym_m_32f
 * that is not contiguous. */
ZelmStatus ZELM_API zelmEigenValuesVectorsSym_m_32f(const float* pSrc, int srcRowStride, int srcElementStride,
                                                    float* pBuffer, float* pVectors, int vectorsRowStride,
                                                    int vectorsElementStride, float* pValues, int order);
ZelmStatus ZELM_API zelmEigenValuesVectorsSym_m_32f_P(const float* const* ppSrc, int srcOffset, float* pBuffer,
                                                      float* const* ppVectors, int vectorsOffset, float* pValues,
                                                      int order);
ZelmStatus ZELM_API zelmEigenValuesVectorsSym_m_64f(const double* pSrc, int srcRowStride, int srcElementStride,
                                                    double* pBuffer, double* pVectors, int vectorsRowStride,
                                                    int vectorsElementStride, double* pValues, int order);
ZelmStatus ZELM_API zelmEigenValuesVectorsSym_m_64f_P(const double* const* ppSrc, int srcOffset, double* pBuffer,
                                                      double* const* ppVectors, int vectorsOffset, double* pValues,
                                                      int order);

/* src[n] = vectors[n] * diag(values[n]) * transpose(vectors[n]), with order values per matrix in pValues.
 * Intermediate values are doubles for both element types. From order 3 on, both compare the product of the
 * eigenvalues with 2^-23. */
ZelmStatus ZELM_API zelmEigenValuesVectorsSym_ma_32f(const float* pSrc, int srcObjectStride, int srcRowStride,
                                                     int srcElementStride, float* pBuffer, float* pVectors,
                                                     int vectorsObjectStride, int vectorsRowStride,
                                                     int vectorsElementStride, float* pValues, int order, int count);
ZelmStatus ZELM_API zelmEigenValuesVectorsSym_ma_32f_L(const float* const* ppSrc, int srcOffset, int srcRowStride,
                                                       int srcElementStride, float* pBuffer, float* const* ppVectors,
                                                       int vectorsOffset, int vectorsRowStride,
                                                       int vectorsElementStride, float* pValues, int order, int count);
ZelmStatus ZELM_API zelmEigenValuesVectorsSym_ma_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride,
                                                       float* pBuffer, float* const* ppVectors, int vectorsOffset,
                                                       int vectorsObjectStride, float* pValues, int order, int count);
ZelmStatus ZELM_API zelmEigenValuesVectorsSym_ma_64f(const double* pSrc, int srcObjectStride, int srcRowStride,
                                                     int srcElementStride, double* pBuffer, double* pVectors,
                                                     int vectorsObjectStride, int vectorsRowStride,
                                                     int vectorsElementStride, double* pValues, int order, int count);
ZelmStatus ZELM_API zelmEigenValuesVectorsSym_ma_64f_L(const double* const* ppSrc, int srcOffset, int srcRowStride,
                                                       int srcElementStride, double* pBuffer, double* const* ppVectors,
                                                       int vectorsOffset, int vectorsRowStride,
                                                       int vectorsElementStride, double* pValues, int order, int count);
ZelmStatus ZELM_API zelmEigenValuesVectorsSym_ma_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride,
                                                       double* pBuffer, double* const* ppVectors, int vectorsOffset,
                                                       int vectorsObjectStride, double* pValues, int order, int count);

#ifdef __cplusplus
}
#endif

#endif
