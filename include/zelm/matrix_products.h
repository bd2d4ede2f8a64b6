/* Products of matrices, each read as stored (m) or transposed (t).
 *
 * Widths and heights are those of the sources as stored. Inner sizes that differ give StatusSizeMismatch; only the
 * argument checks can fail.
 *
 * Rounding. An element is a sum of K products p0, p1, ..., each operation rounded to the element type. The order
 * of the sum never depends on alignment, count or threads:
 *   fixed order  Square matrices of order 3 to 6: ((p0 + p1) + p2) + ...
 *   even/odd     Otherwise, in a contiguous call, the last R mod 4 of the R rows of dst when that is 1 or 2
 *                (m by m, t by t) or 1 (t by m; never m by t):
 *                (+0 + p0 + p2 + ...) + (+0 + p1 + p3 + ...) over whole pairs, then the last product if K is odd.
 *   from zero    Everywhere else: ((+0 + p0) + p1) + ..., which differs from the first only in giving +0 for -0,
 *                unless rounding toward -infinity.
 * A few exports treat fewer orders as fixed. Each name stands for that export alone, not for its siblings in other
 * layouts:
 *   3 to 5   tm_32f when contiguous; mama_32f when not (mama_32f_P keeps all four)
 *   only 3   mam_32f_P, mat_32f_P, tam_32f_P; and when not contiguous mam_32f_L, mat_32f, mat_32f_L, tam_32f,
 *            tam_32f_L, tat_32f_L
 *   none     mta_32f_L, tta_32f_L, tta_64f_L when contiguous
 * A _P call is never contiguous: it sums in fixed order at its fixed orders and from zero at all other sizes.
 *
 * Threads (base.h): the work estimate of an array call is the number of elements in all objects of src1, src2 and
 * dst. The threshold is 36864 in a contiguous call of the standard layout, 18432 in the standard layout's other
 * calls and in _L, and 9216 in _P.
 *
 * Overlap. At an order that the call sums in fixed order (above), a result may take the place of its own factors: both
 * are read before it is written, and a single matrix that multiplies a whole array is read once, before anything is
 * written. At all other sizes the destination must not overlap a source. */
#ifndef ZELM_MATRIX_PRODUCTS_H
#define ZELM_MATRIX_PRODUCTS_H

#include "base.h"

#ifdef __cplusplus
extern "C" {
#endif

/* dst = src1 * src2, of src1Height rows and src2Width columns. Needs src1Width == src2Height. */
ZelmStatus ZELM_API zelmMul_mm_32f(const float* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                   int src1Height, const float* pSrc2, int src2RowStride, int src2ElementStride,
                                   int src2Width, int src2Height, float* pDst, int dstRowStride, int dstElementStride);
/* src1 of width 4 and height 5 times src2 of width 2 and height 4 gives 5 rows of 2 elements, each
   a sum of 4 products. Here every row adds them as (((+0 + p0) + p1) + p2) + p3. A contiguous
   zelmMul_mm_32f has 5 mod 4 = 1 row left over and sums that last row as (+0 + p0 + p2) + (+0 + p1
   + p3), so the two calls can differ there in the last bits. */
ZelmStatus ZELM_API zelmMul_mm_32f_P(const float* const* ppSrc1, int src1Offset, int src1Width, int src1Height,
                                     const float* const* ppSrc2, int src2Offset, int src2Width, int src2Height,
                                     float* const* ppDst, int dstOffset);
/* The leftover rows follow from src1Height. In contiguous products outside the fixed orders,
   height 9 puts row 8 in even/odd order and height 10 rows 8 and 9, while heights 8 and 11 leave 0
   and 3 and sum every row from zero. Adding rows to src1 can therefore change the last bits of a
   row that was there before, such as row 8 between heights 9 and 11. */
ZelmStatus ZELM_API zelmMul_mm_64f(const double* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                   int src1Height, const double* pSrc2, int src2RowStride, int src2ElementStride,
                                   int src2Width, int src2Height, double* pDst, int dstRowStride, int dstElementStride);
/* At orders 3 to 6 dst may be src1, src2 or both, so a matrix can be squared in place. Orders 2
   and 7 lie outside that range and need a separate destination. */
ZelmStatus ZELM_API zelmMul_mm_64f_P(const double* const* ppSrc1, int src1Offset, int src1Width, int src1Height,
                                     const double* const* ppSrc2, int src2Offset, int src2Width, int src2Height,
                                     double* const* ppDst, int dstOffset);

/* dst[n] = src1[n] * src2, of src1Height rows and src2Width columns. Needs src1Width == src2Height. */
ZelmStatus ZELM_API zelmMul_mam_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    int src1Width, int src1Height, const float* pSrc2, int src2RowStride,
                                    int src2ElementStride, int src2Width, int src2Height, float* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int count);
/* A contiguous call keeps orders 3 to 6 in fixed order, any other call only order 3. At orders 4
   to 6 dst[n] may thus be src1[n] when the call is contiguous, and must be separate when it is
   not. */
ZelmStatus ZELM_API zelmMul_mam_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, int src1Width, int src1Height, const float* pSrc2,
                                      int src2RowStride, int src2ElementStride, int src2Width, int src2Height,
                                      float* const* ppDst, int dstOffset, int dstRowStride, int dstElementStride,
                                      int count);
/* src2 is a single matrix, yet it too comes through a pointer array with an offset; only its
   object stride is absent. Order 4 sums from zero here: four products of -0 give +0, where
   zelmMul_mam_64f_P gives -0, unless rounding toward -infinity. */
ZelmStatus ZELM_API zelmMul_mam_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride, int src1Width,
                                      int src1Height, const float* const* ppSrc2, int src2Offset, int src2Width,
                                      int src2Height, float* const* ppDst, int dstOffset, int dstObjectStride,
                                      int count);
