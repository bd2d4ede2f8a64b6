/* Products of matrices with vectors.
 *
 * src1Width and src1Height are the sizes of the matrix as stored. In the m shapes src2Len must be the width and dst
 * has src1Height elements; in the t shapes src2Len must be the height and dst has src1Width elements. Otherwise the
 * status is StatusSizeMismatch. Only the argument checks can fail.
 *
 * Rounding. Every product and sum is rounded to the element type. Calls that are not contiguous, _P calls among them,
 * add the products in index order. Contiguous calls use other fixed orders, which depend on the export and the sizes
 * and may depend on the address of src2 modulo 16. Contiguous array calls of every export but mva_32f (mva_32f_L among
 * them) also take the objects of each thread's share in pairs from its first, with an odd last object alone, and an
 * object's sums may depend on its place: first or second of a pair, or alone. So their bits depend on whether the call
 * runs on threads, and on how many. A sum of nothing but -0 is -0 at square orders 3 to 6, except in contiguous calls
 * of mva_32f_L, tava_64f_L and tva_*_L, and +0 otherwise, unless rounding toward -infinity.
 *
 * Threads (base.h): the work estimate of an array call is the number of elements in all objects of src1, src2 and
 * dst. The threshold is 36864 in a contiguous call of the standard layout, 18432 in the standard layout's other
 * calls and in _L, and 9216 in _P.
 *
 * Overlap. At square orders 3 to 6, dst may be src2 if both are arrays or both single vectors, which transforms
 * points in place. */
#ifndef ZELM_MATRIX_VECTOR_H
#define ZELM_MATRIX_VECTOR_H

#include "base.h"

#ifdef __cplusplus
extern "C" {
#endif

/* dst = src1 * src2 */
ZelmStatus ZELM_API zelmMul_mv_32f(const float* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                   int src1Height, const float* src2, int src2ElementStride, int src2Len, float* dst,
                                   int dstElementStride);
/* One pointer per element replaces the row and element strides, and one offset serves an operand's
   whole list. A matrix 4 wide and 3 high takes 12 pointers in src1, 4 in src2 and 3 in dst. */
ZelmStatus ZELM_API zelmMul_mv_32f_P(const float* const* src1, int src1Offset, int src1Width, int src1Height,
                                     const float* const* src2, int src2Offset, int src2Len, float* const* dst,
                                     int dstOffset);
/* C linkage rules out overloads, so the element type has to be part of the name. Calls that are
   not contiguous add in index order, so with round to nearest the products 2^53, 1 and -2^53 sum
   to 0, because 2^53 + 1 rounds back to 2^53. */
ZelmStatus ZELM_API zelmMul_mv_64f(const double* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                   int src1Height, const double* src2, int src2ElementStride, int src2Len, double* dst,
                                   int dstElementStride);
/* C does not convert double** to const double* const* implicitly, so C callers need a cast for
   src1 and src2, while C++ callers do not. In dst the const covers the pointers in the list, not
   the elements they lead to. */
ZelmStatus ZELM_API zelmMul_mv_64f_P(const double* const* src1, int src1Offset, int src1Width, int src1Height,
                                     const double* const* src2, int src2Offset, int src2Len, double* const* dst,
                                     int dstOffset);

/* dst = transpose(src1) * src2 */
ZelmStatus ZELM_API zelmMul_tv_32f(const float* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                   int src1Height, const float* src2, int src2ElementStride, int src2Len, float* dst,
                                   int dstElementStride);
/* The vector runs down the columns of the stored matrix. With src1Width 4 and src1Height 3,
   src2Len must be 3 and dst needs 4 pointers, the reverse of zelmMul_mv_32f_P. */
ZelmStatus ZELM_API zelmMul_tv_32f_P(const float* const* src1, int src1Offset, int src1Width, int src1Height,
                                     const float* const* src2, int src2Offset, int src2Len, float* const* dst,
                                     int dstOffset);
/* At a square order the size check cannot tell this call from zelmMul_mv_64f: a 3 by 3 matrix with
   src2Len 3 passes in both. Mixing them up gives the product with the other orientation and no
   error status. */
ZelmStatus ZELM_API zelmMul_tv_64f(const double* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                   int src1Height, const double* src2, int src2ElementStride, int src2Len, double* dst,
                                   int dstElementStride);
/* At 4 by 4, one pointer list and offset can serve as both src2 and dst to transform a vector in
   place. A matrix 4 wide and 3 high rules this out, as src2 has 3 elements and dst has 4. */
ZelmStatus ZELM_API zelmMul_tv_64f_P(const double* const* src1, int src1Offset, int src1Width, int src1Height,
                                     const double* const* src2, int src2Offset, int src2Len, double* const* dst,
                                     int dstOffset);

/* dst[n] = src1[n] * src2 */
ZelmStatus ZELM_API zelmMul_mav_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    int src1Width, int src1Height, const float* src2, int src2ElementStride,
                                    int src2Len, float* dst, int dstObjectStride, int dstElementStride, int count);
