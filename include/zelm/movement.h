/* Data movement: Copy, Extract, LoadIdentity and Transpose.
 *
 * Elements move as bit patterns, so even a signalling NaN arrives unchanged and raises nothing. Every call runs on
 * the caller's thread alone. Only the argument checks can fail. */
#ifndef ZELM_MOVEMENT_H
#define ZELM_MOVEMENT_H

#include "base.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Copy: dst[n] = src[n], between any two layouts. The two letters at the end of a name give the layouts of the
 * source and of the destination: S standard, L a pointer per object, P a pointer per element.
 *
 * Elements move as if one at a time, object by object and row by row, each read just before it is written. A
 * destination that overlaps the source further on therefore smears the earlier elements over the later ones.
 *
 * Checks: null pointers, sizes, count, rowStrides and elementStrides, offsets and, only if count is above 1,
 * objectStrides. zelmCopy_va_32f_SP and zelmCopy_va_32f_LP check the offsets before the elementStride. */
ZelmStatus ZELM_API zelmCopy_ma_32f_SS(const float* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                       float* pDst, int dstObjectStride, int dstRowStride, int dstElementStride,
                                       int width, int height, int count);
ZelmStatus ZELM_API zelmCopy_ma_32f_SL(const float* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                       float* const* ppDst, int dstOffset, int dstRowStride, int dstElementStride,
                                       int width, int height, int count);
ZelmStatus ZELM_API zelmCopy_ma_32f_SP(const float* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                       float* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                       int count);
ZelmStatus ZELM_API zelmCopy_ma_32f_LS(const float* const* ppSrc, int srcOffset, int srcRowStride, int srcElementStride,
                                       float* pDst, int dstObjectStride, int dstRowStride, int dstElementStride,
                                       int width, int height, int count);
ZelmStatus ZELM_API zelmCopy_ma_32f_LL(const float* const* ppSrc, int srcOffset, int srcRowStride, int srcElementStride,
                                       float* const* ppDst, int dstOffset, int dstRowStride, int dstElementStride,
                                       int width, int height, int count);
ZelmStatus ZELM_API zelmCopy_ma_32f_LP(const float* const* ppSrc, int srcOffset, int srcRowStride, int srcElementStride,
                                       float* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                       int count);
ZelmStatus ZELM_API zelmCopy_ma_32f_PS(const float* const* ppSrc, int srcOffset, int srcObjectStride, float* pDst,
                                       int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                                       int height, int count);
ZelmStatus ZELM_API zelmCopy_ma_32f_PL(const float* const* ppSrc, int srcOffset, int srcObjectStride,
                                       float* const* ppDst, int dstOffset, int dstRowStride, int dstElementStride,
                                       int width, int height, int count);
ZelmStatus ZELM_API zelmCopy_ma_32f_PP(const float* const* ppSrc, int srcOffset, int srcObjectStride,
                                       float* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                       int count);

ZelmStatus ZELM_API zelmCopy_ma_64f_SS(const double* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                       double* pDst, int dstObjectStride, int dstRowStride, int dstElementStride,
                                       int width, int height, int count);
ZelmStatus ZELM_API zelmCopy_ma_64f_SL(const double* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                       double* const* ppDst, int dstOffset, int dstRowStride, int dstElementStride,
                                       int width, int height, int count);
ZelmStatus ZELM_API zelmCopy_ma_64f_SP(const double* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                       double* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                       int count);
ZelmStatus ZELM_API zelmCopy_ma_64f_LS(const double* const* ppSrc, int srcOffset, int srcRowStride,
                                       int srcElementStride, double* pDst, int dstObjectStride, int dstRowStride,
                                       int dstElementStride, int width, int height, int count);
ZelmStatus ZELM_API zelmCopy_ma_64f_LL(const double* const* ppSrc, int srcOffset, int srcRowStride,
                                       int srcElementStride, double* const* ppDst, int dstOffset, int dstRowStride,
                                       int dstElementStride, int width, int height, int count);
ZelmStatus ZELM_API zelmCopy_ma_64f_LP(const double* const* ppSrc, int srcOffset, int srcRowStride,
                                       int srcElementStride, double* const* ppDst, int dstOffset, int dstObjectStride,
                                       int width, int height, int count);
ZelmStatus ZELM_API zelmCopy_ma_64f_PS(const double* const* ppSrc, int srcOffset, int srcObjectStride, double* pDst,
                                       int dstObjectStride, int dstRowStride, int dstElementStride, int width,
                                       int height, int count);
