/* One number from a matrix: its trace, its Frobenius norm or its determinant.
 *
 * Only the argument checks can fail. The array forms write count results back to back. The order of the additions,
 * and with it the last bits of a result, can depend on the layout, the strides, the alignment, and on a matrix's
 * place in the array or in a thread's share of it. Whether an array call runs on threads depends on these work
 * estimates, each against the threshold 20000, or 40000 for contiguous 32f _L calls:
 *   Trace, Det   order * count
 *   FrobNorm     width * height * count */
#ifndef ZELM_MATRIX_PROPERTIES_H
#define ZELM_MATRIX_PROPERTIES_H

#include "base.h"

#ifdef __cplusplus
extern "C" {
#endif

/* *pDst = the sum of the diagonal. Nothing else is read, not even the other entries of a pointer table. */
ZelmStatus ZELM_API zelmTrace_m_32f(const float* pSrc, int srcRowStride, int srcElementStride, int order, float* pDst);
ZelmStatus ZELM_API zelmTrace_m_32f_P(const float* const* ppSrc, int srcOffset, int order, float* pDst);
ZelmStatus ZELM_API zelmTrace_m_64f(const double* pSrc, int srcRowStride, int srcElementStride, int order,
                                    double* pDst);
ZelmStatus ZELM_API zelmTrace_m_64f_P(const double* const* ppSrc, int srcOffset, int order, double* pDst);

/* pDst[n] = the trace of src[n] */
ZelmStatus ZELM_API zelmTrace_ma_32f(const float* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                     int order, float* pDst, int count);
ZelmStatus ZELM_API zelmTrace_ma_32f_L(const float* const* ppSrc, int srcOffset, int srcRowStride, int srcElementStride,
                                       int order, float* pDst, int count);
ZelmStatus ZELM_API zelmTrace_ma_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, int order,
                                       float* pDst, int count);
ZelmStatus ZELM_API zelmTrace_ma_64f(const double* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                     int order, double* pDst, int count);
ZelmStatus ZELM_API zelmTrace_ma_64f_L(const double* const* ppSrc, int srcOffset, int srcRowStride,
                                       int srcElementStride, int order, double* pDst, int count);
ZelmStatus ZELM_API zelmTrace_ma_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride, int order,
                                       double* pDst, int count);

/* *pDst = the square root of the sum of the squares of all elements, each square formed in the element type. There
 * is no scaling. Rounded to nearest, with neither flush to zero nor denormals as zero, a sum of squares that overflows
 * gives infinity, as an element of 1.85e19 does in 32f (1.35e154 in 64f), and a square below the smallest normal number
 * keeps only part of its bits, so that the norm of [1e-20] is 9.999973e-21 in 32f, and the square of an element of at
 * most 2^-75 in 32f, or below 2^-537.5 in 64f, is zero. Rounded toward zero or downward, an overflowing sum is the
 * largest finite value instead, and under flush to zero or denormals as zero every square below the smallest normal
 * number counts as zero. */
ZelmStatus ZELM_API zelmFrobNorm_m_32f(const float* pSrc, int srcRowStride, int srcElementStride, int width, int height,
                                       float* pDst);
ZelmStatus ZELM_API zelmFrobNorm_m_32f_P(const float* const* ppSrc, int srcOffset, int width, int height, float* pDst);
ZelmStatus ZELM_API zelmFrobNorm_m_64f(const double* pSrc, int srcRowStride, int srcElementStride, int width,
                                       int height, double* pDst);
ZelmStatus ZELM_API zelmFrobNorm_m_64f_P(const double* const* ppSrc, int srcOffset, int width, int height,
                                         double* pDst);

/* pDst[n] = the Frobenius norm of src[n] */
ZelmStatus ZELM_API zelmFrobNorm_ma_32f(const float* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                        int width, int height, float* pDst, int count);
ZelmStatus ZELM_API zelmFrobNorm_ma_32f_L(const float* const* ppSrc, int srcOffset, int srcRowStride,
                                          int srcElementStride, int width, int height, float* pDst, int count);
