/* Vector algebra: dot and cross products, Euclidean norms, linear combinations, Saxpy and Gaxpy.
 *
 * Every product and sum is rounded to the element type. CrossProduct, LComb and Saxpy give the same bits in every
 * layout, but for the payload where two NaNs meet (base.h). DotProduct, L2Norm and Gaxpy add their terms in fixed
 * orders that depend on the export, the sizes and whether the call is contiguous. In contiguous calls of DotProduct
 * and L2Norm the order may also depend on addresses modulo 16. At one length each, three contiguous 32f array
 * exports sum whole groups of four vectors, counted from the first of each thread's share, in one order and the
 * vectors after the last group in another, so their bits depend on whether the call runs on threads, and on how many:
 *   DotProduct_vava_32f  length 3, in a share of five vectors or more whose first vectors and first result lie on
 *                        multiples of 16 bytes, with both objectStrides multiples of 16; work estimate
 *                        2 x len x count, threshold 40000 (20000 in calls that are not contiguous)
 *   L2Norm_va_32f(_L)    length 5; work estimate len x count, threshold 20000
 * The other array exports may run on threads too, which changes only the exception flags that reach the caller
 * (base.h), so their work estimates are left out.
 *
 * "dst may be a source" means the same addresses and strides.
 * Only the argument checks can fail. */
#ifndef ZELM_VECTOR_ALGEBRA_H
#define ZELM_VECTOR_ALGEBRA_H

#include "base.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Dot products. dst is one number, or a dense array of count numbers, and must not overlap a source. If all products
 * are -0, the result is -0 at lengths 3 to 6 and +0 at all others, unless rounding toward -infinity. */

/* *dst = sum of src1[k] * src2[k] */
ZelmStatus ZELM_API zelmDotProduct_vv_32f(const float* src1, int src1ElementStride, const float* src2,
                                          int src2ElementStride, float* dst, int len);
ZelmStatus ZELM_API zelmDotProduct_vv_32f_P(const float* const* src1, int src1Offset, const float* const* src2,
                                            int src2Offset, float* dst, int len);
ZelmStatus ZELM_API zelmDotProduct_vv_64f(const double* src1, int src1ElementStride, const double* src2,
                                          int src2ElementStride, double* dst, int len);
ZelmStatus ZELM_API zelmDotProduct_vv_64f_P(const double* const* src1, int src1Offset, const double* const* src2,
                                            int src2Offset, double* dst, int len);

/* dst[n] = sum of src1[n][k] * src2[k] */
ZelmStatus ZELM_API zelmDotProduct_vav_32f(const float* src1, int src1ObjectStride, int src1ElementStride,
                                           const float* src2, int src2ElementStride, float* dst, int len, int count);
ZelmStatus ZELM_API zelmDotProduct_vav_32f_L(const float* const* src1, int src1Offset, int src1ElementStride,
                                             const float* src2, int src2ElementStride, float* dst, int len, int count);
ZelmStatus ZELM_API zelmDotProduct_vav_32f_P(const float* const* src1, int src1Offset, int src1ObjectStride,
                                             const float* const* src2, int src2Offset, float* dst, int len, int count);
ZelmStatus ZELM_API zelmDotProduct_vav_64f(const double* src1, int src1ObjectStride, int src1ElementStride,
                                           const double* src2, int src2ElementStride, double* dst, int len, int count);
ZelmStatus ZELM_API zelmDotProduct_vav_64f_L(const double* const* src1, int src1Offset, int src1ElementStride,
                                             const double* src2, int src2ElementStride, double* dst, int len,
                                             int count);
ZelmStatus ZELM_API zelmDotProduct_vav_64f_P(const double* const* src1, int src1Offset, int src1ObjectStride,
                                             const double* const* src2, int src2Offset, double* dst, int len,
                                             int count);

/* dst[n] = sum of src1[n][k] * src2[n][k] */
ZelmStatus ZELM_API zelmDotProduct_vava_32f(const float* src1, int src1ObjectStride, int src1ElementStride,
                                            const float* src2, int src2ObjectStride, int src2ElementStride, float* dst,
                                            int len, int count);
ZelmStatus ZELM_API zelmDotProduct_vava_32f_L(const float* const* src1, int src1Offset, int src1ElementStride,
                                              const float* const* src2, int src2Offset, int src2ElementStride,
                                              float* dst, int len, int count);