/* At order 4 the work estimate is 16 * count for src1, 16 for the single src2 and 16 * count for
   dst. A contiguous call passes 36864 between count 1151 (36848) and count 1152 (36880), any other
   call passes 18432 between 575 (18416) and 576 (18448). */
ZelmStatus ZELM_API zelmMul_mam_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    int src1Width, int src1Height, const double* pSrc2, int src2RowStride,
                                    int src2ElementStride, int src2Width, int src2Height, double* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int count);
/* Fixed order holds at orders 3 to 6 whether or not the call is contiguous, unlike in
   zelmMul_mam_32f_L. There a dst[n] may even lie on src2: the single matrix has been read by then,
   so the later products still use its old values. */
ZelmStatus ZELM_API zelmMul_mam_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, int src1Width, int src1Height, const double* pSrc2,
                                      int src2RowStride, int src2ElementStride, int src2Width, int src2Height,
                                      double* const* ppDst, int dstOffset, int dstRowStride, int dstElementStride,
                                      int count);
/* Taking the place of a factor means dst[n] on src1[n], not on src1[n + 1]. A result written over
   the source of another n could destroy a factor before its own product has read it. */
ZelmStatus ZELM_API zelmMul_mam_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride, int src1Width,
                                      int src1Height, const double* const* ppSrc2, int src2Offset, int src2Width,
                                      int src2Height, double* const* ppDst, int dstOffset, int dstObjectStride,
                                      int count);

/* dst[n] = src1[n] * src2[n], of src1Height rows and src2Width columns. Needs src1Width == src2Height. */
ZelmStatus ZELM_API zelmMul_mama_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                     int src1Width, int src1Height, const float* pSrc2, int src2ObjectStride,
                                     int src2RowStride, int src2ElementStride, int src2Width, int src2Height,
                                     float* pDst, int dstObjectStride, int dstRowStride, int dstElementStride,
                                     int count);
/* Orders 3 to 6 are in fixed order, contiguous or not. The limit to orders 3 to 5 belongs to
   zelmMul_mama_32f, so when the call is not contiguous, an order 6 product may replace its factor
   here but not there. */
ZelmStatus ZELM_API zelmMul_mama_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, int src1Width, int src1Height, const float* const* ppSrc2,
                                       int src2Offset, int src2RowStride, int src2ElementStride, int src2Width,
                                       int src2Height, float* const* ppDst, int dstOffset, int dstRowStride,
                                       int dstElementStride, int count);
/* The work estimate counts elements, not multiplications: order 4 counts 48 for each n, 16 each
   for src1, src2 and dst, although the product takes 64 multiplications. It reaches the threshold
   at count 192 here, at 384 in zelmMul_mama_32f_L and at 768 in a contiguous zelmMul_mama_32f. */
ZelmStatus ZELM_API zelmMul_mama_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride, int src1Width,
                                       int src1Height, const float* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       int src2Width, int src2Height, float* const* ppDst, int dstOffset,
                                       int dstObjectStride, int count);
/* One set of widths and heights holds for the whole array, so the inner sizes fit for every n or
   for none. src1 and src2 may be the same array, which squares each matrix; the overlap rule
   restricts only dst. */
ZelmStatus ZELM_API zelmMul_mama_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride,
                                     int src1ElementStride, int src1Width, int src1Height, const double* pSrc2,
                                     int src2ObjectStride, int src2RowStride, int src2ElementStride, int src2Width,
                                     int src2Height, double* pDst, int dstObjectStride, int dstRowStride,
                                     int dstElementStride, int count);
/* In a contiguous call with src1Width 5 and src1Height 6, rows 4 and 5 are left over, and each of
   their elements is ((+0 + p0 + p2) + (+0 + p1 + p3)) + p4: the unpaired product joins last. Rows
   0 to 3 add p0 to p4 in turn, starting from +0. */
ZelmStatus ZELM_API zelmMul_mama_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, int src1Width, int src1Height,
                                       const double* const* ppSrc2, int src2Offset, int src2RowStride,
                                       int src2ElementStride, int src2Width, int src2Height, double* const* ppDst,
                                       int dstOffset, int dstRowStride, int dstElementStride, int count);
/* At order 6 each n counts 3 * 36 = 108 elements, so count 85 gives 9180 and count 86 gives 9288,
   on either side of 9216. Crossing the threshold does not change a result, as the order of the sum
   is the same with threads. */
ZelmStatus ZELM_API zelmMul_mama_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride, int src1Width,
                                       int src1Height, const double* const* ppSrc2, int src2Offset,
                                       int src2ObjectStride, int src2Width, int src2Height, double* const* ppDst,
                                       int dstOffset, int dstObjectStride, int count);

/* dst[n] = src1 * src2[n], of src1Height rows and src2Width columns. Needs src1Width == src2Height. */
ZelmStatus ZELM_API zelmMul_mma_32f(const float* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                    int src1Height, const float* pSrc2, int src2ObjectStride, int src2RowStride,
                                    int src2ElementStride, int src2Width, int src2Height, float* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int count);
/* The single matrix is the left factor, so src1 is the plain pointer with strides, and src2 and
   dst are the pointer arrays. Fixed order holds at orders 3 to 6 in every call, while
   zelmMul_mam_32f_L, with the single matrix on the right, drops to order 3 when not contiguous. */
ZelmStatus ZELM_API zelmMul_mma_32f_L(const float* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                      int src1Height, const float* const* ppSrc2, int src2Offset, int src2RowStride,
                                      int src2ElementStride, int src2Width, int src2Height, float* const* ppDst,
                                      int dstOffset, int dstRowStride, int dstElementStride, int count);
