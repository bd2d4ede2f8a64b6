/* The inverse of a square matrix.
 *
 * Orders 3 to 6 use closed forms, mostly without pivoting. Order 2 and orders above 6 find every cofactor by
 * elimination, which takes order^5 steps: to solve a system, use the LU decomposition. The last bits depend on the
 * layout. Contiguous 32f calls of orders 3 to 6 mostly use a refined estimate of the reciprocal, whose bits depend
 * on the processor, and the inverse of the identity may then hold 0.99999994. */
#ifndef ZELM_INVERT_H
#define ZELM_INVERT_H

#include "base.h"

#ifdef __cplusplus
extern "C" {
#endif

/* dst = the inverse of src. dst may be src at orders 1 and 3 to 6 only.
 *
 * pBuffer holds order * order elements and then order ints. It must not be null, although orders 1 and 3 to 6 leave
 * it alone, and must not overlap the other operands.
 *
 * StatusSingular if the determinant or a pivot is below t = 2 * order^3 times the smallest normal number (2t for
 * contiguous 64f of orders 3 and 4), or if the determinant of a finite matrix overflows. These tests are absolute:
 * scale a matrix of very small or very large elements first. A NaN passes, except at order 1. A failure leaves dst
 * untouched, except for contiguous 32f of orders 5 and 6. Those test each step of an elimination in place of the
 * determinant, and leave working values in the first row or the first two. */
ZelmStatus ZELM_API zelmInvert_m_32f(const float* pSrc, int srcRowStride, int srcElementStride, float* pBuffer,
                                     float* pDst, int dstRowStride, int dstElementStride, int order);
ZelmStatus ZELM_API zelmInvert_m_32f_P(const float* const* ppSrc, int srcOffset, float* pBuffer, float* const* ppDst,
                                       int dstOffset, int order);
ZelmStatus ZELM_API zelmInvert_m_64f(const double* pSrc, int srcRowStride, int srcElementStride, double* pBuffer,
                                     double* pDst, int dstRowStride, int dstElementStride, int order);
ZelmStatus ZELM_API zelmInvert_m_64f_P(const double* const* ppSrc, int srcOffset, double* pBuffer, double* const* ppDst,
                                       int dstOffset, int order);

/* The same for each matrix, with one buffer, up to the first singular one. When threads share the array, each stops
 * at the first in its own share, so later matrices may or may not be done.
 *
 * zelmInvert_ma_32f takes gapless matrices of order 4 at multiples of 16 bytes in pairs, and writes neither if one
 * is singular. At order 2 and above 6, the _P forms ask only that the last pivot be above t, which a NaN is not, and
 * that the determinant and its reciprocal be finite. */
ZelmStatus ZELM_API zelmInvert_ma_32f(const float* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                      float* pBuffer, float* pDst, int dstObjectStride, int dstRowStride,
                                      int dstElementStride, int order, int count);
ZelmStatus ZELM_API zelmInvert_ma_32f_L(const float* const* ppSrc, int srcOffset, int srcRowStride,
                                        int srcElementStride, float* pBuffer, float* const* ppDst, int dstOffset,
                                        int dstRowStride, int dstElementStride, int order, int count);
ZelmStatus ZELM_API zelmInvert_ma_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, float* pBuffer,
                                        float* const* ppDst, int dstOffset, int dstObjectStride, int order, int count);
ZelmStatus ZELM_API zelmInvert_ma_64f(const double* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                      double* pBuffer, double* pDst, int dstObjectStride, int dstRowStride,
                                      int dstElementStride, int order, int count);
ZelmStatus ZELM_API zelmInvert_ma_64f_L(const double* const* ppSrc, int srcOffset, int srcRowStride,
                                        int srcElementStride, double* pBuffer, double* const* ppDst, int dstOffset,
                                        int dstRowStride, int dstElementStride, int order, int count);
ZelmStatus ZELM_API zelmInvert_ma_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride, double* pBuffer,
                                        double* const* ppDst, int dstOffset, int dstObjectStride, int order, int count);

#ifdef __cplusplus
}
#endif

#endif
