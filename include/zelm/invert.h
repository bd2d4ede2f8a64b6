/* The inverse of a square matrix.
 *
 * Orders 3 to 6 use closed forms, mostly without pivoting. Order 2 and orders above 6 find every cofactor by
 * elimination, which takes order^5 steps: to solve a system, use the LU decomposition. The last bits depend on the
 * layout. Contiguous 32f calls of orders 3 to 6, except zelmInvert_ma_32f at order 3, use a refined estimate of the
 * reciprocal, whose bits depend on the processor, and the inverse of the identity may then hold 0.99999994. */
#ifndef ZELM_INVERT_H
#define ZELM_INVERT_H

#include "base.h"

#ifdef __cplusplus
extern "C" {
#endif

/* dst = the inverse of src. dst may be src at orders 1 and 3 to 6 only.
 *
 * pBuffer holds order * order elements and then order ints, and must not overlap the other operands. It must not be
 * null, although orders 1 and 3 to 6 leave it alone; at the other orders the elimination works in it.
 *
 * StatusSingular if a number is too small against t, the smallest normal number times 2 * order^3 rounded to nearest:
 * - order 1: the element is not above t;
 * - orders 3 to 6: the determinant is below t (2t for contiguous 64f of orders 3 and 4);
 * - order 2 and above 6: a pivot before the last is below t, or the determinant is at most t.
 * A determinant that is infinite or NaN although every element is finite fails too. Contiguous 32f calls of orders 5
 * and 6 test, in place of the determinant and in the same way, the pivot of each of their one or two elimination steps
 * (the largest magnitude in the first row left) and the determinant of the block of order 4 that remains: 1e8 and 1e-8
 * times the identity of order 5, whose determinant overflows or lies below t, pass there and fail in other 32f calls.
 * These tests are absolute: scale a matrix of very small or very large elements first. A NaN is too small at order 1
 * and in the last pivot of the two _P array forms (below), and nowhere else, although the pivot search of contiguous
 * 32f calls of orders 5 and 6 may pass over one: a first row (NaN, 0, 0, 0, 0) fails there, but (NaN, 0, 0, 0, 0, 0)
 * passes. A failure leaves dst untouched, except for contiguous 32f of orders 5 and 6, which leave working values in
 * the first row or the first two. */
ZelmStatus ZELM_API zelmInvert_m_32f(const float* pSrc, int srcRowStride, int srcElementStride, float* pBuffer,
                                     float* pDst, int dstRowStride, int dstElementStride, int order);
ZelmStatus ZELM_API zelmInvert_m_32f_P(const float* const* ppSrc, int srcOffset, float* pBuffer, float* const* ppDst,
                                       int dstOffset, int order);
ZelmStatus ZELM_API zelmInvert_m_64f(const double* pSrc, int srcRowStride, int srcElementStride, double* pBuffer,
                                     double* pDst, int dstRowStride, int dstElementStride, int order);
ZelmStatus ZELM_API zelmInvert_m_64f_P(const double* const* ppSrc, int srcOffset, double* pBuffer, double* const* ppDst,
                                       int dstOffset, int order);

/* The same for each matrix, with one buffer. Each share of the array stops at its first singular matrix and leaves
 * the later ones of that share unwritten: on the caller's thread that is the whole array, while on threads later
 * matrices of other shares are done. A call that runs on a team gives each thread a buffer of its own and leaves
 * pBuffer alone. The work estimate is 2 * order * count, the threshold 20000 (40000 for contiguous
 * zelmInvert_ma_32f_L), and order 1 never runs on threads.
 *
 * At order 2 and above 6, zelmInvert_ma_32f_P and zelmInvert_ma_64f_P test the last pivot where all other forms test
 * the determinant: it fails unless above t. The determinant still fails there if it is infinite or NaN from finite
 * elements, as above, or if its reciprocal is above the largest finite value. So diag(1, t) fails there while
 * diag(t, 1) passes, and a matrix that holds a NaN always fails, since the elimination carries it into the last pivot.
 *
 * zelmInvert_ma_32f inverts matrices of order 4 in pairs when both row strides are 16 and both starts and object
 * strides are multiples of 16 (an objectStride of 80 too): the first and second of each share, the third and fourth,
 * and so on. A singular matrix then leaves the other of its pair unwritten as well. */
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