/* src1 and dst are lists with one pointer per object, so no object stride is passed, and one
   offset and one set of strides must fit every object of a list. src2 is a single vector and stays
   a plain pointer. */
ZelmStatus ZELM_API zelmMul_mav_32f_L(const float* const* src1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, int src1Width, int src1Height, const float* src2,
                                      int src2ElementStride, int src2Len, float* const* dst, int dstOffset,
                                      int dstElementStride, int count);
/* At 4 by 4 the work estimate is 20 elements per object plus 4 for the shared vector. 460 objects
   give 9204, below the _P threshold of 9216, and 461 give 9224, above it. */
ZelmStatus ZELM_API zelmMul_mav_32f_P(const float* const* src1, int src1Offset, int src1ObjectStride, int src1Width,
                                      int src1Height, const float* const* src2, int src2Offset, int src2Len,
                                      float* const* dst, int dstOffset, int dstObjectStride, int count);
/* dst must not overlap src2 here, even at square orders 3 to 6, because src2 is one vector read
   for every object: writing dst[0] over it would change the input of dst[1]. */
ZelmStatus ZELM_API zelmMul_mav_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    int src1Width, int src1Height, const double* src2, int src2ElementStride,
                                    int src2Len, double* dst, int dstObjectStride, int dstElementStride, int count);
/* The _L threshold of 18432 holds for contiguous calls too. At 4 by 4, 921 objects give 20 * 921 +
   4 = 18424, below it, and 922 give 18444, above it. */
ZelmStatus ZELM_API zelmMul_mav_64f_L(const double* const* src1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, int src1Width, int src1Height, const double* src2,
                                      int src2ElementStride, int src2Len, double* const* dst, int dstOffset,
                                      int dstElementStride, int count);
/* The object strides lead from one object to the next behind the same pointers, so the length of a
   list follows from the shape and not from count: a 4 by 4 src1 takes 16 pointers for one object
   or a thousand. */
ZelmStatus ZELM_API zelmMul_mav_64f_P(const double* const* src1, int src1Offset, int src1ObjectStride, int src1Width,
                                      int src1Height, const double* const* src2, int src2Offset, int src2Len,
                                      double* const* dst, int dstOffset, int dstObjectStride, int count);

/* dst[n] = transpose(src1[n]) * src2 */
ZelmStatus ZELM_API zelmMul_tav_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    int src1Width, int src1Height, const float* src2, int src2ElementStride,
                                    int src2Len, float* dst, int dstObjectStride, int dstElementStride, int count);
/* Example of the pairing in a contiguous call: five objects on one thread are taken as 0 and 1, 2
   and 3, then 4 alone. Shares of three and two give 0 and 1, 2 alone, then 3 and 4, so the last
   bits of objects 2, 3 and 4 may differ. */
ZelmStatus ZELM_API zelmMul_tav_32f_L(const float* const* src1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, int src1Width, int src1Height, const float* src2,
                                      int src2ElementStride, int src2Len, float* const* dst, int dstOffset,
                                      int dstElementStride, int count);
/* Products are added in index order here, so an object's sums do not depend on its place in the
   array or on how threads share the work. Use this as the reference when comparing bits, not a
   contiguous call. */
