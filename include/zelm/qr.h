/* QR decomposition by Householder reflections, and least squares with it.
 *
 * The compact form of A = Q R has the size of A. It holds R on and above the diagonal. Below the diagonal of column j
 * lies the vector v of the reflector H(j) = I - 2 v v' / v'v, without its leading 1, and Q = H(0) H(1) ... The last
 * column of a square matrix has no reflector.
 *
 * width must not exceed height: StatusSizeMismatch, which is checked last. pBuffer points to height elements that
 * overlap no operand. An array call that runs on a team gives each thread a buffer of its own and leaves pBuffer
 * alone; its work estimate is
 *   QRDecomp_ma        2 * width * height * count
 *   QRBackSubst_mva    width * height + (width + height) * count
 *   QRBackSubst_mava   (width * height + width + height) * count
 * and the threshold 2800 in the standard layout, 1800 in _L and _P. The last bits of a result may depend on the
 * shape, the layout and whether the call is contiguous, but never on the number of threads. */
#ifndef ZELM_QR_H
#define ZELM_QR_H

#include "base.h"

#ifdef __cplusplus
extern "C" {
#endif

/* dst = the compact form of src. dst may be src.
 *
 * StatusNearZeroDivisor: the sum of squares of column j from the diagonal down, as the reflections before it leave it,
 * is below the machine epsilon (2^-23 or 2^-52), that is, where that part is shorter than about 3.45e-4 (64f 1.49e-8),
 * however well conditioned the matrix: in 32f, three entries of 1e-4 fail, three of 2e-4 pass. A sum that is NaN or
 * infinite passes. dst then holds what the first j reflections make of src, with their vectors below the diagonal as in
 * the compact form. The last column of a square matrix is not tested.
 *
 * Sums of squares are not scaled, and one that overflows still gives StatusOk: in 32f, entries of 2e19 in a column of
 * three make one overflow, as do entries of 8e18 in a column of seven (64f 2e154, 8e153). Rounded to nearest or upward,
 * the sum is then infinite, and for finite entries its reflector, with a vector of zeros, only negates the nonzero
 * entries of row j from column j on, although a -0 may become +0: the column (2e19, 2e19, 2e19) gives r(0, 0) = -2e19,
 * not -3.46e19, and the rows (2e19, -1), (2e19, -0) give r(1, 1) = +0. An entry of that row above half the largest
 * finite value becomes an infinity of the other sign, and NaN fills the rest of its column if that column is a later
 * one (the rows (2e19, 2e38), (2e19, 1), (2e19, 2) give r(0, 1) = -inf over two NaNs), but rounded upward a positive
 * one becomes itself less the largest finite value, without NaN. An infinite entry from row j down gives NaN in its
 * column instead and, unless it is a(j, j), in the columns after it. The sums that reflect a later column can overflow
 * while every sum of squares is finite: the rows (1, 3e38), (1, 1e38), (0, 0) give r(0, 1) = -inf over two NaNs.
 *
 * Once k reflections are done, all of them or those before a failure, the first k entries of the buffer are 1 and
 * the others hold the stored entries of the last reflector. Without any, as at 1 by 1, it is left alone. */
ZelmStatus ZELM_API zelmQRDecomp_m_32f(const float* pSrc, int srcRowStride, int srcElementStride, float* pBuffer,
                                       float* pDst, int dstRowStride, int dstElementStride, int width, int height);
ZelmStatus ZELM_API zelmQRDecomp_m_32f_P(const float* const* ppSrc, int srcOffset, float* pBuffer, float* const* ppDst,
                                         int dstOffset, int width, int height);
ZelmStatus ZELM_API zelmQRDecomp_m_64f(const double* pSrc, int srcRowStride, int srcElementStride, double* pBuffer,
                                       double* pDst, int dstRowStride, int dstElementStride, int width, int height);
ZelmStatus ZELM_API zelmQRDecomp_m_64f_P(const double* const* ppSrc, int srcOffset, double* pBuffer,
                                         double* const* ppDst, int dstOffset, int width, int height);

/* The same for each matrix of an array. Each share of the array stops at its first failing matrix and leaves the
 * later ones of that share unwritten: on the caller's thread that is the whole array, while on threads later matrices
 * of other shares are done. A call that does not run on a team leaves the buffer as the last matrix decomposed leaves
 * it, which after a failure is the failing one. */
ZelmStatus ZELM_API zelmQRDecomp_ma_32f(const float* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                        float* pBuffer, float* pDst, int dstObjectStride, int dstRowStride,
                                        int dstElementStride, int width, int height, int count);
ZelmStatus ZELM_API zelmQRDecomp_ma_32f_L(const float* const* ppSrc, int srcOffset, int srcRowStride,
                                          int srcElementStride, float* pBuffer, float* const* ppDst, int dstOffset,
                                          int dstRowStride, int dstElementStride, int width, int height, int count);
ZelmStatus ZELM_API zelmQRDecomp_ma_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, float* pBuffer,
                                          float* const* ppDst, int dstOffset, int dstObjectStride, int width,
                                          int height, int count);
ZelmStatus ZELM_API zelmQRDecomp_ma_64f(const double* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                        double* pBuffer, double* pDst, int dstObjectStride, int dstRowStride,
                                        int dstElementStride, int width, int height, int count);
ZelmStatus ZELM_API zelmQRDecomp_ma_64f_L(const double* const* ppSrc, int srcOffset, int srcRowStride,
                                          int srcElementStride, double* pBuffer, double* const* ppDst, int dstOffset,
                                          int dstRowStride, int dstElementStride, int width, int height, int count);