/* dst[n] may be src2[n] at orders 3 to 6, but both sources must be square for that. An src1 of
   order 4 times an src2[n] of width 1 and height 4 is outside the fixed orders: it sums from zero
   and needs a separate dst. */
ZelmStatus ZELM_API zelmMul_mma_32f_P(const float* const* ppSrc1, int src1Offset, int src1Width, int src1Height,
                                      const float* const* ppSrc2, int src2Offset, int src2ObjectStride, int src2Width,
                                      int src2Height, float* const* ppDst, int dstOffset, int dstObjectStride,
                                      int count);
/* With src1 of order 4 and each src2[n] 2 wide and 4 high, the work estimate is 16 + 8 * count + 8
   * count. It reaches 36864 at count 2303 and 18432 at count 1151. */
ZelmStatus ZELM_API zelmMul_mma_64f(const double* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                    int src1Height, const double* pSrc2, int src2ObjectStride, int src2RowStride,
                                    int src2ElementStride, int src2Width, int src2Height, double* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int count);
/* Leftover rows are counted in each result, not over the array. In a contiguous call with
   src1Height 5 and count 4, row 4 of each of the four results is in even/odd order, although the
   20 rows together divide by 4. */
ZelmStatus ZELM_API zelmMul_mma_64f_L(const double* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                      int src1Height, const double* const* ppSrc2, int src2Offset, int src2RowStride,
                                      int src2ElementStride, int src2Width, int src2Height, double* const* ppDst,
                                      int dstOffset, int dstRowStride, int dstElementStride, int count);
/* Only the inner pair of sizes is compared. src1Width 3 with src2Height 4 gives StatusSizeMismatch
   even if src2Width is 3; the outer sizes, src1Height and src2Width, are free. */
ZelmStatus ZELM_API zelmMul_mma_64f_P(const double* const* ppSrc1, int src1Offset, int src1Width, int src1Height,
                                      const double* const* ppSrc2, int src2Offset, int src2ObjectStride, int src2Width,
                                      int src2Height, double* const* ppDst, int dstOffset, int dstObjectStride,
                                      int count);

/* dst = src1 * transpose(src2), of src1Height rows and src2Height columns. Needs src1Width == src2Width. */
ZelmStatus ZELM_API zelmMul_mt_32f(const float* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                   int src1Height, const float* pSrc2, int src2RowStride, int src2ElementStride,
                                   int src2Width, int src2Height, float* pDst, int dstRowStride, int dstElementStride);
/* src2 is described as stored, so its width is the inner size and its height becomes the width of
   dst. src1 of width 3 and height 2 with src2 of width 3 and height 4 gives 2 rows of 4 elements.
   Passing src2 as 4 wide and 3 high, its sizes after transposing, gives StatusSizeMismatch. */
ZelmStatus ZELM_API zelmMul_mt_32f_P(const float* const* ppSrc1, int src1Offset, int src1Width, int src1Height,
                                     const float* const* ppSrc2, int src2Offset, int src2Width, int src2Height,
                                     float* const* ppDst, int dstOffset);
/* No row is summed in even/odd order here, so a contiguous product with src1Height 5 and
   src2Height 2 sums all 5 rows from zero. Transposing src2 beforehand and calling zelmMul_mm_64f
   puts the last row in even/odd order, which can change its last bits once the inner size is 4 or
   more. */
ZelmStatus ZELM_API zelmMul_mt_64f(const double* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                   int src1Height, const double* pSrc2, int src2RowStride, int src2ElementStride,
                                   int src2Width, int src2Height, double* pDst, int dstRowStride, int dstElementStride);
/* The same matrix may be given as both sources, since its width always equals itself. Elements (i,
   j) and (j, i) then add the same products in the same order, so the result is exactly symmetric. */
ZelmStatus ZELM_API zelmMul_mt_64f_P(const double* const* ppSrc1, int src1Offset, int src1Width, int src1Height,
                                     const double* const* ppSrc2, int src2Offset, int src2Width, int src2Height,
                                     double* const* ppDst, int dstOffset);

/* dst[n] = src1[n] * transpose(src2), of src1Height rows and src2Height columns.
 * Needs src1Width == src2Width. */
ZelmStatus ZELM_API zelmMul_mat_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    int src1Width, int src1Height, const float* pSrc2, int src2RowStride,
                                    int src2ElementStride, int src2Width, int src2Height, float* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int count);
/* When the call is not contiguous, only order 3 is in fixed order. At orders 4 to 6 this hardly
   shows in the values, since m by t has no even/odd rows and summing from zero only turns -0 into
   +0. It does decide overlap: dst[n] may be src1[n] at those orders only in a contiguous call. */
ZelmStatus ZELM_API zelmMul_mat_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, int src1Width, int src1Height, const float* pSrc2,
                                      int src2RowStride, int src2ElementStride, int src2Width, int src2Height,
                                      float* const* ppDst, int dstOffset, int dstRowStride, int dstElementStride,
                                      int count);
/* Only order 3 allows dst[n] to be src1[n]; orders 4 to 6 need a separate destination. At order 3
   the work estimate is 9 * count + 9 + 9 * count, which gives 9207 at count 511 and 9225 at count
   512, around the threshold of 9216. */
ZelmStatus ZELM_API zelmMul_mat_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride, int src1Width,
                                      int src1Height, const float* const* ppSrc2, int src2Offset, int src2Width,
                                      int src2Height, float* const* ppDst, int dstOffset, int dstObjectStride,
                                      int count);
/* Orders 3 to 6 are in fixed order whatever the strides; the limit to order 3 without contiguous
   data is that of zelmMul_mat_32f. A caller that works in place at order 5 needs a separate
   destination when it changes to 32f with data that is not contiguous. */
ZelmStatus ZELM_API zelmMul_mat_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    int src1Width, int src1Height, const double* pSrc2, int src2RowStride,
                                    int src2ElementStride, int src2Width, int src2Height, double* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int count);