ZelmStatus ZELM_API zelmMul_tav_32f_P(const float* const* src1, int src1Offset, int src1ObjectStride, int src1Width,
                                      int src1Height, const float* const* src2, int src2Offset, int src2Len,
                                      float* const* dst, int dstOffset, int dstObjectStride, int count);
/* The estimate for a matrix 4 wide and 3 high is 12 + 4 elements per object plus 3 for src2. In a
   contiguous call 2303 objects give 36851, below the threshold, and 2304 give 36867, above it. */
ZelmStatus ZELM_API zelmMul_tav_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    int src1Width, int src1Height, const double* src2, int src2ElementStride,
                                    int src2Len, double* dst, int dstObjectStride, int dstElementStride, int count);
/* A sum of nothing but -0 stays -0 at square orders 3 to 6, contiguous or not. A matrix 4 wide and
   3 high gives +0 for the same products unless rounding is toward -infinity. */
ZelmStatus ZELM_API zelmMul_tav_64f_L(const double* const* src1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, int src1Width, int src1Height, const double* src2,
                                      int src2ElementStride, int src2Len, double* const* dst, int dstOffset,
                                      int dstElementStride, int count);
/* The status says nothing about the values: infinities and NaNs in src1 or src2 carry through to
   dst by the usual floating-point rules, and the call still succeeds. */
ZelmStatus ZELM_API zelmMul_tav_64f_P(const double* const* src1, int src1Offset, int src1ObjectStride, int src1Width,
                                      int src1Height, const double* const* src2, int src2Offset, int src2Len,
                                      double* const* dst, int dstOffset, int dstObjectStride, int count);

/* dst[n] = src1[n] * src2[n] */
ZelmStatus ZELM_API zelmMul_mava_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                     int src1Width, int src1Height, const float* src2, int src2ObjectStride,
                                     int src2ElementStride, int src2Len, float* dst, int dstObjectStride,
                                     int dstElementStride, int count);
/* The three lists run in parallel: entry n of src1, src2 and dst belongs to the same product, so
   each list needs count entries. */
ZelmStatus ZELM_API zelmMul_mava_32f_L(const float* const* src1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, int src1Width, int src1Height, const float* const* src2,
                                       int src2Offset, int src2ElementStride, int src2Len, float* const* dst,
                                       int dstOffset, int dstElementStride, int count);
/* With a vector per matrix no part of the estimate is shared. At 3 by 3 it is 9 + 3 + 3 = 15 per
   object, so 614 objects give 9210, below the threshold, and 615 give 9225, above it. */
ZelmStatus ZELM_API zelmMul_mava_32f_P(const float* const* src1, int src1Offset, int src1ObjectStride, int src1Width,
                                       int src1Height, const float* const* src2, int src2Offset, int src2ObjectStride,
                                       int src2Len, float* const* dst, int dstOffset, int dstObjectStride, int count);
/* src2 and dst are both arrays, so at square orders 3 to 6 they may be the same one, which
   zelmMul_mav_64f does not allow. */
ZelmStatus ZELM_API zelmMul_mava_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                     int src1Width, int src1Height, const double* src2, int src2ObjectStride,
                                     int src2ElementStride, int src2Len, double* dst, int dstObjectStride,
                                     int dstElementStride, int count);
/* Contiguous calls keep the -0 of an all -0 sum at square orders 3 to 6, but those of
   zelmMul_tava_64f_L do not. The sign matters to a caller who divides by the result: 1 / -0 is
   -infinity and 1 / +0 is +infinity. */
ZelmStatus ZELM_API zelmMul_mava_64f_L(const double* const* src1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, int src1Width, int src1Height, const double* const* src2,
                                       int src2Offset, int src2ElementStride, int src2Len, double* const* dst,
                                       int dstOffset, int dstElementStride, int count);
/* src2ObjectStride is what sets this apart from zelmMul_mav_64f_P: the vector moves on with the
   matrix instead of being reused. */
