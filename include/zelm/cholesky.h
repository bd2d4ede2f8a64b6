/* Cholesky decomposition of symmetric positive-definite matrices, and linear systems solved with it.
 *
 * The factor form of A = L L' holds L below the diagonal and 1 / L(i, i) on it. Elements above the diagonal are
 * neither read nor written, and their entries in a _P table may hold anything.
 *
 * The last bits of a result may depend on the shape, the layout and whether the call is contiguous, but never on the
 * number of threads. */
#ifndef ZELM_CHOLESKY_H
#define ZELM_CHOLESKY_H

#include "base.h"

#ifdef __cplusplus
extern "C" {
#endif

/* dst = the factor form of the symmetric matrix whose lower triangle is that of src. dst may be src.
 *
 * StatusNotPositiveDefinite: a pivot is zero or negative; in _P at order 3, at most 2^-23, also in 64f. The rows above
 * the pivot are then complete, and its own row is written up to the diagonal, which is left out. _P at orders 3 to 6
 * writes no part of that row, and at orders 3, 5 and 6 nothing at all if it is row 1. A NaN pivot passes.
 *
 * In 32f the diagonal comes from the processor's estimate of the reciprocal root and one Newton step, so the last bits
 * of the factor depend on the processor. A subnormal pivot d gets 1 / sqrt(d) by a division instead, and an
 * infinite one gives NaN where 64f gives 0. Under denormals as zero a subnormal pivot counts as zero, in either type,
 * and under flush to zero so does that of any row but the first. */
ZelmStatus ZELM_API zelmCholeskyDecomp_m_32f(const float* pSrc, int srcRowStride, int srcElementStride, float* pDst,
                                             int dstRowStride, int dstElementStride, int order);
ZelmStatus ZELM_API zelmCholeskyDecomp_m_32f_P(const float* const* ppSrc, int srcOffset, float* const* ppDst,
                                               int dstOffset, int order);
ZelmStatus ZELM_API zelmCholeskyDecomp_m_64f(const double* pSrc, int srcRowStride, int srcElementStride, double* pDst,
                                             int dstRowStride, int dstElementStride, int order);
ZelmStatus ZELM_API zelmCholeskyDecomp_m_64f_P(const double* const* ppSrc, int srcOffset, double* const* ppDst,
                                               int dstOffset, int order);

/* The same for each matrix of an array. Each share of the array stops at its first failing matrix and leaves the
 * later ones of that share unwritten: on the caller's thread that is the whole array, while on threads later matrices
 * of other shares are done. The work estimate is order * order * count, the threshold 7500 for
 * zelmCholeskyDecomp_ma_32f, 720 for contiguous zelmCholeskyDecomp_ma_64f_L and 2000 otherwise. Outside orders 3 to 5,
 * a call of zelmCholeskyDecomp_ma_64f that is not contiguous also refuses pivots up to 2^-52. */
ZelmStatus ZELM_API zelmCholeskyDecomp_ma_32f(const float* pSrc, int srcObjectStride, int srcRowStride,
                                              int srcElementStride, float* pDst, int dstObjectStride, int dstRowStride,
                                              int dstElementStride, int order, int count);
ZelmStatus ZELM_API zelmCholeskyDecomp_ma_32f_L(const float* const* ppSrc, int srcOffset, int srcRowStride,
                                                int srcElementStride, float* const* ppDst, int dstOffset,
                                                int dstRowStride, int dstElementStride, int order, int count);
ZelmStatus ZELM_API zelmCholeskyDecomp_ma_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride,
                                                float* const* ppDst, int dstOffset, int dstObjectStride, int order,
                                                int count);
ZelmStatus ZELM_API zelmCholeskyDecomp_ma_64f(const double* pSrc, int srcObjectStride, int srcRowStride,
                                              int srcElementStride, double* pDst, int dstObjectStride, int dstRowStride,
                                              int dstElementStride, int order, int count);
ZelmStatus ZELM_API zelmCholeskyDecomp_ma_64f_L(const double* const* ppSrc, int srcOffset, int srcRowStride,
                                                int srcElementStride, double* const* ppDst, int dstOffset,
                                                int dstRowStride, int dstElementStride, int order, int count);
ZelmStatus ZELM_API zelmCholeskyDecomp_ma_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride,
                                                double* const* ppDst, int dstOffset, int dstObjectStride, int order,
                                                int count);

/* Solves A x = b from the factor form of A. x may be b. Only the argument checks can fail; the factor is not tested.
 * From order 9 on, the last bits of a contiguous 32f call depend on the address of x modulo 16. */
ZelmStatus ZELM_API zelmCholeskyBackSubst_mv_32f(const float* pFactor, int factorRowStride, int factorElementStride,
                                                 const float* pB, int bElementStride, float* pX, int xElementStride,
                                                 int order);