ZelmStatus ZELM_API zelmFrobNorm_ma_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, int width,
                                          int height, float* pDst, int count);
ZelmStatus ZELM_API zelmFrobNorm_ma_64f(const double* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                        int width, int height, double* pDst, int count);
ZelmStatus ZELM_API zelmFrobNorm_ma_64f_L(const double* const* ppSrc, int srcOffset, int srcRowStride,
                                          int srcElementStride, int width, int height, double* pDst, int count);
ZelmStatus ZELM_API zelmFrobNorm_ma_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride, int width,
                                          int height, double* pDst, int count);

/* *pDst = the determinant. A singular matrix is no error.
 *
 * Orders 3 to 6 expand in minors. Contiguous 32f calls there compute in double and round the result to 32f, except
 * zelmDet_ma_32f at order 3, and at order 4 when every row starts at a multiple of 16 bytes, but for the last matrix of
 * a share of odd length. At order 3 that is their only rounding to 32f, so the rows (1e20, 1e20, 0), (1e20, 1e20, 0),
 * (0, 0, 1) give 0 in double and NaN in 32f. At orders 4 to 6 they also hold some minors of the last rows in 32f, which
 * loses bits, and a minor that overflows 32f spoils the result: the rows (0, 0, 1e-20, 0), (0, 0, 0, 1e-20),
 * (1e20, 0, 0, 0), (0, 1e20, 0, 0) give NaN there, 1 in 64f and zelmDet_ma_32f's aligned pairs, 0.999995 strided or _P.
 *
 * The other orders eliminate with partial pivoting, and give +0 if a pivot is below the smallest normal number
 * times 2 * order^3, rounded to nearest in the element type, or if the last pivot is not above that or is a NaN. A
 * NaN anywhere reaches the last pivot, so that a matrix that holds one gives +0.
 *
 * pBuffer holds order * order elements and then order ints. It must not be null, although orders 3 to 6 leave it
 * alone, and must not overlap the other operands. At the other orders the elimination works in it, except in an array
 * call that runs on a team: that gives each thread a buffer of its own and leaves pBuffer alone. So zelmDet_ma_64f of
 * order 7 and count 5000 writes it when the core library offers one thread, and not when it offers four. */
ZelmStatus ZELM_API zelmDet_m_32f(const float* pSrc, int srcRowStride, int srcElementStride, int order, float* pBuffer,
                                  float* pDst);
ZelmStatus ZELM_API zelmDet_m_32f_P(const float* const* ppSrc, int srcOffset, int order, float* pBuffer, float* pDst);
ZelmStatus ZELM_API zelmDet_m_64f(const double* pSrc, int srcRowStride, int srcElementStride, int order,
                                  double* pBuffer, double* pDst);
ZelmStatus ZELM_API zelmDet_m_64f_P(const double* const* ppSrc, int srcOffset, int order, double* pBuffer,
                                    double* pDst);

/* pDst[n] = the determinant of src[n]. One buffer of the same size serves the whole array. */
ZelmStatus ZELM_API zelmDet_ma_32f(const float* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                   int order, float* pBuffer, float* pDst, int count);
ZelmStatus ZELM_API zelmDet_ma_32f_L(const float* const* ppSrc, int srcOffset, int srcRowStride, int srcElementStride,
                                     int order, float* pBuffer, float* pDst, int count);
ZelmStatus ZELM_API zelmDet_ma_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, int order,
                                     float* pBuffer, float* pDst, int count);
ZelmStatus ZELM_API zelmDet_ma_64f(const double* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                   int order, double* pBuffer, double* pDst, int count);
ZelmStatus ZELM_API zelmDet_ma_64f_L(const double* const* ppSrc, int srcOffset, int srcRowStride, int srcElementStride,
                                     int order, double* pBuffer, double* pDst, int count);
ZelmStatus ZELM_API zelmDet_ma_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride, int order,
                                     double* pBuffer, double* pDst, int count);

#ifdef __cplusplus
}
#endif

#endif