ZelmStatus ZELM_API zelmMul_mava_64f_P(const double* const* src1, int src1Offset, int src1ObjectStride, int src1Width,
                                       int src1Height, const double* const* src2, int src2Offset, int src2ObjectStride,
                                       int src2Len, double* const* dst, int dstOffset, int dstObjectStride, int count);

/* dst[n] = transpose(src1[n]) * src2[n] */
ZelmStatus ZELM_API zelmMul_tava_32f(const float* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                     int src1Width, int src1Height, const float* src2, int src2ObjectStride,
                                     int src2ElementStride, int src2Len, float* dst, int dstObjectStride,
                                     int dstElementStride, int count);
/* Unlike zelmMul_tava_64f_L, this export keeps an all -0 sum at -0 in contiguous calls at square
   orders 3 to 6, so the two element types differ here in more than precision. */
ZelmStatus ZELM_API zelmMul_tava_32f_L(const float* const* src1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, int src1Width, int src1Height, const float* const* src2,
                                       int src2Offset, int src2ElementStride, int src2Len, float* const* dst,
                                       int dstOffset, int dstElementStride, int count);
/* Index order shows in the result: with round to nearest the products 2^24, 1 and -2^24 sum to 0
   in float, because 2^24 + 1 rounds back to 2^24. Adding the two large ones first would give 1. */
ZelmStatus ZELM_API zelmMul_tava_32f_P(const float* const* src1, int src1Offset, int src1ObjectStride, int src1Width,
                                       int src1Height, const float* const* src2, int src2Offset, int src2ObjectStride,
                                       int src2Len, float* const* dst, int dstOffset, int dstObjectStride, int count);
/* For a matrix 6 wide and 3 high, each object counts 18 + 3 + 6 = 27 elements. In a call that is
   not contiguous, 682 objects give 18414, below the threshold of 18432, and 683 give 18441, above
   it. */
ZelmStatus ZELM_API zelmMul_tava_64f(const double* src1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                     int src1Width, int src1Height, const double* src2, int src2ObjectStride,
                                     int src2ElementStride, int src2Len, double* dst, int dstObjectStride,
                                     int dstElementStride, int count);
/* In contiguous calls an all -0 sum comes out as +0 at every order unless rounding is toward
   -infinity, so the sign of a zero can change with the strides alone. */
ZelmStatus ZELM_API zelmMul_tava_64f_L(const double* const* src1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, int src1Width, int src1Height, const double* const* src2,
                                       int src2Offset, int src2ElementStride, int src2Len, double* const* dst,
                                       int dstOffset, int dstElementStride, int count);
/* At square orders 3 to 6 an all -0 sum stays -0 here, unlike in a contiguous call of
   zelmMul_tava_64f_L on the same values. */
ZelmStatus ZELM_API zelmMul_tava_64f_P(const double* const* src1, int src1Offset, int src1ObjectStride, int src1Width,
                                       int src1Height, const double* const* src2, int src2Offset, int src2ObjectStride,
                                       int src2Len, double* const* dst, int dstOffset, int dstObjectStride, int count);

/* dst[n] = src1 * src2[n] */
ZelmStatus ZELM_API zelmMul_mva_32f(const float* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                    int src1Height, const float* src2, int src2ObjectStride, int src2ElementStride,
                                    int src2Len, float* dst, int dstObjectStride, int dstElementStride, int count);
/* Contiguous calls take objects in pairs, which those of zelmMul_mva_32f do not, and turn an all
   -0 sum into +0 at square orders 3 to 6 unless rounding is toward -infinity. The two can
   therefore differ in bits on equal data. */
ZelmStatus ZELM_API zelmMul_mva_32f_L(const float* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                      int src1Height, const float* const* src2, int src2Offset, int src2ElementStride,
                                      int src2Len, float* const* dst, int dstOffset, int dstElementStride, int count);
/* src1 has no object stride because one matrix serves every object. Each object gets the same sums
   as a zelmMul_mv_32f_P call on that vector alone, since both add in index order. */
ZelmStatus ZELM_API zelmMul_mva_32f_P(const float* const* src1, int src1Offset, int src1Width, int src1Height,
                                      const float* const* src2, int src2Offset, int src2ObjectStride, int src2Len,
                                      float* const* dst, int dstOffset, int dstObjectStride, int count);