ZelmStatus ZELM_API zelmQRDecomp_ma_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride,
                                          double* pBuffer, double* const* ppDst, int dstOffset, int dstObjectStride,
                                          int width, int height, int count);

/* x = the width elements that minimise |A x - b|, from the compact form of A and the height elements of b. x may be b.
 *
 * Only the argument checks can fail: a zero on the diagonal of R gives infinities or NaN with StatusOk.
 * Square orders 3 to 6 leave the buffer alone. At all other sizes it ends as Q'b, whose elements from width on are
 * the components of the residual along the last height - width columns of Q; an array call that does not run on a
 * team leaves there that of its last right-hand side. */
ZelmStatus ZELM_API zelmQRBackSubst_mv_32f(const float* pQR, int qrRowStride, int qrElementStride, float* pBuffer,
                                           const float* pB, int bElementStride, float* pX, int xElementStride,
                                           int width, int height);
ZelmStatus ZELM_API zelmQRBackSubst_mv_32f_P(const float* const* ppQR, int qrOffset, float* pBuffer,
                                             const float* const* ppB, int bOffset, float* const* ppX, int xOffset,
                                             int width, int height);
ZelmStatus ZELM_API zelmQRBackSubst_mv_64f(const double* pQR, int qrRowStride, int qrElementStride, double* pBuffer,
                                           const double* pB, int bElementStride, double* pX, int xElementStride,
                                           int width, int height);
ZelmStatus ZELM_API zelmQRBackSubst_mv_64f_P(const double* const* ppQR, int qrOffset, double* pBuffer,
                                             const double* const* ppB, int bOffset, double* const* ppX, int xOffset,
                                             int width, int height);

/* The same for one matrix and each right-hand side of an array. */
ZelmStatus ZELM_API zelmQRBackSubst_mva_32f(const float* pQR, int qrRowStride, int qrElementStride, float* pBuffer,
                                            const float* pB, int bObjectStride, int bElementStride, float* pX,
                                            int xObjectStride, int xElementStride, int width, int height, int count);
ZelmStatus ZELM_API zelmQRBackSubst_mva_32f_L(const float* pQR, int qrRowStride, int qrElementStride, float* pBuffer,
                                              const float* const* ppB, int bOffset, int bElementStride,
                                              float* const* ppX, int xOffset, int xElementStride, int width, int height,
                                              int count);
ZelmStatus ZELM_API zelmQRBackSubst_mva_32f_P(const float* const* ppQR, int qrOffset, float* pBuffer,
                                              const float* const* ppB, int bOffset, int bObjectStride,
                                              float* const* ppX, int xOffset, int xObjectStride, int width, int height,
                                              int count);
ZelmStatus ZELM_API zelmQRBackSubst_mva_64f(const double* pQR, int qrRowStride, int qrElementStride, double* pBuffer,
                                            const double* pB, int bObjectStride, int bElementStride, double* pX,
                                            int xObjectStride, int xElementStride, int width, int height, int count);
ZelmStatus ZELM_API zelmQRBackSubst_mva_64f_L(const double* pQR, int qrRowStride, int qrElementStride, double* pBuffer,
                                              const double* const* ppB, int bOffset, int bElementStride,
                                              double* const* ppX, int xOffset, int xElementStride, int width,
                                              int height, int count);
ZelmStatus ZELM_API zelmQRBackSubst_mva_64f_P(const double* const* ppQR, int qrOffset, double* pBuffer,
                                              const double* const* ppB, int bOffset, int bObjectStride,
                                              double* const* ppX, int xOffset, int xObjectStride, int width, int height,
                                              int count);

/* The same for matrix n and right-hand side n of two arrays. */
ZelmStatus ZELM_API zelmQRBackSubst_mava_32f(const float* pQR, int qrObjectStride, int qrRowStride, int qrElementStride,
                                             float* pBuffer, const float* pB, int bObjectStride, int bElementStride,
                                             float* pX, int xObjectStride, int xElementStride, int width, int height,
                                             int count);
ZelmStatus ZELM_API zelmQRBackSubst_mava_32f_L(const float* const* ppQR, int qrOffset, int qrRowStride,
                                               int qrElementStride, float* pBuffer, const float* const* ppB,
                                               int bOffset, int bElementStride, float* const* ppX, int xOffset,
                                               int xElementStride, int width, int height, int count);
ZelmStatus ZELM_API zelmQRBackSubst_mava_32f_P(const float* const* ppQR, int qrOffset, int qrObjectStride,
                                               float* pBuffer, const float* const* ppB, int bOffset, int bObjectStride,
                                               float* const* ppX, int xOffset, int xObjectStride, int width, int height,
                                               int count);
ZelmStatus ZELM_API zelmQRBackSubst_mava_64f(const double* pQR, int qrObjectStride, int qrRowStride,
                                             int qrElementStride, double* pBuffer, const double* pB, int bObjectStride,
                                             int bElementStride, double* pX, int xObjectStride, int xElementStride,
                                             int width, int height, int count);
ZelmStatus ZELM_API zelmQRBackSubst_mava_64f_L(const double* const* ppQR, int qrOffset, int qrRowStride,
                                               int qrElementStride, double* pBuffer, const double* const* ppB,
                                               int bOffset, int bElementStride, double* const* ppX, int xOffset,
                                               int xElementStride, int width, int height, int count);
ZelmStatus ZELM_API zelmQRBackSubst_mava_64f_P(const double* const* ppQR, int qrOffset, int qrObjectStride,
                                               double* pBuffer, const double* const* ppB, int bOffset,
                                               int bObjectStride, double* const* ppX, int xOffset, int xObjectStride,
                                               int width, int height, int count);

#ifdef __cplusplus
}
#endif

#endif
