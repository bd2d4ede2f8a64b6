/* Eigenvalues and eigenvectors of real symmetric matrices, by Householder reduction and QL or QR iteration.
 *
 * Results. The eigenvalues come in descending order, except that order 2 puts the larger magnitude first. Column j
 * of the vectors is the unit eigenvector of value j, with no particular sign.
 *
 * Arguments. pBuffer holds order * order elements. No two operands may overlap. Symmetry is not checked, and both
 * triangles must be filled in; only order 2 reads src(0, 1) and ignores src(1, 0). The checks are: null pointers,
 * order, count, offsets, strides.
 *
 * Scale. Every tolerance is absolute, so matrices should have a norm near 1. Below, eps is 2^-23 for 32f and 2^-52
 * for 64f, and |src| is the norm. Errors are normally within 40 eps |src|. But each of the order - 2 steps of the
 * reduction may take a column for reduced and drop what lies below its subdiagonal, squares that sum to at most
 * eps max(1, 2 |src|), so for arbitrary input only 40 eps |src| + sqrt(2 (order - 2) eps max(1, 2 |src|)) holds.
 * Most matrix-array operations come near it, since they drop any such part whose squares sum to at most eps: for
 * I + d (J - I) of order 30 with 29 d^2 just below eps (J all ones), the largest eigenvalue is off by 0.93
 * sqrt(29 eps). Nothing guards against overflow: elements must stay below about 1e18 (32f) or 1e153 (64f).
 *
 * Failures. An array stops at its first failing matrix; with threads, each thread stops at its own first.
 *   StatusSingular       The product of the eigenvalues is at most eps in magnitude, as it is even for 0.1 times
 *                        the identity of order 7 in 32f. Order 1 never fails, and order 2 then writes no results.
 *                        From order 3 on the results are valid, but unsorted unless an operation says otherwise.
 *   StatusNoConvergence  An eigenvalue needs more than 30 sweeps, as after a NaN or in a matrix of very large norm.
 *                        The results hold intermediate values. */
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
