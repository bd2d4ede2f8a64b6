/* LU decomposition with partial pivoting, PA = LU, and the solution of linear systems from it.
 *
 * Rows are not moved. With p = pRowIndex[k], row k of PA is row p of A, and row p of the factor holds row k of L
 * left of column k and row k of U from column k on. The unit diagonal of L is not stored. An array of factors has
 * its row indices back to back, order entries for each. A decomposition that succeeds, and a solution, do not depend on
 * the layout or on threads; what a failure leaves does. */
#ifndef ZELM_LU_H
#define ZELM_LU_H

#include "base.h"

#ifdef __cplusplus
extern "C" {
#endif

/* dst and pRowIndex = the decomposition of src. dst may be src.
 *
 * StatusSingular if a pivot is too small. The bound is absolute and depends on the order: at orders 3 to 6 a pivot
 * fails below twice the smallest normal number, at all others at or below the machine epsilon. So 1e-8 times the
 * identity is singular in 32f at order 2, but not at order 3. A NaN passes. After a failure the factor and the row
 * indices hold partial work, in a way that depends on the order and the layout, and must not be used. */
ZelmStatus ZELM_API zelmLUDecomp_m_32f(const float* pSrc, int srcRowStride, int srcElementStride, int* pRowIndex,
                                       float* pDst, int dstRowStride, int dstElementStride, int order);
ZelmStatus ZELM_API zelmLUDecomp_m_32f_P(const float* const* ppSrc, int srcOffset, int* pRowIndex, float* const* ppDst,
                                         int dstOffset, int order);
ZelmStatus ZELM_API zelmLUDecomp_m_64f(const double* pSrc, int srcRowStride, int srcElementStride, int* pRowIndex,
                                       double* pDst, int dstRowStride, int dstElementStride, int order);
ZelmStatus ZELM_API zelmLUDecomp_m_64f_P(const double* const* ppSrc, int srcOffset, int* pRowIndex,
                                         double* const* ppDst, int dstOffset, int order);

/* The same for each matrix. Each share of the array stops at its first singular matrix and leaves the later ones of
 * that share unwritten, row indices included: on the caller's thread that is the whole array, while on threads later
 * matrices of other shares are done. The work estimate is order * order * count, the threshold 20000 (40000 for
 * contiguous zelmLUDecomp_ma_32f_L). */
ZelmStatus ZELM_API zelmLUDecomp_ma_32f(const float* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                        int* pRowIndex, float* pDst, int dstObjectStride, int dstRowStride,
                                        int dstElementStride, int order, int count);
ZelmStatus ZELM_API zelmLUDecomp_ma_32f_L(const float* const* ppSrc, int srcOffset, int srcRowStride,
                                          int srcElementStride, int* pRowIndex, float* const* ppDst, int dstOffset,
                                          int dstRowStride, int dstElementStride, int order, int count);
ZelmStatus ZELM_API zelmLUDecomp_ma_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, int* pRowIndex,
                                          float* const* ppDst, int dstOffset, int dstObjectStride, int order,
                                          int count);
ZelmStatus ZELM_API zelmLUDecomp_ma_64f(const double* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                        int* pRowIndex, double* pDst, int dstObjectStride, int dstRowStride,
                                        int dstElementStride, int order, int count);
ZelmStatus ZELM_API zelmLUDecomp_ma_64f_L(const double* const* ppSrc, int srcOffset, int srcRowStride,
                                          int srcElementStride, int* pRowIndex, double* const* ppDst, int dstOffset,
                                          int dstRowStride, int dstElementStride, int order, int count);
ZelmStatus ZELM_API zelmLUDecomp_ma_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride,
                                          int* pRowIndex, double* const* ppDst, int dstOffset, int dstObjectStride,
                                          int order, int count);

/* Solves A dst = b from the decomposition of A. dst may be b at orders 3 to 6 only.
 *
 * Only the argument checks can fail: a zero on the diagonal gives infinities or NaNs, and the entries of pRowIndex
 * are trusted to be a permutation of 0 to order - 1. */
ZelmStatus ZELM_API zelmLUBackSubst_mv_32f(const float* pFactor, int factorRowStride, int factorElementStride,
                                           const int* pRowIndex, const float* pB, int bElementStride, float* pDst,
                                           int dstElementStride, int order);
ZelmStatus ZELM_API zelmLUBackSubst_mv_32f_P(const float* const* ppFactor, int factorOffset, const int* pRowIndex,
                                             const float* const* ppB, int bOffset, float* const* ppDst, int dstOffset,
                                             int order);