ZelmStatus ZELM_API zelmCopy_ma_64f_PL(const double* const* ppSrc, int srcOffset, int srcObjectStride,
                                       double* const* ppDst, int dstOffset, int dstRowStride, int dstElementStride,
                                       int width, int height, int count);
ZelmStatus ZELM_API zelmCopy_ma_64f_PP(const double* const* ppSrc, int srcOffset, int srcObjectStride,
                                       double* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                       int count);

ZelmStatus ZELM_API zelmCopy_va_32f_SS(const float* pSrc, int srcObjectStride, int srcElementStride, float* pDst,
                                       int dstObjectStride, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmCopy_va_32f_SL(const float* pSrc, int srcObjectStride, int srcElementStride,
                                       float* const* ppDst, int dstOffset, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmCopy_va_32f_SP(const float* pSrc, int srcObjectStride, int srcElementStride,
                                       float* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);
ZelmStatus ZELM_API zelmCopy_va_32f_LS(const float* const* ppSrc, int srcOffset, int srcElementStride, float* pDst,
                                       int dstObjectStride, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmCopy_va_32f_LL(const float* const* ppSrc, int srcOffset, int srcElementStride,
                                       float* const* ppDst, int dstOffset, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmCopy_va_32f_LP(const float* const* ppSrc, int srcOffset, int srcElementStride,
                                       float* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);
ZelmStatus ZELM_API zelmCopy_va_32f_PS(const float* const* ppSrc, int srcOffset, int srcObjectStride, float* pDst,
                                       int dstObjectStride, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmCopy_va_32f_PL(const float* const* ppSrc, int srcOffset, int srcObjectStride,
                                       float* const* ppDst, int dstOffset, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmCopy_va_32f_PP(const float* const* ppSrc, int srcOffset, int srcObjectStride,
                                       float* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);

ZelmStatus ZELM_API zelmCopy_va_64f_SS(const double* pSrc, int srcObjectStride, int srcElementStride, double* pDst,
                                       int dstObjectStride, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmCopy_va_64f_SL(const double* pSrc, int srcObjectStride, int srcElementStride,
                                       double* const* ppDst, int dstOffset, int dstElementStride, int length,
                                       int count);
ZelmStatus ZELM_API zelmCopy_va_64f_SP(const double* pSrc, int srcObjectStride, int srcElementStride,
                                       double* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);
ZelmStatus ZELM_API zelmCopy_va_64f_LS(const double* const* ppSrc, int srcOffset, int srcElementStride, double* pDst,
                                       int dstObjectStride, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmCopy_va_64f_LL(const double* const* ppSrc, int srcOffset, int srcElementStride,
                                       double* const* ppDst, int dstOffset, int dstElementStride, int length,
                                       int count);
ZelmStatus ZELM_API zelmCopy_va_64f_LP(const double* const* ppSrc, int srcOffset, int srcElementStride,
                                       double* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);
ZelmStatus ZELM_API zelmCopy_va_64f_PS(const double* const* ppSrc, int srcOffset, int srcObjectStride, double* pDst,
                                       int dstObjectStride, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmCopy_va_64f_PL(const double* const* ppSrc, int srcOffset, int srcObjectStride,
                                       double* const* ppDst, int dstOffset, int dstElementStride, int length,
                                       int count);
ZelmStatus ZELM_API zelmCopy_va_64f_PP(const double* const* ppSrc, int srcOffset, int srcObjectStride,
                                       double* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);

/* Extract: the same into a plain dense array, row after row and object after object. width and height are those of
 * the destination, so a stored t operand has width rows and height columns.
 *
 * Elements move as if one at a time in the order of the destination, each read just before it is written; the _P forms
 * of ma and va move the first element of every object, then the second, and so on.
 *
 * Checks: null pointers, sizes, count, offset, strides. The _P forms of m and t, and zelmExtract_v_64f_P, check the
 * sizes first. Last of all, the _P forms of m and ma return StatusBadSize if width * height is above 2^31 - 1. */
ZelmStatus ZELM_API zelmExtract_m_32f(const float* pSrc, int srcRowStride, int srcElementStride, float* pDst, int width,
                                      int height);
ZelmStatus ZELM_API zelmExtract_m_32f_P(const float* const* ppSrc, int srcOffset, float* pDst, int width, int height);
ZelmStatus ZELM_API zelmExtract_m_64f(const double* pSrc, int srcRowStride, int srcElementStride, double* pDst,
                                      int width, int height);
ZelmStatus ZELM_API zelmExtract_m_64f_P(const double* const* ppSrc, int srcOffset, double* pDst, int width, int height);

ZelmStatus ZELM_API zelmExtract_t_32f(const float* pSrc, int srcRowStride, int srcElementStride, float* pDst, int width,
                                      int height);
ZelmStatus ZELM_API zelmExtract_t_32f_P(const float* const* ppSrc, int srcOffset, float* pDst, int width, int height);
ZelmStatus ZELM_API zelmExtract_t_64f(const double* pSrc, int srcRowStride, int srcElementStride, double* pDst,
                                      int width, int height);
ZelmStatus ZELM_API zelmExtract_t_64f_P(const double* const* ppSrc, int srcOffset, double* pDst, int width, int height);

ZelmStatus ZELM_API zelmExtract_v_32f(const float* pSrc, int srcElementStride, float* pDst, int length);
ZelmStatus ZELM_API zelmExtract_v_32f_P(const float* const* ppSrc, int srcOffset, float* pDst, int length);
ZelmStatus ZELM_API zelmExtract_v_64f(const double* pSrc, int srcElementStride, double* pDst, int length);
ZelmStatus ZELM_API zelmExtract_v_64f_P(const double* const* ppSrc, int srcOffset, double* pDst, int length);

ZelmStatus ZELM_API zelmExtract_ma_32f(const float* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                       float* pDst, int width, int height, int count);
ZelmStatus ZELM_API zelmExtract_ma_32f_L(const float* const* ppSrc, int srcOffset, int srcRowStride,
                                         int srcElementStride, float* pDst, int width, int height, int count);
ZelmStatus ZELM_API zelmExtract_ma_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, float* pDst,
                                         int width, int height, int count);
ZelmStatus ZELM_API zelmExtract_ma_64f(const double* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                       double* pDst, int width, int height, int count);
ZelmStatus ZELM_API zelmExtract_ma_64f_L(const double* const* ppSrc, int srcOffset, int srcRowStride,
                                         int srcElementStride, double* pDst, int width, int height, int count);
ZelmStatus ZELM_API zelmExtract_ma_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride, double* pDst,
                                         int width, int height, int count);

ZelmStatus ZELM_API zelmExtract_ta_32f(const float* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                       float* pDst, int width, int height, int count);
ZelmStatus ZELM_API zelmExtract_ta_32f_L(const float* const* ppSrc, int srcOffset, int srcRowStride,
                                         int srcElementStride, float* pDst, int width, int height, int count);
ZelmStatus ZELM_API zelmExtract_ta_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, float* pDst,
                                         int width, int height, int count);
ZelmStatus ZELM_API zelmExtract_ta_64f(const double* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                       double* pDst, int width, int height, int count);
ZelmStatus ZELM_API zelmExtract_ta_64f_L(const double* const* ppSrc, int srcOffset, int srcRowStride,
                                         int srcElementStride, double* pDst, int width, int height, int count);
ZelmStatus ZELM_API zelmExtract_ta_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride, double* pDst,
                                         int width, int height, int count);

ZelmStatus ZELM_API zelmExtract_va_32f(const float* pSrc, int srcObjectStride, int srcElementStride, float* pDst,
                                       int length, int count);
ZelmStatus ZELM_API zelmExtract_va_32f_L(const float* const* ppSrc, int srcOffset, int srcElementStride, float* pDst,
                                         int length, int count);
ZelmStatus ZELM_API zelmExtract_va_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, float* pDst,
                                         int length, int count);
ZelmStatus ZELM_API zelmExtract_va_64f(const double* pSrc, int srcObjectStride, int srcElementStride, double* pDst,
                                       int length, int count);
ZelmStatus ZELM_API zelmExtract_va_64f_L(const double* const* ppSrc, int srcOffset, int srcElementStride, double* pDst,
                                         int length, int count);
ZelmStatus ZELM_API zelmExtract_va_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride, double* pDst,
                                         int length, int count);

/* dst[n][r][c] = 1 where r equals c and +0 elsewhere. The matrices need not be square.
 *
 * Checks: null pointer, sizes, count, rowStride and elementStride, offset and, only if count is above 1,
 * objectStride. zelmLoadIdentity_ma_32f_P checks the offset before the count. */
ZelmStatus ZELM_API zelmLoadIdentity_ma_32f(float* pDst, int dstObjectStride, int dstRowStride, int dstElementStride,
                                            int width, int height, int count);
ZelmStatus ZELM_API zelmLoadIdentity_ma_32f_L(float* const* ppDst, int dstOffset, int dstRowStride,
                                              int dstElementStride, int width, int height, int count);
ZelmStatus ZELM_API zelmLoadIdentity_ma_32f_P(float* const* ppDst, int dstOffset, int dstObjectStride, int width,
                                              int height, int count);
ZelmStatus ZELM_API zelmLoadIdentity_ma_64f(double* pDst, int dstObjectStride, int dstRowStride, int dstElementStride,
                                            int width, int height, int count);
ZelmStatus ZELM_API zelmLoadIdentity_ma_64f_L(double* const* ppDst, int dstOffset, int dstRowStride,
                                              int dstElementStride, int width, int height, int count);
ZelmStatus ZELM_API zelmLoadIdentity_ma_64f_P(double* const* ppDst, int dstOffset, int dstObjectStride, int width,
                                              int height, int count);

/* dst[n][c][r] = src[n][r][c]. width and height are those of the source.
 *
 * In place, on square matrices of order 3 to 6. A contiguous call reads each matrix whole before it writes it, so
 * the destination may be the source (same addresses, same strides). A _P call moves the elements one at a time,
 * destination row after destination row, each read just before it is written: with the destination table equal to
 * the source table, the rows 0 1 2 / 3 4 5 / 6 7 8 become 0 3 6 / 3 4 7 / 6 7 8, so the lower triangle stays
 * and is mirrored into the upper one.
 *
 * Contiguous 32f calls on sizes other than square orders 3 to 6 may write the destination with stores that stream
 * past the cache, which changes no result. C is the size in bytes of the largest cache as the core library reports
 * it, and each product below is taken in 32-bit signed arithmetic, so that it wraps.
 *   m_32f              streams if the smaller of width and height is above 128, C is not 0 and 8 * width * height
 *                      is above C.
 *   ma_32f, ma_32f_L   stream every matrix if T = 8 * width * height * count is above 131072, C is not 0 and T is
 *                      above C - C / 4 (the quotient rounded toward zero); otherwise each matrix as m_32f would.
 * 64f calls, _P calls and calls that are not contiguous never stream. */
ZelmStatus ZELM_API zelmTranspose_m_32f(const float* pSrc, int srcRowStride, int srcElementStride, int width,
                                        int height, float* pDst, int dstRowStride, int dstElementStride);
ZelmStatus ZELM_API zelmTranspose_m_32f_P(const float* const* ppSrc, int srcOffset, int width, int height,
                                          float* const* ppDst, int dstOffset);
ZelmStatus ZELM_API zelmTranspose_m_64f(const double* pSrc, int srcRowStride, int srcElementStride, int width,
                                        int height, double* pDst, int dstRowStride, int dstElementStride);
ZelmStatus ZELM_API zelmTranspose_m_64f_P(const double* const* ppSrc, int srcOffset, int width, int height,
                                          double* const* ppDst, int dstOffset);
ZelmStatus ZELM_API zelmTranspose_ma_32f(const float* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                         int width, int height, float* pDst, int dstObjectStride, int dstRowStride,
                                         int dstElementStride, int count);
ZelmStatus ZELM_API zelmTranspose_ma_32f_L(const float* const* ppSrc, int srcOffset, int srcRowStride,
                                           int srcElementStride, int width, int height, float* const* ppDst,
                                           int dstOffset, int dstRowStride, int dstElementStride, int count);
ZelmStatus ZELM_API zelmTranspose_ma_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, int width,
                                           int height, float* const* ppDst, int dstOffset, int dstObjectStride,
                                           int count);
ZelmStatus ZELM_API zelmTranspose_ma_64f(const double* pSrc, int srcObjectStride, int srcRowStride,
                                         int srcElementStride, int width, int height, double* pDst, int dstObjectStride,
                                         int dstRowStride, int dstElementStride, int count);
ZelmStatus ZELM_API zelmTranspose_ma_64f_L(const double* const* ppSrc, int srcOffset, int srcRowStride,
                                           int srcElementStride, int width, int height, double* const* ppDst,
                                           int dstOffset, int dstRowStride, int dstElementStride, int count);
ZelmStatus ZELM_API zelmTranspose_ma_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride, int width,
                                           int height, double* const* ppDst, int dstOffset, int dstObjectStride,
                                           int count);

#ifdef __cplusplus
}
#endif

#endif