/* Both sources must be square for fixed order. An src1[n] of order 4 with an src2 of width 4 and
   height 3 gives 4 rows of 3 elements, which are summed from zero and must not overlap a source. */
ZelmStatus ZELM_API zelmMul_mat_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, int src1Width, int src1Height, const double* pSrc2,
                                      int src2RowStride, int src2ElementStride, int src2Width, int src2Height,
                                      double* const* ppDst, int dstOffset, int dstRowStride, int dstElementStride,
                                      int count);
ZelmStatus ZELM_API zelmMul_mat_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride, int src1Width,
                                      int src1Height, const double* const* ppSrc2, int src2Offset, int src2Width,
                                      int src2Height, double* const* ppDst, int dstOffset, int dstObjectStride,
                                      int count);

/* dst[n] = src1[n] * transpose(src2[n]), of src1Height rows and src2Height columns.
 * Needs src1Width == src2Width. */
ZelmStatus ZELM_API zelmMul_mata_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                     int src1Width, int src1Height, const float* pSrc2, int src2ObjectStride,
                                     int src2RowStride, int src2ElementStride, int src2Width, int src2Height,
                                     float* pDst, int dstObjectStride, int dstRowStride, int dstElementStride,
                                     int count);
/* Not among the exports with fewer fixed orders, so orders 3 to 6 hold in every call, unlike in
   zelmMul_mat_32f_L. With src2 the same array as src1, each matrix is multiplied by its own
   transpose, and at those orders dst[n] may replace it. */
ZelmStatus ZELM_API zelmMul_mata_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, int src1Width, int src1Height, const float* const* ppSrc2,
                                       int src2Offset, int src2RowStride, int src2ElementStride, int src2Width,
                                       int src2Height, float* const* ppDst, int dstOffset, int dstRowStride,
                                       int dstElementStride, int count);
/* Order 3 counts 27 elements for each n. The threshold of 9216 lies between count 341 (9207) and
   count 342 (9234); in zelmMul_mata_32f_L, with 18432, it lies between 682 (18414) and 683
   (18441). */
ZelmStatus ZELM_API zelmMul_mata_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride, int src1Width,
                                       int src1Height, const float* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       int src2Width, int src2Height, float* const* ppDst, int dstOffset,
                                       int dstObjectStride, int count);
/* src1[n] of width 3 and height 2 with src2[n] of width 3 and height 4 gives 2 rows of 4 elements,
   so each n counts 6 + 12 + 8 = 26. A contiguous call passes 36864 between count 1417 (36842) and
   count 1418 (36868), any other passes 18432 between 708 (18408) and 709 (18434). */
ZelmStatus ZELM_API zelmMul_mata_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride,
                                     int src1ElementStride, int src1Width, int src1Height, const double* pSrc2,
                                     int src2ObjectStride, int src2RowStride, int src2ElementStride, int src2Width,
                                     int src2Height, double* pDst, int dstObjectStride, int dstRowStride,
                                     int dstElementStride, int count);
/* With both widths 1, src1[n] and src2[n] are single columns and dst[n] is their outer product.
   Each element is then +0 + p0, the bare product except that -0 becomes +0, unless rounding toward
   -infinity. */
ZelmStatus ZELM_API zelmMul_mata_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, int src1Width, int src1Height,
                                       const double* const* ppSrc2, int src2Offset, int src2RowStride,
                                       int src2ElementStride, int src2Width, int src2Height, double* const* ppDst,
                                       int dstOffset, int dstRowStride, int dstElementStride, int count);
ZelmStatus ZELM_API zelmMul_mata_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride, int src1Width,
                                       int src1Height, const double* const* ppSrc2, int src2Offset,
                                       int src2ObjectStride, int src2Width, int src2Height, double* const* ppDst,
                                       int dstOffset, int dstObjectStride, int count);

/* dst[n] = src1 * transpose(src2[n]), of src1Height rows and src2Height columns.
 * Needs src1Width == src2Width. */
ZelmStatus ZELM_API zelmMul_mta_32f(const float* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                    int src1Height, const float* pSrc2, int src2ObjectStride, int src2RowStride,
                                    int src2ElementStride, int src2Width, int src2Height, float* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int count);
/* A contiguous call has no fixed order at all: orders 3 to 6 sum from zero, and dst must not
   overlap a source. A call that is not contiguous keeps orders 3 to 6 in fixed order and lets
   dst[n] be src2[n]. At orders 4 to 6 this is the reverse of zelmMul_mat_32f_L, where the
   contiguous call is the one that allows it. */
ZelmStatus ZELM_API zelmMul_mta_32f_L(const float* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                      int src1Height, const float* const* ppSrc2, int src2Offset, int src2RowStride,
                                      int src2ElementStride, int src2Width, int src2Height, float* const* ppDst,
                                      int dstOffset, int dstRowStride, int dstElementStride, int count);
/* Orders 3 to 6 are all in fixed order, so dst[n] may be src2[n] there, which a contiguous
   zelmMul_mta_32f_L does not allow. At order 3, products that are all -0 give -0 here and +0 in
   that contiguous call, unless rounding toward -infinity. */
ZelmStatus ZELM_API zelmMul_mta_32f_P(const float* const* ppSrc1, int src1Offset, int src1Width, int src1Height,
                                      const float* const* ppSrc2, int src2Offset, int src2ObjectStride, int src2Width,
                                      int src2Height, float* const* ppDst, int dstOffset, int dstObjectStride,
                                      int count);
/* Element (i, j) of dst[n] is the dot product of row i of src1 and row j of src2[n], so both
   factors are walked along their rows as stored. That is why the widths must agree and why
   src2Height gives the columns of dst. */