ZelmStatus ZELM_API zelmDotProduct_vava_32f_P(const float* const* src1, int src1Offset, int src1ObjectStride,
                                              const float* const* src2, int src2Offset, int src2ObjectStride,
                                              float* dst, int len, int count);
ZelmStatus ZELM_API zelmDotProduct_vava_64f(const double* src1, int src1ObjectStride, int src1ElementStride,
                                            const double* src2, int src2ObjectStride, int src2ElementStride,
                                            double* dst, int len, int count);
ZelmStatus ZELM_API zelmDotProduct_vava_64f_L(const double* const* src1, int src1Offset, int src1ElementStride,
                                              const double* const* src2, int src2Offset, int src2ElementStride,
                                              double* dst, int len, int count);
ZelmStatus ZELM_API zelmDotProduct_vava_64f_P(const double* const* src1, int src1Offset, int src1ObjectStride,
                                              const double* const* src2, int src2Offset, int src2ObjectStride,
                                              double* dst, int len, int count);

/* Euclidean norms, with dst as in the dot products. The squares are not scaled. Rounding to nearest, the norm is
 * infinite once their sum overflows, from a norm of about 1.8e19 in 32f (1.3e154 in 64f); an element below about
 * 1.1e-19 (1.5e-154) has a subnormal square, which can lose bits; and an element of at most 2^-75, about 2.6e-23,
 * in 32f (below 2^-537.5, about 1.57e-162, in 64f) has a square of 0 and adds nothing: the 32f norm of (1e20) is
 * infinite and that of (1e-30) is 0. Rounding toward 0 or -infinity, a sum that overflows is the largest finite
 * number instead, so the norm of (1e20) is about 1.8e19 in 32f, and an element below 2^-74.5, about 3.7e-23, in 32f
 * (below 2^-537, about 2.2e-162, in 64f) has a square of 0. Rounding upward, the norm is infinite once the sum
 * overflows, as to nearest, but only an element of 0 has a square of 0: the 32f norm of (1e-30) is about 3.7e-23. */

/* *dst = sqrt(sum of src[k] * src[k]) */
ZelmStatus ZELM_API zelmL2Norm_v_32f(const float* src, int srcElementStride, float* dst, int len);
ZelmStatus ZELM_API zelmL2Norm_v_32f_P(const float* const* src, int srcOffset, float* dst, int len);
ZelmStatus ZELM_API zelmL2Norm_v_64f(const double* src, int srcElementStride, double* dst, int len);
ZelmStatus ZELM_API zelmL2Norm_v_64f_P(const double* const* src, int srcOffset, double* dst, int len);

/* dst[n] = sqrt(sum of src[n][k] * src[n][k]) */
ZelmStatus ZELM_API zelmL2Norm_va_32f(const float* src, int srcObjectStride, int srcElementStride, float* dst, int len,
                                      int count);
ZelmStatus ZELM_API zelmL2Norm_va_32f_L(const float* const* src, int srcOffset, int srcElementStride, float* dst,
                                        int len, int count);
ZelmStatus ZELM_API zelmL2Norm_va_32f_P(const float* const* src, int srcOffset, int srcObjectStride, float* dst,
                                        int len, int count);
ZelmStatus ZELM_API zelmL2Norm_va_64f(const double* src, int srcObjectStride, int srcElementStride, double* dst,
                                      int len, int count);
ZelmStatus ZELM_API zelmL2Norm_va_64f_L(const double* const* src, int srcOffset, int srcElementStride, double* dst,
                                        int len, int count);
ZelmStatus ZELM_API zelmL2Norm_va_64f_P(const double* const* src, int srcOffset, int srcObjectStride, double* dst,
                                        int len, int count);

/* Cross products of vectors of three elements. dst may be a source, unless that is a single vector beside an array. */

/* dst = src1 x src2 */
ZelmStatus ZELM_API zelmCrossProduct_vv_32f(const float* src1, int src1ElementStride, const float* src2,
                                            int src2ElementStride, float* dst, int dstElementStride);
ZelmStatus ZELM_API zelmCrossProduct_vv_32f_P(const float* const* src1, int src1Offset, const float* const* src2,
                                              int src2Offset, float* const* dst, int dstOffset);
