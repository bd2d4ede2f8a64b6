/* Eigenvalues and eigenvectors of real symmetric matrices, by Householder reduction and QL or QR iteration.
 *
 * Results. The eigenvalues come in descending order, except that order 2 puts the larger magnitude first, or either
 * one when their magnitudes differ by less than the error below. Column j of the vectors is the unit eigenvector of
 * value j, with no particular sign.
 *
 * Arguments. pBuffer holds order * order elements. No two operands may overlap. Symmetry is not checked, and both
 * triangles must be filled in, except that order 2 ignores src(1, 0) and higher orders ignore row 0 right of the
 * diagonal. The checks are: null pointers, order, count, offsets, strides.
 *
 * Scale. Every tolerance is absolute, so matrices should have a norm near 1. Below, eps is 2^-23 for 32f and 2^-52
 * for 64f, and |src| is the 2-norm, the largest eigenvalue in magnitude (the Frobenius norm, never smaller, may
 * stand in for it). The working precision is the element type, but doubles in the matrix-array vector operations.
 * Nothing guards against overflow: |src| must stay below about 1e18 (32f) or 1e153 (64f).
 *
 * Drops. Each of the order - 2 steps of the reduction leaves its column as it stands, and so drops the elements
 * below the subdiagonal element a of that column, when
 *   - its reflection is negligible, which needs their squares to sum to about eps / 2 or less (every operation);
 *   - the squares below the diagonal, a^2 among them, sum to at most eps (the matrix-array operations);
 *   - the square root of that sum comes within eps of a (all but zelmEigenValuesSym_m). The sum and the root round,
 *     so in the element type this drops squares up to about eps (2 |a| + order a^2): in 32f 1.45 eps a^2 beside
 *     a = 2^40, and 6.9 eps beside a = 1.99. In doubles it drops squares up to about 2 eps |a| + 2^-53 order a^2,
 *     which beside a = 2^40 is 0.9 2^-53 a^2, far above 2 eps |a|.
 * Contiguous calls of zelmEigenValuesVectorsSym_ma_32f_L compare the sums and the root of a step with 2^-52
 * instead. In every operation and rounding mode, what one step drops sums to less than 2 eps (1 + |a| + order a^2).
 *
 * Error. In tests rounding to nearest, the error of each eigenvalue, and |src v - value v| for each vector v, stayed
 * within 40 eps max(1, |src|) for tridiagonal matrices, and for dense random ones whose reduction drops nothing, of
 * orders up to 250 and norms up to 20. It grows with the order and with the number of sweeps, which a larger |src|
 * raises. Graded, nearly diagonal and clustered matrices, those with a multiple eigenvalue, and now and then a random
 * one, have columns that become small enough to drop, and can be off by several sqrt(eps) max(1, |src|): up to 6 in
 * tests of such matrices up to order 40, and up to order / 2 where every column holds elements just below sqrt(eps)
 * beside a subdiagonal element near 1. In the other rounding modes the error grows with the order: in tests without
 * drops, of orders up to 60 and norms up to 10, it stayed within 16 order eps max(1, |src|). Whenever a call returns
 * StatusOk, or StatusSingular from order 3 on, for every finite input below the limits above, in every rounding mode
 * and with flush to zero or denormals as zero, the error is within 3 order (1 + |src|) sqrt(eps). The vectors are
 * orthonormal whatever was dropped, up to rounding that grows with the order and the sweeps: in tests of orders up to
 * 100, every element of transpose(vectors) * vectors - I stayed within 16 order eps rounding to nearest at norms up to
 * 20, and within 100 order eps in every mode at every scale below the limits above.
 *
 * Failures. An array stops at its first failing matrix: the matrices before it are done, and the later ones are not
 * written. On threads each share stops at its own first failure instead, base.h says which status the call
 * returns, and pBuffer is left alone; results do not otherwise depend on threads. The work estimate is
 * order (order + 1) count for EigenValuesSym, with threshold 20000 (40000 in contiguous calls of
 * zelmEigenValuesSym_ma_32f_L), and order (2 order + 1) count for EigenValuesVectorsSym, with threshold 1700.
 *   StatusSingular       Order 2: the determinant src(0, 0) src(1, 1) - src(0, 1)^2, formed in the working precision,
 *                        is at most eps in magnitude; no results are then written. From order 3 on: the product of the
 *                        eigenvalues is at most eps in magnitude, as it is for 0.1 times the identity of order 7 in
 *                        32f; the results are valid, but unsorted unless an operation says otherwise. The product is a
 *                        running one in the working precision, taken in the order in which the eigenvalues stand on the
 *                        diagonal, from one end or the other. So it can underflow to 0, or overflow and then meet a
 *                        zero eigenvalue, and a NaN passes either test: rounding to nearest in 32f, all but the
 *                        matrix-array vector operations fail for diag(1e-24, 1e-24, 1e17, 1e17, 1e17), and every
 *                        zelmEigenValuesSym operation succeeds for 1e13 times the identity of order 4 with -1e13 at
 *                        (0, 1) and (1, 0), giving 0 among its values. Order 1 never fails.
 *   StatusNoConvergence  From order 3 on, an eigenvalue needs more than 30 sweeps: after a NaN or an infinity off the
 *                        diagonal, where rounding keeps an off-diagonal element of the tridiagonal form above 2 eps,
 *                        likelier as |src| grows (to nearest, 10^4 (J - I) of order 30, J all ones, fails in some
 *                        operations of both types, but in zelmEigenValuesSym_m_32f only in contiguous calls), or, at
 *                        any |src|, at larger orders with close eigenvalues. The results hold intermediate values. */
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