ZelmStatus ZELM_API zelmMul_mta_64f(const double* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                    int src1Height, const double* pSrc2, int src2ObjectStride, int src2RowStride,
                                    int src2ElementStride, int src2Width, int src2Height, double* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int count);
/* Contiguous calls keep their fixed orders here; only the 32f form gives them up. A dst[n] that is
   src2[n] is therefore allowed at order 4 in this call, but not in a contiguous zelmMul_mta_32f_L. */
ZelmStatus ZELM_API zelmMul_mta_64f_L(const double* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                      int src1Height, const double* const* ppSrc2, int src2Offset, int src2RowStride,
                                      int src2ElementStride, int src2Width, int src2Height, double* const* ppDst,
                                      int dstOffset, int dstRowStride, int dstElementStride, int count);
/* At order 5 the estimate is 25 + 50 * count, with src1 counted once. Count 183 gives 9175 and
   count 184 gives 9225, on either side of 9216. */
ZelmStatus ZELM_API zelmMul_mta_64f_P(const double* const* ppSrc1, int src1Offset, int src1Width, int src1Height,
                                      const double* const* ppSrc2, int src2Offset, int src2ObjectStride, int src2Width,
                                      int src2Height, double* const* ppDst, int dstOffset, int dstObjectStride,
                                      int count);

/* dst = transpose(src1) * src2, of src1Width rows and src2Width columns. Needs src1Height == src2Height. */
ZelmStatus ZELM_API zelmMul_tm_32f(const float* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                   int src1Height, const float* pSrc2, int src2RowStride, int src2ElementStride,
                                   int src2Width, int src2Height, float* pDst, int dstRowStride, int dstElementStride);
/* Order 6 is in fixed order here, while a contiguous zelmMul_tm_32f stops at order 5. There, order
   6 leaves 6 mod 4 = 2 rows, which t by m does not treat apart, so it sums from zero. The values
   differ only in the sign of a zero, but dst may replace a factor at order 6 only here. */
ZelmStatus ZELM_API zelmMul_tm_32f_P(const float* const* ppSrc1, int src1Offset, int src1Width, int src1Height,
                                     const float* const* ppSrc2, int src2Offset, int src2Width, int src2Height,
                                     float* const* ppDst, int dstOffset);
/* With the same matrix as both sources the result need not be exactly symmetric. In a contiguous
   call with both widths 5 and both heights 4, row 4 is left over: element (4, 0) is (+0 + p0 + p2)
   + (+0 + p1 + p3), while element (0, 4) adds the same four products in turn from zero. At orders
   3 to 6 both are in fixed order and agree. */
ZelmStatus ZELM_API zelmMul_tm_64f(const double* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                   int src1Height, const double* pSrc2, int src2RowStride, int src2ElementStride,
                                   int src2Width, int src2Height, double* pDst, int dstRowStride, int dstElementStride);
/* All elements of one call are summed the same way here, so transpose(A) * A comes out exactly
   symmetric at every size. For the sizes, src1 of width 2 and height 5 with src2 of width 3 and
   height 5 gives 2 rows of 3 elements, each a sum of 5 products. */
ZelmStatus ZELM_API zelmMul_tm_64f_P(const double* const* ppSrc1, int src1Offset, int src1Width, int src1Height,
                                     const double* const* ppSrc2, int src2Offset, int src2Width, int src2Height,
                                     double* const* ppDst, int dstOffset);

/* dst[n] = transpose(src1[n]) * src2, of src1Width rows and src2Width columns.
 * Needs src1Height == src2Height. */
ZelmStatus ZELM_API zelmMul_tam_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    int src1Width, int src1Height, const float* pSrc2, int src2RowStride,
                                    int src2ElementStride, int src2Width, int src2Height, float* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int count);
/* When the call is not contiguous, only order 3 is in fixed order, and orders 4 to 6 sum from zero
   into a separate destination. The single matrix on the right makes the difference:
   zelmMul_tma_32f_L, with it on the left, keeps orders 3 to 6 in every call. */
ZelmStatus ZELM_API zelmMul_tam_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, int src1Width, int src1Height, const float* pSrc2,
                                      int src2RowStride, int src2ElementStride, int src2Width, int src2Height,
                                      float* const* ppDst, int dstOffset, int dstRowStride, int dstElementStride,
                                      int count);
/* At order 3 dst[n] may be src1[n] although src1[n] is used transposed: the whole matrix is read
   before the first element is written, so no column is read after part of it has been replaced.
   Orders 4 to 6 do not give that and need a separate dst. */
ZelmStatus ZELM_API zelmMul_tam_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride, int src1Width,
                                      int src1Height, const float* const* ppSrc2, int src2Offset, int src2Width,
                                      int src2Height, float* const* ppDst, int dstOffset, int dstObjectStride,
                                      int count);
/* In a contiguous call order 9 leaves one row, and row 8 is in even/odd order, as it is for m by m
   and t by t. Order 10 leaves two rows, which those products sum in even/odd order but t by m sums
   from zero like the rest. */
ZelmStatus ZELM_API zelmMul_tam_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    int src1Width, int src1Height, const double* pSrc2, int src2RowStride,
                                    int src2ElementStride, int src2Width, int src2Height, double* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int count);
/* At order 6 the estimate is 36 * count for src1, 36 for src2 and 36 * count for dst. Count 255
   gives 18396 and count 256 gives 18468, on either side of 18432. */
ZelmStatus ZELM_API zelmMul_tam_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, int src1Width, int src1Height, const double* pSrc2,
                                      int src2RowStride, int src2ElementStride, int src2Width, int src2Height,
                                      double* const* ppDst, int dstOffset, int dstRowStride, int dstElementStride,
                                      int count);
/* The heights are compared here. src1[n] of width 3 and height 4 with src2 of width 4 and height 3
   fits zelmMul_mam_64f_P, where 3 meets 3, but gives StatusSizeMismatch here, where 4 meets 3. */