ZelmStatus ZELM_API zelmCrossProduct_vv_64f(const double* src1, int src1ElementStride, const double* src2,
                                            int src2ElementStride, double* dst, int dstElementStride);
ZelmStatus ZELM_API zelmCrossProduct_vv_64f_P(const double* const* src1, int src1Offset, const double* const* src2,
                                              int src2Offset, double* const* dst, int dstOffset);

/* dst[n] = src1[n] x src2
 * The count is checked late: after the strides, and in _L after the offsets too. */
ZelmStatus ZELM_API zelmCrossProduct_vav_32f(const float* src1, int src1ObjectStride, int src1ElementStride,
                                             const float* src2, int src2ElementStride, float* dst, int dstObjectStride,
                                             int dstElementStride, int count);
ZelmStatus ZELM_API zelmCrossProduct_vav_32f_L(const float* const* src1, int src1Offset, int src1ElementStride,
                                               const float* src2, int src2ElementStride, float* const* dst,
                                               int dstOffset, int dstElementStride, int count);
ZelmStatus ZELM_API zelmCrossProduct_vav_32f_P(const float* const* src1, int src1Offset, int src1ObjectStride,
                                               const float* const* src2, int src2Offset, float* const* dst,
                                               int dstOffset, int dstObjectStride, int count);
ZelmStatus ZELM_API zelmCrossProduct_vav_64f(const double* src1, int src1ObjectStride, int src1ElementStride,
                                             const double* src2, int src2ElementStride, double* dst,
                                             int dstObjectStride, int dstElementStride, int count);
ZelmStatus ZELM_API zelmCrossProduct_vav_64f_L(const double* const* src1, int src1Offset, int src1ElementStride,
                                               const double* src2, int src2ElementStride, double* const* dst,
                                               int dstOffset, int dstElementStride, int count);
ZelmStatus ZELM_API zelmCrossProduct_vav_64f_P(const double* const* src1, int src1Offset, int src1ObjectStride,
                                               const double* const* src2, int src2Offset, double* const* dst,
                                               int dstOffset, int dstObjectStride, int count);

/* dst[n] = src1 x src2[n]
 * zelmCrossProduct_vva_64f_P never uses threads. */
ZelmStatus ZELM_API zelmCrossProduct_vva_32f(const float* src1, int src1ElementStride, const float* src2,
                                             int src2ObjectStride, int src2ElementStride, float* dst,
                                             int dstObjectStride, int dstElementStride, int count);
ZelmStatus ZELM_API zelmCrossProduct_vva_32f_L(const float* src1, int src1ElementStride, const float* const* src2,
                                               int src2Offset, int src2ElementStride, float* const* dst, int dstOffset,
                                               int dstElementStride, int count);
ZelmStatus ZELM_API zelmCrossProduct_vva_32f_P(const float* const* src1, int src1Offset, const float* const* src2,
                                               int src2Offset, int src2ObjectStride, float* const* dst, int dstOffset,
                                               int dstObjectStride, int count);
ZelmStatus ZELM_API zelmCrossProduct_vva_64f(const double* src1, int src1ElementStride, const double* src2,
                                             int src2ObjectStride, int src2ElementStride, double* dst,
                                             int dstObjectStride, int dstElementStride, int count);
ZelmStatus ZELM_API zelmCrossProduct_vva_64f_L(const double* src1, int src1ElementStride, const double* const* src2,
                                               int src2Offset, int src2ElementStride, double* const* dst, int dstOffset,
                                               int dstElementStride, int count);
ZelmStatus ZELM_API zelmCrossProduct_vva_64f_P(const double* const* src1, int src1Offset, const double* const* src2,
                                               int src2Offset, int src2ObjectStride, double* const* dst, int dstOffset,
                                               int dstObjectStride, int count);

/* dst[n] = src1[n] x src2[n] */
ZelmStatus ZELM_API zelmCrossProduct_vava_32f(const float* src1, int src1ObjectStride, int src1ElementStride,
                                              const float* src2, int src2ObjectStride, int src2ElementStride,
                                              float* dst, int dstObjectStride, int dstElementStride, int count);