/* Contiguous calls pair objects here, unlike in zelmMul_mva_32f. The shared matrix counts once in
   the estimate: at 3 by 3 it is 9 + 6 per object, so 6142 objects give 36861, below the contiguous
   threshold, and 6143 give 36867, above it. */
ZelmStatus ZELM_API zelmMul_mva_64f(const double* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                    int src1Height, const double* src2, int src2ObjectStride, int src2ElementStride,
                                    int src2Len, double* dst, int dstObjectStride, int dstElementStride, int count);
/* At square orders 3 to 6 dst may be the same list as src2. It must stay clear of src1, which is
   read for every object. */
ZelmStatus ZELM_API zelmMul_mva_64f_L(const double* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                      int src1Height, const double* const* src2, int src2Offset, int src2ElementStride,
                                      int src2Len, double* const* dst, int dstOffset, int dstElementStride, int count);
/* At 3 by 3, 1534 objects give an estimate of 9 + 6 * 1534 = 9213, below the _P threshold, and
   1535 give 9219, above it. */
ZelmStatus ZELM_API zelmMul_mva_64f_P(const double* const* src1, int src1Offset, int src1Width, int src1Height,
                                      const double* const* src2, int src2Offset, int src2ObjectStride, int src2Len,
                                      double* const* dst, int dstOffset, int dstObjectStride, int count);

/* dst[n] = transpose(src1) * src2[n] */
ZelmStatus ZELM_API zelmMul_tva_32f(const float* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                    int src1Height, const float* src2, int src2ObjectStride, int src2ElementStride,
                                    int src2Len, float* dst, int dstObjectStride, int dstElementStride, int count);
/* In contiguous calls an all -0 sum becomes +0 at every order unless rounding is toward -infinity;
   zelmMul_tva_32f keeps it at -0 for square orders 3 to 6. */
ZelmStatus ZELM_API zelmMul_tva_32f_L(const float* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                      int src1Height, const float* const* src2, int src2Offset, int src2ElementStride,
                                      int src2Len, float* const* dst, int dstOffset, int dstElementStride, int count);
/* For a matrix 4 wide and 3 high, src1 takes 12 pointers, src2 takes 3 and dst takes 4, whatever
   count is. */
ZelmStatus ZELM_API zelmMul_tva_32f_P(const float* const* src1, int src1Offset, int src1Width, int src1Height,
                                      const float* const* src2, int src2Offset, int src2ObjectStride, int src2Len,
                                      float* const* dst, int dstOffset, int dstObjectStride, int count);
/* If src1 is orthogonal, such as a pure rotation, its transpose is its inverse, so this call
   undoes zelmMul_mva_64f up to rounding without inverting the matrix. */
ZelmStatus ZELM_API zelmMul_tva_64f(const double* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                    int src1Height, const double* src2, int src2ObjectStride, int src2ElementStride,
                                    int src2Len, double* dst, int dstObjectStride, int dstElementStride, int count);
/* The 64-bit form shares the +0 result of zelmMul_tva_32f_L for all -0 sums in contiguous calls,
   whereas zelmMul_mva_64f_L keeps -0 at square orders 3 to 6. */
ZelmStatus ZELM_API zelmMul_tva_64f_L(const double* src1, int src1RowStride, int src1ElementStride, int src1Width,
                                      int src1Height, const double* const* src2, int src2Offset, int src2ElementStride,
                                      int src2Len, double* const* dst, int dstOffset, int dstElementStride, int count);
/* At a square order, passing the arguments meant for zelmMul_mva_64f_P goes unnoticed by the size
   check, as width and height are equal. Test changes with a matrix that is not square, or at least
   not symmetric. */
ZelmStatus ZELM_API zelmMul_tva_64f_P(const double* const* src1, int src1Offset, int src1Width, int src1Height,
                                      const double* const* src2, int src2Offset, int src2ObjectStride, int src2Len,
                                      double* const* dst, int dstOffset, int dstObjectStride, int count);

#ifdef __cplusplus
}
#endif

#endif