ZelmStatus ZELM_API zelmCholeskyBackSubst_mv_32f_P(const float* const* ppFactor, int factorOffset,
                                                   const float* const* ppB, int bOffset, float* const* ppX, int xOffset,
                                                   int order);
ZelmStatus ZELM_API zelmCholeskyBackSubst_mv_64f(const double* pFactor, int factorRowStride, int factorElementStride,
                                                 const double* pB, int bElementStride, double* pX, int xElementStride,
                                                 int order);
ZelmStatus ZELM_API zelmCholeskyBackSubst_mv_64f_P(const double* const* ppFactor, int factorOffset,
                                                   const double* const* ppB, int bOffset, double* const* ppX,
                                                   int xOffset, int order);

/* The same for one factor and each right-hand side of an array. The address of x matters in
 * zelmCholeskyBackSubst_mva_32f only. _L checks in the order null pointers, strides, offsets, order, count. */
ZelmStatus ZELM_API zelmCholeskyBackSubst_mva_32f(const float* pFactor, int factorRowStride, int factorElementStride,
                                                  const float* pB, int bObjectStride, int bElementStride, float* pX,
                                                  int xObjectStride, int xElementStride, int order, int count);
ZelmStatus ZELM_API zelmCholeskyBackSubst_mva_32f_L(const float* pFactor, int factorRowStride, int factorElementStride,
                                                    const float* const* ppB, int bOffset, int bElementStride,
                                                    float* const* ppX, int xOffset, int xElementStride, int order,
                                                    int count);
ZelmStatus ZELM_API zelmCholeskyBackSubst_mva_32f_P(const float* const* ppFactor, int factorOffset,
                                                    const float* const* ppB, int bOffset, int bObjectStride,
                                                    float* const* ppX, int xOffset, int xObjectStride, int order,
                                                    int count);
ZelmStatus ZELM_API zelmCholeskyBackSubst_mva_64f(const double* pFactor, int factorRowStride, int factorElementStride,
                                                  const double* pB, int bObjectStride, int bElementStride, double* pX,
                                                  int xObjectStride, int xElementStride, int order, int count);
ZelmStatus ZELM_API zelmCholeskyBackSubst_mva_64f_L(const double* pFactor, int factorRowStride, int factorElementStride,
                                                    const double* const* ppB, int bOffset, int bElementStride,
                                                    double* const* ppX, int xOffset, int xElementStride, int order,
                                                    int count);
ZelmStatus ZELM_API zelmCholeskyBackSubst_mva_64f_P(const double* const* ppFactor, int factorOffset,
                                                    const double* const* ppB, int bOffset, int bObjectStride,
                                                    double* const* ppX, int xOffset, int xObjectStride, int order,
                                                    int count);

/* The same for factor n and right-hand side n of two arrays. No result depends on an address. */
ZelmStatus ZELM_API zelmCholeskyBackSubst_mava_32f(const float* pFactor, int factorObjectStride, int factorRowStride,
                                                   int factorElementStride, const float* pB, int bObjectStride,
                                                   int bElementStride, float* pX, int xObjectStride, int xElementStride,
                                                   int order, int count);
ZelmStatus ZELM_API zelmCholeskyBackSubst_mava_32f_L(const float* const* ppFactor, int factorOffset,
                                                     int factorRowStride, int factorElementStride,
                                                     const float* const* ppB, int bOffset, int bElementStride,
                                                     float* const* ppX, int xOffset, int xElementStride, int order,
                                                     int count);
ZelmStatus ZELM_API zelmCholeskyBackSubst_mava_32f_P(const float* const* ppFactor, int factorOffset,
                                                     int factorObjectStride, const float* const* ppB, int bOffset,
                                                     int bObjectStride, float* const* ppX, int xOffset,
                                                     int xObjectStride, int order, int count);
ZelmStatus ZELM_API zelmCholeskyBackSubst_mava_64f(const double* pFactor, int factorObjectStride, int factorRowStride,
                                                   int factorElementStride, const double* pB, int bObjectStride,
                                                   int bElementStride, double* pX, int xObjectStride,
                                                   int xElementStride, int order, int count);
ZelmStatus ZELM_API zelmCholeskyBackSubst_mava_64f_L(const double* const* ppFactor, int factorOffset,
                                                     int factorRowStride, int factorElementStride,
                                                     const double* const* ppB, int bOffset, int bElementStride,
                                                     double* const* ppX, int xOffset, int xElementStride, int order,
                                                     int count);
ZelmStatus ZELM_API zelmCholeskyBackSubst_mava_64f_P(const double* const* ppFactor, int factorOffset,
                                                     int factorObjectStride, const double* const* ppB, int bOffset,
                                                     int bObjectStride, double* const* ppX, int xOffset,
                                                     int xObjectStride, int order, int count);

#ifdef __cplusplus
}
#endif

#endif