ZelmStatus ZELM_API zelmMul_tam_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride, int src1Width,
                                      int src1Height, const double* const* ppSrc2, int src2Offset, int src2Width,
                                      int src2Height, double* const* ppDst, int dstOffset, int dstObjectStride,
                                      int count);

/* dst[n] = transpose(src1[n]) * src2[n], of src1Width rows and src2Width columns.
 * Needs src1Height == src2Height. */
ZelmStatus ZELM_API zelmMul_tama_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                     int src1Width, int src1Height, const float* pSrc2, int src2ObjectStride,
                                     int src2RowStride, int src2ElementStride, int src2Width, int src2Height,
                                     float* pDst, int dstObjectStride, int dstRowStride, int dstElementStride,
                                     int count);
/* No form of this product has fewer fixed orders, in either element type. dst[n] may thus be
   src1[n] or src2[n] at orders 3 to 6, contiguous or not, which zelmMul_tam_32f_L allows only at
   order 3 when not contiguous. */
ZelmStatus ZELM_API zelmMul_tama_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, int src1Width, int src1Height, const float* const* ppSrc2,
                                       int src2Offset, int src2RowStride, int src2ElementStride, int src2Width,
                                       int src2Height, float* const* ppDst, int dstOffset, int dstRowStride,
                                       int dstElementStride, int count);
/* With both widths 1 this gives count dot products, one element in each dst[n], summed from zero
   over src1Height products. In a contiguous zelmMul_tama_32f that single row is a leftover, 1 mod
   4 = 1, and is summed in even/odd order, so from height 4 on the last bits can differ. */
ZelmStatus ZELM_API zelmMul_tama_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride, int src1Width,
                                       int src1Height, const float* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       int src2Width, int src2Height, float* const* ppDst, int dstOffset,
                                       int dstObjectStride, int count);
/* Tall sources weigh more in the estimate than the small result. With both sources 2 wide and 10
   high, each n counts 20 + 20 + 4 = 44 elements. A contiguous call passes 36864 between count 837
   (36828) and count 838 (36872). */
ZelmStatus ZELM_API zelmMul_tama_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride,
                                     int src1ElementStride, int src1Width, int src1Height, const double* pSrc2,
                                     int src2ObjectStride, int src2RowStride, int src2ElementStride, int src2Width,
                                     int src2Height, double* pDst, int dstObjectStride, int dstRowStride,
                                     int dstElementStride, int count);
/* Even/odd order can change a value only from an inner size of 4 on. For 3 products it is ((+0 +
   p0) + (+0 + p1)) + p2, which rounds to nearest as the sum from zero does; with a fourth product,
   p0 is first added to p2 and not to p1. */
ZelmStatus ZELM_API zelmMul_tama_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, int src1Width, int src1Height,
                                       const double* const* ppSrc2, int src2Offset, int src2RowStride,
                                       int src2ElementStride, int src2Width, int src2Height, double* const* ppDst,
                                       int dstOffset, int dstRowStride, int dstElementStride, int count);
ZelmStatus ZELM_API zelmMul_tama_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride, int src1Width,
                                       int src1Height, const double* const* ppSrc2, int src2Offset,
                                       int src2ObjectStride, int src2Width, int src2Height, double* const* ppDst,
                                       int dstOffset, int dstObjectStride, int count);

/* dst[n] = transpose(src1) * src2[n], of src1Width rows and src2Width columns.
 * Needs src1Height == src2Height. */
ZelmStatus ZELM_API zelmMul_tma_32f(const float* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                    int src1Height, const float* pSrc2, int src2ObjectStride, int src2RowStride,
                                    int src2ElementStride, int src2Width, int src2Height, float* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int count);
/* Applies one transposed matrix to a whole array in place: at orders 3 to 6 dst[n] may be src2[n],
   contiguous or not. Each src2[n] of width 1 is a column vector, not a square matrix, and then
   needs a separate destination. */
ZelmStatus ZELM_API zelmMul_tma_32f_L(const float* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                      int src1Height, const float* const* ppSrc2, int src2Offset, int src2RowStride,
                                      int src2ElementStride, int src2Width, int src2Height, float* const* ppDst,
                                      int dstOffset, int dstRowStride, int dstElementStride, int count);
/* If src1 is orthogonal, its transpose is its inverse, so this call undoes zelmMul_mma_32f_P with
   the same src1, up to rounding. */
ZelmStatus ZELM_API zelmMul_tma_32f_P(const float* const* ppSrc1, int src1Offset, int src1Width, int src1Height,
                                      const float* const* ppSrc2, int src2Offset, int src2ObjectStride, int src2Width,
                                      int src2Height, float* const* ppDst, int dstOffset, int dstObjectStride,
                                      int count);
/* src1Width gives the rows of dst, so the single matrix decides which rows are left over, the same
   ones for each n. In contiguous calls outside the fixed orders, width 5 puts row 4 in even/odd
   order, while widths 4, 6 and 7 leave 0, 2 and 3 and sum every row from zero. */
ZelmStatus ZELM_API zelmMul_tma_64f(const double* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                    int src1Height, const double* pSrc2, int src2ObjectStride, int src2RowStride,
                                    int src2ElementStride, int src2Width, int src2Height, double* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int count);
/* With src1 of order 4 and each src2[n] a column of 4, the estimate is 16 + 4 * count + 4 * count,
   which reaches 18432 only at count 2302. */
ZelmStatus ZELM_API zelmMul_tma_64f_L(const double* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                      int src1Height, const double* const* ppSrc2, int src2Offset, int src2RowStride,
                                      int src2ElementStride, int src2Width, int src2Height, double* const* ppDst,
                                      int dstOffset, int dstRowStride, int dstElementStride, int count);