ZelmStatus ZELM_API zelmLUBackSubst_mv_64f(const double* pFactor, int factorRowStride, int factorElementStride,
                                           const int* pRowIndex, const double* pB, int bElementStride, double* pDst,
                                           int dstElementStride, int order);
ZelmStatus ZELM_API zelmLUBackSubst_mv_64f_P(const double* const* ppFactor, int factorOffset, const int* pRowIndex,
                                             const double* const* ppB, int bOffset, double* const* ppDst, int dstOffset,
                                             int order);

/* Solves A dst[n] = b[n]. At orders 3 to 6 this multiplies by the reciprocals of the diagonal where the other forms
 * divide, which can change the last bits. */
ZelmStatus ZELM_API zelmLUBackSubst_mva_32f(const float* pFactor, int factorRowStride, int factorElementStride,
                                            const int* pRowIndex, const float* pB, int bObjectStride,
                                            int bElementStride, float* pDst, int dstObjectStride, int dstElementStride,
                                            int order, int count);
ZelmStatus ZELM_API zelmLUBackSubst_mva_32f_L(const float* pFactor, int factorRowStride, int factorElementStride,
                                              const int* pRowIndex, const float* const* ppB, int bOffset,
                                              int bElementStride, float* const* ppDst, int dstOffset,
                                              int dstElementStride, int order, int count);
ZelmStatus ZELM_API zelmLUBackSubst_mva_32f_P(const float* const* ppFactor, int factorOffset, const int* pRowIndex,
                                              const float* const* ppB, int bOffset, int bObjectStride,
                                              float* const* ppDst, int dstOffset, int dstObjectStride, int order,
                                              int count);
ZelmStatus ZELM_API zelmLUBackSubst_mva_64f(const double* pFactor, int factorRowStride, int factorElementStride,
                                            const int* pRowIndex, const double* pB, int bObjectStride,
                                            int bElementStride, double* pDst, int dstObjectStride, int dstElementStride,
                                            int order, int count);
ZelmStatus ZELM_API zelmLUBackSubst_mva_64f_L(const double* pFactor, int factorRowStride, int factorElementStride,
                                              const int* pRowIndex, const double* const* ppB, int bOffset,
                                              int bElementStride, double* const* ppDst, int dstOffset,
                                              int dstElementStride, int order, int count);
ZelmStatus ZELM_API zelmLUBackSubst_mva_64f_P(const double* const* ppFactor, int factorOffset, const int* pRowIndex,
                                              const double* const* ppB, int bOffset, int bObjectStride,
                                              double* const* ppDst, int dstOffset, int dstObjectStride, int order,
                                              int count);

/* Solves A[n] dst[n] = b[n] */
ZelmStatus ZELM_API zelmLUBackSubst_mava_32f(const float* pFactor, int factorObjectStride, int factorRowStride,
                                             int factorElementStride, const int* pRowIndex, const float* pB,
                                             int bObjectStride, int bElementStride, float* pDst, int dstObjectStride,
                                             int dstElementStride, int order, int count);
ZelmStatus ZELM_API zelmLUBackSubst_mava_32f_L(const float* const* ppFactor, int factorOffset, int factorRowStride,
                                               int factorElementStride, const int* pRowIndex, const float* const* ppB,
                                               int bOffset, int bElementStride, float* const* ppDst, int dstOffset,
                                               int dstElementStride, int order, int count);
ZelmStatus ZELM_API zelmLUBackSubst_mava_32f_P(const float* const* ppFactor, int factorOffset, int factorObjectStride,
                                               const int* pRowIndex, const float* const* ppB, int bOffset,
                                               int bObjectStride, float* const* ppDst, int dstOffset,
                                               int dstObjectStride, int order, int count);
ZelmStatus ZELM_API zelmLUBackSubst_mava_64f(const double* pFactor, int factorObjectStride, int factorRowStride,
                                             int factorElementStride, const int* pRowIndex, const double* pB,
                                             int bObjectStride, int bElementStride, double* pDst, int dstObjectStride,
                                             int dstElementStride, int order, int count);
ZelmStatus ZELM_API zelmLUBackSubst_mava_64f_L(const double* const* ppFactor, int factorOffset, int factorRowStride,
                                               int factorElementStride, const int* pRowIndex, const double* const* ppB,
                                               int bOffset, int bElementStride, double* const* ppDst, int dstOffset,
                                               int dstElementStride, int order, int count);
ZelmStatus ZELM_API zelmLUBackSubst_mava_64f_P(const double* const* ppFactor, int factorOffset, int factorObjectStride,
                                               const int* pRowIndex, const double* const* ppB, int bOffset,
                                               int bObjectStride, double* const* ppDst, int dstOffset,
                                               int dstObjectStride, int order, int count);

#ifdef __cplusplus
}
#endif

#endif