ZelmStatus ZELM_API zelmCrossProduct_vava_32f_L(const float* const* src1, int src1Offset, int src1ElementStride,
                                                const float* const* src2, int src2Offset, int src2ElementStride,
                                                float* const* dst, int dstOffset, int dstElementStride, int count);
ZelmStatus ZELM_API zelmCrossProduct_vava_32f_P(const float* const* src1, int src1Offset, int src1ObjectStride,
                                                const float* const* src2, int src2Offset, int src2ObjectStride,
                                                float* const* dst, int dstOffset, int dstObjectStride, int count);
ZelmStatus ZELM_API zelmCrossProduct_vava_64f(const double* src1, int src1ObjectStride, int src1ElementStride,
                                              const double* src2, int src2ObjectStride, int src2ElementStride,
                                              double* dst, int dstObjectStride, int dstElementStride, int count);
ZelmStatus ZELM_API zelmCrossProduct_vava_64f_L(const double* const* src1, int src1Offset, int src1ElementStride,
                                                const double* const* src2, int src2Offset, int src2ElementStride,
                                                double* const* dst, int dstOffset, int dstElementStride, int count);
ZelmStatus ZELM_API zelmCrossProduct_vava_64f_P(const double* const* src1, int src1Offset, int src1ObjectStride,
                                                const double* const* src2, int src2Offset, int src2ObjectStride,
                                                double* const* dst, int dstOffset, int dstObjectStride, int count);

/* Scaled sums. A scale of 0 still multiplies, so it turns an infinite element into NaN. dst may be a source, unless
 * that is a single vector beside an array. */

/* dst[k] = scale1 * src1[k] + scale2 * src2[k] */
ZelmStatus ZELM_API zelmLComb_vv_32f(const float* src1, int src1ElementStride, float scale1, const float* src2,
                                     int src2ElementStride, float scale2, float* dst, int dstElementStride, int len);
ZelmStatus ZELM_API zelmLComb_vv_32f_P(const float* const* src1, int src1Offset, float scale1, const float* const* src2,
                                       int src2Offset, float scale2, float* const* dst, int dstOffset, int len);
ZelmStatus ZELM_API zelmLComb_vv_64f(const double* src1, int src1ElementStride, double scale1, const double* src2,
                                     int src2ElementStride, double scale2, double* dst, int dstElementStride, int len);
ZelmStatus ZELM_API zelmLComb_vv_64f_P(const double* const* src1, int src1Offset, double scale1,
                                       const double* const* src2, int src2Offset, double scale2, double* const* dst,
                                       int dstOffset, int len);