ZelmStatus ZELM_API zelmMul_tma_64f_P(const double* const* ppSrc1, int src1Offset, int src1Width, int src1Height,
                                      const double* const* ppSrc2, int src2Offset, int src2ObjectStride, int src2Width,
                                      int src2Height, double* const* ppDst, int dstOffset, int dstObjectStride,
                                      int count);

/* dst = transpose(src1) * transpose(src2), of src1Width rows and src2Height columns.
 * Needs src1Height == src2Width. */
ZelmStatus ZELM_API zelmMul_tt_32f(const float* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                   int src1Height, const float* pSrc2, int src2RowStride, int src2ElementStride,
                                   int src2Width, int src2Height, float* pDst, int dstRowStride, int dstElementStride);
/* The result is the transpose of src2 * src1. src1 of width 2 and height 3 with src2 of width 3
   and height 4 gives 2 rows of 4 elements, and zelmMul_mm_32f_P with the sources exchanged gives
   the same values as 4 rows of 2. Both calls add the same products in the same order. */
ZelmStatus ZELM_API zelmMul_tt_32f_P(const float* const* ppSrc1, int src1Offset, int src1Width, int src1Height,
                                     const float* const* ppSrc2, int src2Offset, int src2Width, int src2Height,
                                     float* const* ppDst, int dstOffset);
/* In a contiguous call the result need not match the transpose of src2 * src1 from zelmMul_mm_64f
   to the last bit. With src1Width 5, src2Height 4 and an inner size of 4, row 4 is in even/odd
   order here, while the exchanged product has 4 rows, none left over, and sums them all from zero. */
ZelmStatus ZELM_API zelmMul_tt_64f(const double* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                   int src1Height, const double* pSrc2, int src2RowStride, int src2ElementStride,
                                   int src2Width, int src2Height, double* pDst, int dstRowStride, int dstElementStride);
/* A matrix given as both sources has to be square, since its height is compared with its own
   width. At orders 3 to 6 dst may then be that same matrix. */
ZelmStatus ZELM_API zelmMul_tt_64f_P(const double* const* ppSrc1, int src1Offset, int src1Width, int src1Height,
                                     const double* const* ppSrc2, int src2Offset, int src2Width, int src2Height,
                                     double* const* ppDst, int dstOffset);

/* dst[n] = transpose(src1[n]) * transpose(src2), of src1Width rows and src2Height columns.
 * Needs src1Height == src2Width. */
ZelmStatus ZELM_API zelmMul_tat_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    int src1Width, int src1Height, const float* pSrc2, int src2RowStride,
                                    int src2ElementStride, int src2Width, int src2Height, float* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int count);
/* When the call is not contiguous, only order 3 is in fixed order. This limit is that of the _L
   form alone: zelmMul_tat_32f and zelmMul_tat_32f_P keep orders 3 to 6, so a product in place at
   orders 4 to 6 may be valid there and not here. */
ZelmStatus ZELM_API zelmMul_tat_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, int src1Width, int src1Height, const float* pSrc2,
                                      int src2RowStride, int src2ElementStride, int src2Width, int src2Height,
                                      float* const* ppDst, int dstOffset, int dstRowStride, int dstElementStride,
                                      int count);
/* Of the four 32f _P products with the single matrix on the right, this one keeps orders 3 to 6 in
   fixed order; the mam, mat and tam forms keep only order 3. */
ZelmStatus ZELM_API zelmMul_tat_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride, int src1Width,
                                      int src1Height, const float* const* ppSrc2, int src2Offset, int src2Width,
                                      int src2Height, float* const* ppDst, int dstOffset, int dstObjectStride,
                                      int count);
/* At order 5 the estimate is 50 * count + 25. A contiguous call passes 36864 between count 736
   (36825) and count 737 (36875), any other call passes 18432 between 368 (18425) and 369 (18475). */
ZelmStatus ZELM_API zelmMul_tat_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    int src1Width, int src1Height, const double* pSrc2, int src2RowStride,
                                    int src2ElementStride, int src2Width, int src2Height, double* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int count);
/* How src2 is stored can change the last bits. In a contiguous call with src1Width 6, src2Height 5
   and an inner size of 4, rows 4 and 5 are in even/odd order. zelmMul_tam_64f_L with src2 stored
   the other way sums those two rows from zero. */
ZelmStatus ZELM_API zelmMul_tat_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, int src1Width, int src1Height, const double* pSrc2,
                                      int src2RowStride, int src2ElementStride, int src2Width, int src2Height,
                                      double* const* ppDst, int dstOffset, int dstRowStride, int dstElementStride,
                                      int count);
ZelmStatus ZELM_API zelmMul_tat_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride, int src1Width,
                                      int src1Height, const double* const* ppSrc2, int src2Offset, int src2Width,
                                      int src2Height, double* const* ppDst, int dstOffset, int dstObjectStride,
                                      int count);

/* dst[n] = transpose(src1[n]) * transpose(src2[n]), of src1Width rows and src2Height columns.
 * Needs src1Height == src2Width. */
ZelmStatus ZELM_API zelmMul_tata_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                     int src1Width, int src1Height, const float* pSrc2, int src2ObjectStride,
                                     int src2RowStride, int src2ElementStride, int src2Width, int src2Height,
                                     float* pDst, int dstObjectStride, int dstRowStride, int dstElementStride,
                                     int count);
/* Orders 3 to 6 are in fixed order, contiguous or not, so dst[n] may be src1[n] or src2[n] there.
   This does not carry over to zelmMul_tta_32f_L when contiguous, nor to zelmMul_tat_32f_L at
   orders 4 to 6 when not. */
ZelmStatus ZELM_API zelmMul_tata_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, int src1Width, int src1Height, const float* const* ppSrc2,
                                       int src2Offset, int src2RowStride, int src2ElementStride, int src2Width,
                                       int src2Height, float* const* ppDst, int dstOffset, int dstRowStride,
                                       int dstElementStride, int count);
/* Order 5 counts 75 elements for each n. Count 122 gives 9150 and count 123 gives 9225, around
   9216; for zelmMul_tata_32f_L the step past 18432 comes between 245 (18375) and 246 (18450). */
ZelmStatus ZELM_API zelmMul_tata_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride, int src1Width,
                                       int src1Height, const float* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       int src2Width, int src2Height, float* const* ppDst, int dstOffset,
                                       int dstObjectStride, int count);
/* Order 2 is below the fixed orders, so dst[n] must not be src1[n] or src2[n] there, however small
   the matrices. In a contiguous call both of its rows are leftovers, 2 mod 4 = 2, but with two
   products the even/odd order gives the same value as the sum from zero. */
ZelmStatus ZELM_API zelmMul_tata_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride,
                                     int src1ElementStride, int src1Width, int src1Height, const double* pSrc2,
                                     int src2ObjectStride, int src2RowStride, int src2ElementStride, int src2Width,
                                     int src2Height, double* pDst, int dstObjectStride, int dstRowStride,
                                     int dstElementStride, int count);
/* src1[n] of width 4 and height 3 with src2[n] of width 3 and height 5 gives 4 rows of 5 elements,
   each a sum of 3 products. Neither size of the result is compared with anything, so dst must have
   room for src1Width rows of src2Height elements. */
ZelmStatus ZELM_API zelmMul_tata_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, int src1Width, int src1Height,
                                       const double* const* ppSrc2, int src2Offset, int src2RowStride,
                                       int src2ElementStride, int src2Width, int src2Height, double* const* ppDst,
                                       int dstOffset, int dstRowStride, int dstElementStride, int count);
ZelmStatus ZELM_API zelmMul_tata_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride, int src1Width,
                                       int src1Height, const double* const* ppSrc2, int src2Offset,
                                       int src2ObjectStride, int src2Width, int src2Height, double* const* ppDst,
                                       int dstOffset, int dstObjectStride, int count);

/* dst[n] = transpose(src1) * transpose(src2[n]), of src1Width rows and src2Height columns.
 * Needs src1Height == src2Width. */
ZelmStatus ZELM_API zelmMul_tta_32f(const float* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                    int src1Height, const float* pSrc2, int src2ObjectStride, int src2RowStride,
                                    int src2ElementStride, int src2Width, int src2Height, float* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int count);
/* A contiguous call has no fixed order, so orders 3 to 6 follow the general rules. Orders 3 and 4
   leave 3 and 0 rows and sum from zero. Order 5 puts row 4, and order 6 rows 4 and 5, in even/odd
   order, at order 6 as (+0 + p0 + p2 + p4) + (+0 + p1 + p3 + p5). dst must then not overlap a
   source, while a call that is not contiguous may work in place at these orders. */
ZelmStatus ZELM_API zelmMul_tta_32f_L(const float* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                      int src1Height, const float* const* ppSrc2, int src2Offset, int src2RowStride,
                                      int src2ElementStride, int src2Width, int src2Height, float* const* ppDst,
                                      int dstOffset, int dstRowStride, int dstElementStride, int count);
/* Never contiguous, so it keeps the fixed orders 3 to 6 that a contiguous zelmMul_tta_32f_L gives
   up. At orders 5 and 6 the two can differ in the last bits of the leftover rows. */
ZelmStatus ZELM_API zelmMul_tta_32f_P(const float* const* ppSrc1, int src1Offset, int src1Width, int src1Height,
                                      const float* const* ppSrc2, int src2Offset, int src2ObjectStride, int src2Width,
                                      int src2Height, float* const* ppDst, int dstOffset, int dstObjectStride,
                                      int count);
/* Orders 3 to 6 are in fixed order, contiguous or not. Passing the same contiguous matrices
   through zelmMul_tta_64f_L changes that: at order 6 the last two rows go over to even/odd order,
   and dst[n] may no longer be src2[n]. */
ZelmStatus ZELM_API zelmMul_tta_64f(const double* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                    int src1Height, const double* pSrc2, int src2ObjectStride, int src2RowStride,
                                    int src2ElementStride, int src2Width, int src2Height, double* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int count);
/* The one 64f form that gives up fixed orders, and only when contiguous. At order 5, row 4 is then
   ((+0 + p0 + p2) + (+0 + p1 + p3)) + p4 and rows 0 to 3 sum from zero. Whether dst[n] may be
   src2[n] at orders 3 to 6 thus depends on the call not being contiguous. */
ZelmStatus ZELM_API zelmMul_tta_64f_L(const double* pSrc1, int src1RowStride, int src1ElementStride, int src1Width,
                                      int src1Height, const double* const* ppSrc2, int src2Offset, int src2RowStride,
                                      int src2ElementStride, int src2Width, int src2Height, double* const* ppDst,
                                      int dstOffset, int dstRowStride, int dstElementStride, int count);
/* dst[n] is the transpose of src2[n] * src1, and zelmMul_mam_64f_P with the sources exchanged
   gives the same values, as both keep orders 3 to 6 in fixed order. In 32f the pair can differ in
   the sign of a zero at orders 4 to 6, where zelmMul_mam_32f_P sums from zero. */
ZelmStatus ZELM_API zelmMul_tta_64f_P(const double* const* ppSrc1, int src1Offset, int src1Width, int src1Height,
                                      const double* const* ppSrc2, int src2Offset, int src2ObjectStride, int src2Width,
                                      int src2Height, double* const* ppDst, int dstOffset, int dstObjectStride,
                                      int count);

#ifdef __cplusplus
}
#endif

#endif