/* dst[n][k] = scale1 * src1[n][k] + scale2 * src2[k] */
ZelmStatus ZELM_API zelmLComb_vav_32f(const float* src1, int src1ObjectStride, int src1ElementStride, float scale1,
                                      const float* src2, int src2ElementStride, float scale2, float* dst,
                                      int dstObjectStride, int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmLComb_vav_32f_L(const float* const* src1, int src1Offset, int src1ElementStride, float scale1,
                                        const float* src2, int src2ElementStride, float scale2, float* const* dst,
                                        int dstOffset, int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmLComb_vav_32f_P(const float* const* src1, int src1Offset, int src1ObjectStride, float scale1,
                                        const float* const* src2, int src2Offset, float scale2, float* const* dst,
                                        int dstOffset, int dstObjectStride, int len, int count);
ZelmStatus ZELM_API zelmLComb_vav_64f(const double* src1, int src1ObjectStride, int src1ElementStride, double scale1,
                                      const double* src2, int src2ElementStride, double scale2, double* dst,
                                      int dstObjectStride, int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmLComb_vav_64f_L(const double* const* src1, int src1Offset, int src1ElementStride, double scale1,
                                        const double* src2, int src2ElementStride, double scale2, double* const* dst,
                                        int dstOffset, int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmLComb_vav_64f_P(const double* const* src1, int src1Offset, int src1ObjectStride, double scale1,
                                        const double* const* src2, int src2Offset, double scale2, double* const* dst,
                                        int dstOffset, int dstObjectStride, int len, int count);

/* dst[n][k] = scale1 * src1[n][k] + scale2 * src2[n][k] */
ZelmStatus ZELM_API zelmLComb_vava_32f(const float* src1, int src1ObjectStride, int src1ElementStride, float scale1,
                                       const float* src2, int src2ObjectStride, int src2ElementStride, float scale2,
                                       float* dst, int dstObjectStride, int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmLComb_vava_32f_L(const float* const* src1, int src1Offset, int src1ElementStride, float scale1,
                                         const float* const* src2, int src2Offset, int src2ElementStride, float scale2,
                                         float* const* dst, int dstOffset, int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmLComb_vava_32f_P(const float* const* src1, int src1Offset, int src1ObjectStride, float scale1,
                                         const float* const* src2, int src2Offset, int src2ObjectStride, float scale2,
                                         float* const* dst, int dstOffset, int dstObjectStride, int len, int count);
ZelmStatus ZELM_API zelmLComb_vava_64f(const double* src1, int src1ObjectStride, int src1ElementStride, double scale1,
                                       const double* src2, int src2ObjectStride, int src2ElementStride, double scale2,
                                       double* dst, int dstObjectStride, int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmLComb_vava_64f_L(const double* const* src1, int src1Offset, int src1ElementStride,
                                         double scale1, const double* const* src2, int src2Offset,
                                         int src2ElementStride, double scale2, double* const* dst, int dstOffset,
                                         int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmLComb_vava_64f_P(const double* const* src1, int src1Offset, int src1ObjectStride, double scale1,
                                         const double* const* src2, int src2Offset, int src2ObjectStride, double scale2,
                                         double* const* dst, int dstOffset, int dstObjectStride, int len, int count);

/* dst[k] = src1[k] * scale + src2[k] */
ZelmStatus ZELM_API zelmSaxpy_vv_32f(const float* src1, int src1ElementStride, float scale, const float* src2,
                                     int src2ElementStride, float* dst, int dstElementStride, int len);
ZelmStatus ZELM_API zelmSaxpy_vv_32f_P(const float* const* src1, int src1Offset, float scale, const float* const* src2,
                                       int src2Offset, float* const* dst, int dstOffset, int len);
ZelmStatus ZELM_API zelmSaxpy_vv_64f(const double* src1, int src1ElementStride, double scale, const double* src2,
                                     int src2ElementStride, double* dst, int dstElementStride, int len);
ZelmStatus ZELM_API zelmSaxpy_vv_64f_P(const double* const* src1, int src1Offset, double scale,
                                       const double* const* src2, int src2Offset, double* const* dst, int dstOffset,
                                       int len);

/* dst[n][k] = src1[n][k] * scale + src2[k] */
ZelmStatus ZELM_API zelmSaxpy_vav_32f(const float* src1, int src1ObjectStride, int src1ElementStride, float scale,
                                      const float* src2, int src2ElementStride, float* dst, int dstObjectStride,
                                      int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmSaxpy_vav_32f_L(const float* const* src1, int src1Offset, int src1ElementStride, float scale,
                                        const float* src2, int src2ElementStride, float* const* dst, int dstOffset,
                                        int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmSaxpy_vav_32f_P(const float* const* src1, int src1Offset, int src1ObjectStride, float scale,
                                        const float* const* src2, int src2Offset, float* const* dst, int dstOffset,
                                        int dstObjectStride, int len, int count);
ZelmStatus ZELM_API zelmSaxpy_vav_64f(const double* src1, int src1ObjectStride, int src1ElementStride, double scale,
                                      const double* src2, int src2ElementStride, double* dst, int dstObjectStride,
                                      int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmSaxpy_vav_64f_L(const double* const* src1, int src1Offset, int src1ElementStride, double scale,
                                        const double* src2, int src2ElementStride, double* const* dst, int dstOffset,
                                        int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmSaxpy_vav_64f_P(const double* const* src1, int src1Offset, int src1ObjectStride, double scale,
                                        const double* const* src2, int src2Offset, double* const* dst, int dstOffset,
                                        int dstObjectStride, int len, int count);

/* dst[n][k] = src1[k] * scale + src2[n][k] */
ZelmStatus ZELM_API zelmSaxpy_vva_32f(const float* src1, int src1ElementStride, float scale, const float* src2,
                                      int src2ObjectStride, int src2ElementStride, float* dst, int dstObjectStride,
                                      int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmSaxpy_vva_32f_L(const float* src1, int src1ElementStride, float scale, const float* const* src2,
                                        int src2Offset, int src2ElementStride, float* const* dst, int dstOffset,
                                        int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmSaxpy_vva_32f_P(const float* const* src1, int src1Offset, float scale, const float* const* src2,
                                        int src2Offset, int src2ObjectStride, float* const* dst, int dstOffset,
                                        int dstObjectStride, int len, int count);
ZelmStatus ZELM_API zelmSaxpy_vva_64f(const double* src1, int src1ElementStride, double scale, const double* src2,
                                      int src2ObjectStride, int src2ElementStride, double* dst, int dstObjectStride,
                                      int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmSaxpy_vva_64f_L(const double* src1, int src1ElementStride, double scale,
                                        const double* const* src2, int src2Offset, int src2ElementStride,
                                        double* const* dst, int dstOffset, int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmSaxpy_vva_64f_P(const double* const* src1, int src1Offset, double scale,
                                        const double* const* src2, int src2Offset, int src2ObjectStride,
                                        double* const* dst, int dstOffset, int dstObjectStride, int len, int count);

/* dst[n][k] = src1[n][k] * scale + src2[n][k] */
ZelmStatus ZELM_API zelmSaxpy_vava_32f(const float* src1, int src1ObjectStride, int src1ElementStride, float scale,
                                       const float* src2, int src2ObjectStride, int src2ElementStride, float* dst,
                                       int dstObjectStride, int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmSaxpy_vava_32f_L(const float* const* src1, int src1Offset, int src1ElementStride, float scale,
                                         const float* const* src2, int src2Offset, int src2ElementStride,
                                         float* const* dst, int dstOffset, int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmSaxpy_vava_32f_P(const float* const* src1, int src1Offset, int src1ObjectStride, float scale,
                                         const float* const* src2, int src2Offset, int src2ObjectStride,
                                         float* const* dst, int dstOffset, int dstObjectStride, int len, int count);
ZelmStatus ZELM_API zelmSaxpy_vava_64f(const double* src1, int src1ObjectStride, int src1ElementStride, double scale,
                                       const double* src2, int src2ObjectStride, int src2ElementStride, double* dst,
                                       int dstObjectStride, int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmSaxpy_vava_64f_L(const double* const* src1, int src1Offset, int src1ElementStride, double scale,
                                         const double* const* src2, int src2Offset, int src2ElementStride,
                                         double* const* dst, int dstOffset, int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmSaxpy_vava_64f_P(const double* const* src1, int src1Offset, int src1ObjectStride, double scale,
                                         const double* const* src2, int src2Offset, int src2ObjectStride,
                                         double* const* dst, int dstOffset, int dstObjectStride, int len, int count);

/* A matrix times a vector, plus a vector. src2Len must be src1Width and src3Len must be src1Height, which is also the
 * length of dst; otherwise the status is StatusSizeMismatch. dst may be src3 at every size and src2 at square orders
 * 3 to 6, unless that source is a single vector beside an array. The bits do not depend on addresses or threads. */

/* dst = src1 * src2 + src3 */
ZelmStatus ZELM_API zelmGaxpy_mv_32f(const float* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                     int src1Height, const float* src2, int src2ElementStride, int src2Len,
                                     const float* src3, int src3ElementStride, int src3Len, float* dst,
                                     int dstElementStride);
ZelmStatus ZELM_API zelmGaxpy_mv_32f_P(const float* const* src1, int src1Offset, int src1Width, int src1Height,
                                       const float* const* src2, int src2Offset, int src2Len, const float* const* src3,
                                       int src3Offset, int src3Len, float* const* dst, int dstOffset);
ZelmStatus ZELM_API zelmGaxpy_mv_64f(const double* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                     int src1Height, const double* src2, int src2ElementStride, int src2Len,
                                     const double* src3, int src3ElementStride, int src3Len, double* dst,
                                     int dstElementStride);
ZelmStatus ZELM_API zelmGaxpy_mv_64f_P(const double* const* src1, int src1Offset, int src1Width, int src1Height,
                                       const double* const* src2, int src2Offset, int src2Len,
                                       const double* const* src3, int src3Offset, int src3Len, double* const* dst,
                                       int dstOffset);

/* dst[n] = src1 * src2[n] + src3[n] */
ZelmStatus ZELM_API zelmGaxpy_mva_32f(const float* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                      int src1Height, const float* src2, int src2ObjectStride, int src2ElementStride,
                                      int src2Len, const float* src3, int src3ObjectStride, int src3ElementStride,
                                      int src3Len, float* dst, int dstObjectStride, int dstElementStride, int count);
ZelmStatus ZELM_API zelmGaxpy_mva_32f_L(const float* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                        int src1Height, const float* const* src2, int src2Offset, int src2ElementStride,
                                        int src2Len, const float* const* src3, int src3Offset, int src3ElementStride,
                                        int src3Len, float* const* dst, int dstOffset, int dstElementStride, int count);
ZelmStatus ZELM_API zelmGaxpy_mva_32f_P(const float* const* src1, int src1Offset, int src1Width, int src1Height,
                                        const float* const* src2, int src2Offset, int src2ObjectStride, int src2Len,
                                        const float* const* src3, int src3Offset, int src3ObjectStride, int src3Len,
                                        float* const* dst, int dstOffset, int dstObjectStride, int count);
ZelmStatus ZELM_API zelmGaxpy_mva_64f(const double* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                      int src1Height, const double* src2, int src2ObjectStride, int src2ElementStride,
                                      int src2Len, const double* src3, int src3ObjectStride, int src3ElementStride,
                                      int src3Len, double* dst, int dstObjectStride, int dstElementStride, int count);
ZelmStatus ZELM_API zelmGaxpy_mva_64f_L(const double* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                        int src1Height, const double* const* src2, int src2Offset,
                                        int src2ElementStride, int src2Len, const double* const* src3, int src3Offset,
                                        int src3ElementStride, int src3Len, double* const* dst, int dstOffset,
                                        int dstElementStride, int count);
ZelmStatus ZELM_API zelmGaxpy_mva_64f_P(const double* const* src1, int src1Offset, int src1Width, int src1Height,
                                        const double* const* src2, int src2Offset, int src2ObjectStride, int src2Len,
                                        const double* const* src3, int src3Offset, int src3ObjectStride, int src3Len,
                                        double* const* dst, int dstOffset, int dstObjectStride, int count);

/* dst[n] = src1 * src2[n] + src3 */
ZelmStatus ZELM_API zelmGaxpy_mvav_32f(const float* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                       int src1Height, const float* src2, int src2ObjectStride, int src2ElementStride,
                                       int src2Len, const float* src3, int src3ElementStride, int src3Len, float* dst,
                                       int dstObjectStride, int dstElementStride, int count);
ZelmStatus ZELM_API zelmGaxpy_mvav_32f_L(const float* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                         int src1Height, const float* const* src2, int src2Offset,
                                         int src2ElementStride, int src2Len, const float* src3, int src3ElementStride,
                                         int src3Len, float* const* dst, int dstOffset, int dstElementStride,
                                         int count);
ZelmStatus ZELM_API zelmGaxpy_mvav_32f_P(const float* const* src1, int src1Offset, int src1Width, int src1Height,
                                         const float* const* src2, int src2Offset, int src2ObjectStride, int src2Len,
                                         const float* const* src3, int src3Offset, int src3Len, float* const* dst,
                                         int dstOffset, int dstObjectStride, int count);
ZelmStatus ZELM_API zelmGaxpy_mvav_64f(const double* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                       int src1Height, const double* src2, int src2ObjectStride, int src2ElementStride,
                                       int src2Len, const double* src3, int src3ElementStride, int src3Len, double* dst,
                                       int dstObjectStride, int dstElementStride, int count);
ZelmStatus ZELM_API zelmGaxpy_mvav_64f_L(const double* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                         int src1Height, const double* const* src2, int src2Offset,
                                         int src2ElementStride, int src2Len, const double* src3, int src3ElementStride,
                                         int src3Len, double* const* dst, int dstOffset, int dstElementStride,
                                         int count);
ZelmStatus ZELM_API zelmGaxpy_mvav_64f_P(const double* const* src1, int src1Offset, int src1Width, int src1Height,
                                         const double* const* src2, int src2Offset, int src2ObjectStride, int src2Len,
                                         const double* const* src3, int src3Offset, int src3Len, double* const* dst,
                                         int dstOffset, int dstObjectStride, int count);

#ifdef __cplusplus
}
#endif

#endif
