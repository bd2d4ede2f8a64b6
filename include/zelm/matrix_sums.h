/* Element-wise sums and differences of matrices.
 *
 * width and height are those of the result, so a source that is read transposed is stored with width rows and
 * height columns. Each element of the result is one IEEE operation, whatever the layout, the alignment or the number
 * of threads. Only the argument checks can fail.
 *
 * The destination may be a source of its own form that is not read transposed (same addresses, same strides). In _P,
 * a square matrix of order 3 to 6 is read whole before its result is written, so there the destination's table may
 * name the elements of such a source in any order.
 *
 * Threads (base.h): an array call may run on them when W = width * height * (2 * count + 1), or
 * 3 * width * height * count where both sources are arrays, is at least 36864 in a contiguous call of the standard
 * layout, 18432 in the other calls of the standard layout and in _L, and 9216 in _P. */
#ifndef ZELM_MATRIX_SUMS_H
#define ZELM_MATRIX_SUMS_H

#include "base.h"

#ifdef __cplusplus
extern "C" {
#endif

/* dst(r, c) = src1(r, c) + src2(r, c) */
ZelmStatus ZELM_API zelmAdd_mm_32f(const float* pSrc1, int src1RowStride, int src1ElementStride, const float* pSrc2,
                                   int src2RowStride, int src2ElementStride, float* pDst, int dstRowStride,
                                   int dstElementStride, int width, int height);
/* The tables point to single elements, so no row or element stride is passed and one offset per
   operand goes with its whole table. With width and height 3, a destination table that names the
   elements of src1 in transposed order leaves the transpose of src1 + src2 in src1, because all
   nine values of each source are read before the first write. A 2x2 or a 3x4 matrix has no such
   promise, so in place its destination table must name the same addresses in the same order. */
ZelmStatus ZELM_API zelmAdd_mm_32f_P(const float* const* ppSrc1, int src1Offset, const float* const* ppSrc2,
                                     int src2Offset, float* const* ppDst, int dstOffset, int width, int height);
/* Neither source is transposed here, so src1 or src2 may be updated in place. This holds for
   identical addresses and strides. A destination that starts one element further on, or has
   another row stride over the same memory, is not covered: a write could then land on an element
   that has not been read yet. */
ZelmStatus ZELM_API zelmAdd_mm_64f(const double* pSrc1, int src1RowStride, int src1ElementStride, const double* pSrc2,
                                   int src2RowStride, int src2ElementStride, double* pDst, int dstRowStride,
                                   int dstElementStride, int width, int height);
/* The const next to the table level means that the pointers in ppDst are not changed, only the
   doubles they reach. A caller that holds a double** can pass it as ppDst directly. For ppSrc1 and
   ppSrc2 C++ converts it implicitly, while C needs a cast, because const is added below the first
   pointer level. */
ZelmStatus ZELM_API zelmAdd_mm_64f_P(const double* const* ppSrc1, int src1Offset, const double* const* ppSrc2,
                                     int src2Offset, double* const* ppDst, int dstOffset, int width, int height);

/* dst(r, c) = src1(c, r) + src2(r, c) */
ZelmStatus ZELM_API zelmAdd_tm_32f(const float* pSrc1, int src1RowStride, int src1ElementStride, const float* pSrc2,
                                   int src2RowStride, int src2ElementStride, float* pDst, int dstRowStride,
                                   int dstElementStride, int width, int height);
/* The sum src1(r, c) + src2(c, r) is obtained from this call by swapping the operands, since IEEE
   addition commutes. The table and its offset must be swapped together, because each offset
   belongs to the table before it. */
ZelmStatus ZELM_API zelmAdd_tm_32f_P(const float* const* ppSrc1, int src1Offset, const float* const* ppSrc2,
                                     int src2Offset, float* const* ppDst, int dstOffset, int width, int height);
/* With width 4 and height 3, dst and src2 have 3 rows of 4 elements and src1 is stored as 4 rows
   of 3. The element dst(2, 3) reads src1(3, 2), which is 3 steps of src1RowStride and 2 steps of
   src1ElementStride from pSrc1. The strides describe src1 as it is stored; exchanging them as well
   would undo the transposition. */
ZelmStatus ZELM_API zelmAdd_tm_64f(const double* pSrc1, int src1RowStride, int src1ElementStride, const double* pSrc2,
                                   int src2RowStride, int src2ElementStride, double* pDst, int dstRowStride,
                                   int dstElementStride, int width, int height);
/* Only src2 may be the destination, as src1 is read transposed. To leave A^T + B in A for an order
   of 3 to 6, use zelmAdd_mm_64f_P with a src1 table that lists the elements of A in transposed
   order: no source is then read transposed by the call, and the destination table may name the
   elements of A in their own order. */
ZelmStatus ZELM_API zelmAdd_tm_64f_P(const double* const* ppSrc1, int src1Offset, const double* const* ppSrc2,
                                     int src2Offset, double* const* ppDst, int dstOffset, int width, int height);

/* dst(r, c) = src1(c, r) + src2(c, r) */
ZelmStatus ZELM_API zelmAdd_tt_32f(const float* pSrc1, int src1RowStride, int src1ElementStride, const float* pSrc2,
                                   int src2RowStride, int src2ElementStride, float* pDst, int dstRowStride,
                                   int dstElementStride, int width, int height);
/* With width 5 and height 2, both sources are stored as 5 rows of 2 and the result has 2 rows of
   5. The values are the transpose of those that zelmAdd_mm_32f_P gives for the same sources with
   width 2 and height 5. */
ZelmStatus ZELM_API zelmAdd_tt_32f_P(const float* const* ppSrc1, int src1Offset, const float* const* ppSrc2,
                                     int src2Offset, float* const* ppDst, int dstOffset, int width, int height);
/* The destination must be apart from both sources, even for a square matrix. Take src1 = [1 2; 3
   4], src2 all zero and dst laid over src1: writing dst(0, 1) = 3 destroys the 2 that dst(1, 0)
   still needs, which then becomes 3 as well. */
ZelmStatus ZELM_API zelmAdd_tt_64f(const double* pSrc1, int src1RowStride, int src1ElementStride, const double* pSrc2,
                                   int src2RowStride, int src2ElementStride, double* pDst, int dstRowStride,
                                   int dstElementStride, int width, int height);
/* The thread thresholds concern calls that take a count, so a single sum like this one is outside
   them at any size. Many pairs of the same size can be passed to zelmAdd_tata_64f_P in one call
   instead, which has a count and can reach them. */
ZelmStatus ZELM_API zelmAdd_tt_64f_P(const double* const* ppSrc1, int src1Offset, const double* const* ppSrc2,
                                     int src2Offset, double* const* ppDst, int dstOffset, int width, int height);

/* dst[n](r, c) = src1[n](r, c) + src2(r, c)
 * In the standard layout, strides are checked before sizes. */
ZelmStatus ZELM_API zelmAdd_mam_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    const float* pSrc2, int src2RowStride, int src2ElementStride, float* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* In _L a table holds one pointer per matrix, so the index n picks a table entry and no object
   stride is needed. The matrices may lie at unrelated addresses, but they share one offset, one
   row stride and one element stride per table. src2 is a single matrix used for every n, hence a
   plain pointer without an offset. */
ZelmStatus ZELM_API zelmAdd_mam_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, const float* pSrc2, int src2RowStride,
                                      int src2ElementStride, float* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* One table of element pointers serves the whole array: the object strides of src1 and dst lead
   from matrix n to matrix n + 1, and src2 has none because it stays the same. For 3x3 matrices
   threads come into question from a count of 512, where W = 9 * 1025 = 9225; a count of 511 gives
   9207, just below 9216. */
ZelmStatus ZELM_API zelmAdd_mam_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                      const float* const* ppSrc2, int src2Offset, float* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);
/* W counts elements and not bytes, so the thresholds are the same for float and double. For 4x4
   matrices W = 16 * (2 * count + 1): a contiguous call reaches 36864 at a count of 1152 (W =
   36880), and other strides reach 18432 at a count of 576 (W = 18448). One matrix fewer stays
   below in either case. */
ZelmStatus ZELM_API zelmAdd_mam_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    const double* pSrc2, int src2RowStride, int src2ElementStride, double* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* To update src1 in place, ppDst must lead to the same matrices in the same order, with the same
   offset and strides. A destination table that names the matrices of src1 in another order is not
   covered: dst[0] could overwrite a matrix that is still to be read as src1 for a later n. */
ZelmStatus ZELM_API zelmAdd_mam_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, const double* pSrc2, int src2RowStride,
                                      int src2ElementStride, double* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* src2 is read again for every matrix, so dst must not overlap it in an array. With one-element
   matrices src1 = {1, 2} and src2 = 5 the results are 6 and 7; had dst[0] overwritten src2 with 6,
   the second result would be 2 + 6 = 8. */
ZelmStatus ZELM_API zelmAdd_mam_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                      const double* const* ppSrc2, int src2Offset, double* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);

/* dst[n](r, c) = src1[n](r, c) + src2(c, r) */
ZelmStatus ZELM_API zelmAdd_mat_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    const float* pSrc2, int src2RowStride, int src2ElementStride, float* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* With width 4 and height 2, every src1 and dst matrix has 2 rows of 4 elements, while the shared
   src2 is stored as 4 rows of 2. A shift into src2 must already be part of pSrc2, since src1Offset
   and dstOffset belong to the two tables. */
ZelmStatus ZELM_API zelmAdd_mat_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, const float* pSrc2, int src2RowStride,
                                      int src2ElementStride, float* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* src2 has a table here as well, but no object stride, which is what marks it as the one matrix
   shared by all n. Its elements are read at the same addresses for the first result and for the
   last, so they must stay unchanged until the call returns. */
ZelmStatus ZELM_API zelmAdd_mat_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                      const float* const* ppSrc2, int src2Offset, float* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);
/* This also serves for a single transposed matrix plus an array of plain ones, src1(c, r) +
   src2[n](r, c): pass the array as src1 and the single matrix as src2. The order of the operands
   does not change an IEEE sum. */
ZelmStatus ZELM_API zelmAdd_mat_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    const double* pSrc2, int src2RowStride, int src2ElementStride, double* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* The parameter types are the same as in zelmAdd_mam_64f_L, zelmAdd_tam_64f_L and
   zelmAdd_tat_64f_L, so the compiler accepts any of the four names for the same arguments. For
   square matrices even the sizes agree, and a mistaken name shows only in the values of the
   result. */
ZelmStatus ZELM_API zelmAdd_mat_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, const double* pSrc2, int src2RowStride,
                                      int src2ElementStride, double* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* src1 may be the destination. For orders 3 to 6 the freedom to reorder the destination table
   holds within one matrix: the 16 elements of a 4x4 src1[n] are read before dst[n] is written, but
   nothing is promised about src1[n + 1], so the table must not lead from dst[n] into another
   matrix of the array. */
ZelmStatus ZELM_API zelmAdd_mat_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                      const double* const* ppSrc2, int src2Offset, double* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);

/* dst[n](r, c) = src1[n](c, r) + src2(r, c) */
ZelmStatus ZELM_API zelmAdd_tam_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    const float* pSrc2, int src2RowStride, int src2ElementStride, float* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* A single plain matrix plus an array of transposed ones, src1(r, c) + src2[n](c, r), is this call
   with the operands exchanged. The array then goes in as ppSrc1 with its offset and strides, and
   the single matrix as pSrc2. */
ZelmStatus ZELM_API zelmAdd_tam_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, const float* pSrc2, int src2RowStride,
                                      int src2ElementStride, float* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* Neither source can double as the destination: src1 is read transposed, and src2 is one matrix
   needed for every n. The result needs memory of its own, also for the orders 3 to 6, because the
   rule on reordered tables extends only to a source that could be the destination anyway. */
ZelmStatus ZELM_API zelmAdd_tam_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                      const float* const* ppSrc2, int src2Offset, float* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);
/* The element dst[n](r, c) reads src1 at n object strides, c row strides and r element strides
   from pSrc1. With width 6 and height 2, dst[3](1, 4) therefore takes src1[3](4, 1): 3 object
   strides, 4 row strides and 1 element stride. src1 is stored with 6 rows, dst with 2. */
ZelmStatus ZELM_API zelmAdd_tam_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    const double* pSrc2, int src2RowStride, int src2ElementStride, double* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* In _L the thread limit is 18432 even if every matrix is contiguous in itself. For 3x3 matrices
   that is a count of 1024, where W = 9 * 2049 = 18441; a count of 1023 gives 9 * 2047 = 18423 and
   stays below. */
ZelmStatus ZELM_API zelmAdd_tam_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, const double* pSrc2, int src2RowStride,
                                      int src2ElementStride, double* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* The _P limit is the lowest of the three and is reached early by larger matrices. For 6x6, W = 36
   * (2 * count + 1) passes 9216 at a count of 128, where it is 9252; a count of 127 gives 9180.
   Transposition does not enter W. */
ZelmStatus ZELM_API zelmAdd_tam_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                      const double* const* ppSrc2, int src2Offset, double* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);

/* dst[n](r, c) = src1[n](c, r) + src2(c, r) */
ZelmStatus ZELM_API zelmAdd_tat_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    const float* pSrc2, int src2RowStride, int src2ElementStride, float* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* The sum of a single matrix and an array, all read transposed, is this call with the array as
   src1, whichever operand stood first in the formula. The one plain pointer pSrc2 always stands
   for the matrix shared by all n. */
ZelmStatus ZELM_API zelmAdd_tat_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, const float* pSrc2, int src2RowStride,
                                      int src2ElementStride, float* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* The results are the transposes of those of zelmAdd_mam_32f_P for the same sources with width and
   height exchanged. W is the same for both, as it depends on the product width * height. */
ZelmStatus ZELM_API zelmAdd_tat_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                      const float* const* ppSrc2, int src2Offset, float* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);
/* A double sum keeps digits that the float form rounds away: 16777216 + 1 is 16777217 here, while
   zelmAdd_tat_32f returns 16777216 for the same values. As every element is a single operation, no
   error builds up from one matrix of the array to the next. */
ZelmStatus ZELM_API zelmAdd_tat_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    const double* pSrc2, int src2RowStride, int src2ElementStride, double* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* Both operands are read transposed, so with width 3 and height 5 the matrices behind ppSrc1 and
   the one at pSrc2 are stored as 5 columns by 3 rows, and those behind ppDst as 3 columns by 5
   rows. No source can serve as the destination, whatever the shape. */
ZelmStatus ZELM_API zelmAdd_tat_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, const double* pSrc2, int src2RowStride,
                                      int src2ElementStride, double* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* The returned status says nothing about the values. A sum beyond the range of double becomes an
   infinity, and an infinity plus the opposite infinity becomes a NaN, while the call still reports
   success; a caller that needs finite results must look at dst. */
ZelmStatus ZELM_API zelmAdd_tat_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                      const double* const* ppSrc2, int src2Offset, double* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);

/* dst[n](r, c) = src1[n](r, c) + src2[n](r, c) */
ZelmStatus ZELM_API zelmAdd_mama_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                     const float* pSrc2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                                     float* pDst, int dstObjectStride, int dstRowStride, int dstElementStride,
                                     int width, int height, int count);
/* The three tables advance together: entry n of ppSrc1 and entry n of ppSrc2 give the matrix
   behind entry n of ppDst. Each table must therefore hold at least count pointers, and each has
   its own offset and strides, so the sources may be laid out differently from each other and from
   the result. */
ZelmStatus ZELM_API zelmAdd_mama_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, const float* const* ppSrc2, int src2Offset,
                                       int src2RowStride, int src2ElementStride, float* const* ppDst, int dstOffset,
                                       int dstRowStride, int dstElementStride, int width, int height, int count);
/* With two arrays the thread measure is 3 * width * height * count. For 3x3 matrices it reaches
   9216 at a count of 342 (27 * 342 = 9234), while zelmAdd_mam_32f_P needs 512, since its src2
   counts once and not once per n. */
ZelmStatus ZELM_API zelmAdd_mama_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                       const float* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       float* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                       int count);
/* The limit itself is enough: 4x4 matrices with a count of 768 give 3 * 16 * 768 = 36864, at which
   a contiguous call may use threads. With other strides a count of 384 gives exactly 18432. Up to
   those counts, less one, the call stays below the limits. */
ZelmStatus ZELM_API zelmAdd_mama_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride,
                                     int src1ElementStride, const double* pSrc2, int src2ObjectStride,
                                     int src2RowStride, int src2ElementStride, double* pDst, int dstObjectStride,
                                     int dstRowStride, int dstElementStride, int width, int height, int count);
/* With ppDst leading to the matrices of ppSrc1 the call accumulates, src1[n] += src2[n], and src2
   can take that part just as well. Give every n a destination of its own: if two entries of ppDst
   named the same matrix, both results would be written there and one would be lost. */
ZelmStatus ZELM_API zelmAdd_mama_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, const double* const* ppSrc2, int src2Offset,
                                       int src2RowStride, int src2ElementStride, double* const* ppDst, int dstOffset,
                                       int dstRowStride, int dstElementStride, int width, int height, int count);
/* All three operands have an object stride, so the matrices of an array can be interleaved or can
   follow one another, independently for each operand. A destination that is src1 or src2 needs the
   same object stride as that source, or dst[1] would fall on memory that does not belong to the
   source matrix with the same n. */
ZelmStatus ZELM_API zelmAdd_mama_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                       const double* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       double* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                       int count);

/* dst[n](r, c) = src1[n](c, r) + src2[n](r, c) */
ZelmStatus ZELM_API zelmAdd_tama_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                     const float* pSrc2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                                     float* pDst, int dstObjectStride, int dstRowStride, int dstElementStride,
                                     int width, int height, int count);
/* For src1[n](r, c) + src2[n](c, r) exchange the two sources and use this call. Table, offset, row
   stride and element stride of a source must move as a group: the int parameters all have the same
   type, so the compiler does not notice a stride left behind. */
ZelmStatus ZELM_API zelmAdd_tama_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, const float* const* ppSrc2, int src2Offset,
                                       int src2RowStride, int src2ElementStride, float* const* ppDst, int dstOffset,
                                       int dstRowStride, int dstElementStride, int width, int height, int count);
/* src2 has the form and the orientation of dst and may be updated in place, src2[n] += src1[n]^T.
   src1 may not be the destination, and exchanging the operands does not change that, since it is
   the transposed reading that rules it out. */
ZelmStatus ZELM_API zelmAdd_tama_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                       const float* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       float* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                       int count);
/* For 6x6 matrices 3 * 36 * count passes 36864 at a count of 342, where it is 36936; a count of
   341 gives 36828. The result is the same on either side of the limit, because every element
   depends on one element of each source and on no other result. */
ZelmStatus ZELM_API zelmAdd_tama_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride,
                                     int src1ElementStride, const double* pSrc2, int src2ObjectStride,
                                     int src2RowStride, int src2ElementStride, double* pDst, int dstObjectStride,
                                     int dstRowStride, int dstElementStride, int width, int height, int count);
/* The two sources differ in shape unless they are square. With width 6 and height 3, a row of src1
   holds 3 elements and a row of src2 holds 6, so for packed rows src1RowStride is 3 element
   strides and src2RowStride is 6. */
ZelmStatus ZELM_API zelmAdd_tama_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, const double* const* ppSrc2, int src2Offset,
                                       int src2RowStride, int src2ElementStride, double* const* ppDst, int dstOffset,
                                       int dstRowStride, int dstElementStride, int width, int height, int count);
/* If src1 is to be overwritten and the order is 3 to 6, zelmAdd_mama_64f_P can do it: give it a
   src1 table that already lists the elements in transposed order. The transposition then lies in
   the table, src1 counts as read plainly, and dst may name its elements in any order. */
ZelmStatus ZELM_API zelmAdd_tama_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                       const double* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       double* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                       int count);

/* dst[n](r, c) = src1[n](c, r) + src2[n](c, r) */
ZelmStatus ZELM_API zelmAdd_tata_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                     const float* pSrc2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                                     float* pDst, int dstObjectStride, int dstRowStride, int dstElementStride,
                                     int width, int height, int count);
/* The destination matrices must be apart from the matrices of both tables, since every source is
   read transposed. Passing the same table as ppSrc1 and ppSrc2 is a different matter: sources are
   only read, and each result is then twice the transposed matrix. */
ZelmStatus ZELM_API zelmAdd_tata_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, const float* const* ppSrc2, int src2Offset,
                                       int src2RowStride, int src2ElementStride, float* const* ppDst, int dstOffset,
                                       int dstRowStride, int dstElementStride, int width, int height, int count);
/* If a sum in the stored orientation is good enough, zelmAdd_mama_32f_P with width and height
   exchanged gives the same numbers untransposed and can also work in place. For orders 3 to 6 a
   reordered destination table there even yields this transposed result over one of the sources. */
ZelmStatus ZELM_API zelmAdd_tata_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                       const float* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       float* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                       int count);
/* With width 2, height 3 and a count of 10, each source array holds 10 matrices of 2 rows and 3
   columns, and dst holds 10 of 3 rows and 2 columns. For packed arrays the object strides of all
   three still agree, as each matrix has 6 elements; the row strides do not. */
ZelmStatus ZELM_API zelmAdd_tata_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride,
                                     int src1ElementStride, const double* pSrc2, int src2ObjectStride,
                                     int src2RowStride, int src2ElementStride, double* pDst, int dstObjectStride,
                                     int dstRowStride, int dstElementStride, int width, int height, int count);
/* For 6x6 matrices the measure 108 * count reaches the _L limit of 18432 at a count of 171, where
   it is 18468, while 170 gives 18360. Below the limit it can pay to collect more matrices into the
   tables, as they need not be neighbours in memory. */
ZelmStatus ZELM_API zelmAdd_tata_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, const double* const* ppSrc2, int src2Offset,
                                       int src2RowStride, int src2ElementStride, double* const* ppDst, int dstOffset,
                                       int dstRowStride, int dstElementStride, int width, int height, int count);
/* For 6x6 matrices 108 * count passes the _P limit of 9216 at a count of 86, where it is 9288; 85
   gives 9180. This is the smallest of the limits that apply to two arrays of doubles of this
   order. */
ZelmStatus ZELM_API zelmAdd_tata_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                       const double* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       double* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                       int count);

/* dst(r, c) = src1(r, c) - src2(r, c) */
ZelmStatus ZELM_API zelmSub_mm_32f(const float* pSrc1, int src1RowStride, int src1ElementStride, const float* pSrc2,
                                   int src2RowStride, int src2ElementStride, float* pDst, int dstRowStride,
                                   int dstElementStride, int width, int height);
/* Unlike in the sums, the order of the operands matters: 10 - 3 is 7, with the sources exchanged
   it is -7. Either source may still be the destination, so both src1 -= src2 and src2 = src1 -
   src2 can be done without a copy. */
ZelmStatus ZELM_API zelmSub_mm_32f_P(const float* const* ppSrc1, int src1Offset, const float* const* ppSrc2,
                                     int src2Offset, float* const* ppDst, int dstOffset, int width, int height);
/* Two equal finite elements give exactly +0 in the default rounding mode. Equal infinities give a
   NaN instead, so a matrix subtracted from itself is all zero only if its elements are finite.
   Neither case changes the status. */
ZelmStatus ZELM_API zelmSub_mm_64f(const double* pSrc1, int src1RowStride, int src1ElementStride, const double* pSrc2,
                                   int src2RowStride, int src2ElementStride, double* pDst, int dstRowStride,
                                   int dstElementStride, int width, int height);
/* For a square order of 3 to 6 the destination table may name the elements of src2 in transposed
   order, which leaves (src1 - src2)^T in src2. With width 3 and height 4 the same table would be
   outside the rule, as that holds for square matrices only. */
ZelmStatus ZELM_API zelmSub_mm_64f_P(const double* const* ppSrc1, int src1Offset, const double* const* ppSrc2,
                                     int src2Offset, double* const* ppDst, int dstOffset, int width, int height);

/* dst(r, c) = src1(r, c) - src2(c, r) */
ZelmStatus ZELM_API zelmSub_mt_32f(const float* pSrc1, int src1RowStride, int src1ElementStride, const float* pSrc2,
                                   int src2RowStride, int src2ElementStride, float* pDst, int dstRowStride,
                                   int dstElementStride, int width, int height);
/* The differences have both an mt and a tm form, where the sums need only tm, because exchanging
   the operands of a subtraction changes the sign. src1 is read as it is stored and may be the
   destination; src2 may not. */
ZelmStatus ZELM_API zelmSub_mt_32f_P(const float* const* ppSrc1, int src1Offset, const float* const* ppSrc2,
                                     int src2Offset, float* const* ppDst, int dstOffset, int width, int height);
/* With one square matrix A passed as both sources the result is A - A^T: for [1 2; 3 4] it is [0
   -1; 1 0]. The destination must then be separate memory, because A is also the source that is
   read transposed. */
ZelmStatus ZELM_API zelmSub_mt_64f(const double* pSrc1, int src1RowStride, int src1ElementStride, const double* pSrc2,
                                   int src2RowStride, int src2ElementStride, double* pDst, int dstRowStride,
                                   int dstElementStride, int width, int height);
/* With width 2 and height 3, src2 is stored as 2 rows of 3 elements while src1 and dst have 3 rows
   of 2. The tables carry no sizes, so a table that was built for the wrong shape is not detected
   by its type. */
ZelmStatus ZELM_API zelmSub_mt_64f_P(const double* const* ppSrc1, int src1Offset, const double* const* ppSrc2,
                                     int src2Offset, double* const* ppDst, int dstOffset, int width, int height);

/* dst(r, c) = src1(c, r) - src2(r, c) */
ZelmStatus ZELM_API zelmSub_tm_32f(const float* pSrc1, int src1RowStride, int src1ElementStride, const float* pSrc2,
                                   int src2RowStride, int src2ElementStride, float* pDst, int dstRowStride,
                                   int dstElementStride, int width, int height);
/* This is A^T - B, with the transposed matrix as the minuend. For A = [1 2; 3 4] and B = [1 1; 1
   1] the result is [0 2; 1 3]; zelmSub_mt_32f_P with B first and A second gives [0 -2; -1 -3]. */
ZelmStatus ZELM_API zelmSub_tm_32f_P(const float* const* ppSrc1, int src1Offset, const float* const* ppSrc2,
                                     int src2Offset, float* const* ppDst, int dstOffset, int width, int height);
/* Negating the result of zelmSub_mt_64f for exchanged sources gives the same values except for the
   sign of zero: two equal elements subtract to +0 in either order, and negating that makes it -0.
   The two are equal in a comparison, but not bit for bit. */
ZelmStatus ZELM_API zelmSub_tm_64f(const double* pSrc1, int src1RowStride, int src1ElementStride, const double* pSrc2,
                                   int src2RowStride, int src2ElementStride, double* pDst, int dstRowStride,
                                   int dstElementStride, int width, int height);
/* Here src2 is the source that may be overwritten, and it ends up as src1^T - src2, not as src2 -
   src1^T. For the latter in place, pass the matrix to be updated as src1 of zelmSub_mt_64f_P. */
ZelmStatus ZELM_API zelmSub_tm_64f_P(const double* const* ppSrc1, int src1Offset, const double* const* ppSrc2,
                                     int src2Offset, double* const* ppDst, int dstOffset, int width, int height);

/* dst(r, c) = src1(c, r) - src2(c, r) */
ZelmStatus ZELM_API zelmSub_tt_32f(const float* pSrc1, int src1RowStride, int src1ElementStride, const float* pSrc2,
                                   int src2RowStride, int src2ElementStride, float* pDst, int dstRowStride,
                                   int dstElementStride, int width, int height);
/* Both sources must be kept apart from dst. For an order of 3 to 6 the same values can be written
   over a source by zelmSub_mm_32f_P, with a destination table that names the elements of that
   source in transposed order. */
ZelmStatus ZELM_API zelmSub_tt_32f_P(const float* const* ppSrc1, int src1Offset, const float* const* ppSrc2,
                                     int src2Offset, float* const* ppDst, int dstOffset, int width, int height);
/* The result is the transpose of src1 - src2. With width 4 and height 2, dst(1, 3) = src1(3, 1) -
   src2(3, 1), so both sources are stored as 4 rows of 2 elements, and each is stepped through with
   its own strides. */
ZelmStatus ZELM_API zelmSub_tt_64f(const double* pSrc1, int src1RowStride, int src1ElementStride, const double* pSrc2,
                                   int src2RowStride, int src2ElementStride, double* pDst, int dstRowStride,
                                   int dstElementStride, int width, int height);
/* The offsets are separate for the three tables, so tables that differ by nothing but a constant
   shift can be replaced by one table passed several times with different offsets. The elements
   reached through ppDst must still not overlap those of a source. */
ZelmStatus ZELM_API zelmSub_tt_64f_P(const double* const* ppSrc1, int src1Offset, const double* const* ppSrc2,
                                     int src2Offset, double* const* ppDst, int dstOffset, int width, int height);

/* dst[n](r, c) = src1[n](r, c) - src2(r, c)
 * In the standard layout, strides are checked before sizes. */
ZelmStatus ZELM_API zelmSub_mam_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    const float* pSrc2, int src2RowStride, int src2ElementStride, float* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* One matrix is subtracted from each matrix of a list, for instance a common reference from a set
   of measurements. With ppDst leading to the matrices of ppSrc1 the list is updated in place;
   pSrc2 must not be one of those matrices, since it would change while later results still need
   it. */
ZelmStatus ZELM_API zelmSub_mam_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, const float* pSrc2, int src2RowStride,
                                      int src2ElementStride, float* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* With one-element matrices src1 = {10, 20} and src2 = 4 the results are 6 and 16. The shared
   operand is the subtrahend here; zelmSub_mma_32f_P, with the single matrix first, has the
   opposite sign. */
ZelmStatus ZELM_API zelmSub_mam_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                      const float* const* ppSrc2, int src2Offset, float* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);
/* If a stride and a size are both invalid, the status reports the stride. Code that tells the
   errors apart should therefore not read a stride error as proof that width, height and count were
   good. */
ZelmStatus ZELM_API zelmSub_mam_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    const double* pSrc2, int src2RowStride, int src2ElementStride, double* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* The sign cannot be moved to the operands: to get src2 - src1[n], use zelmSub_mma_64f_L with the
   single matrix as src1. Its parameter order differs, with the plain pointer in front of the
   tables, so the compiler rejects arguments left in the order used here. */
ZelmStatus ZELM_API zelmSub_mam_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, const double* pSrc2, int src2RowStride,
                                      int src2ElementStride, double* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* For 4x4 matrices W = 16 * (2 * count + 1) reaches 9216 at a count of 288, where it is 9232; a
   count of 287 gives 9200. The sum zelmAdd_mam_64f_P has the same limit, as W does not depend on
   the operation. */
ZelmStatus ZELM_API zelmSub_mam_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                      const double* const* ppSrc2, int src2Offset, double* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);

/* dst[n](r, c) = src1[n](r, c) - src2(c, r) */
ZelmStatus ZELM_API zelmSub_mat_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    const float* pSrc2, int src2RowStride, int src2ElementStride, float* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* pSrc2 is read with its rows and columns exchanged for every n, while the matrices of ppSrc1 keep
   the orientation of dst. The list can therefore be updated in place, src1[n] -= src2^T. */
ZelmStatus ZELM_API zelmSub_mat_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, const float* pSrc2, int src2RowStride,
                                      int src2ElementStride, float* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* With width 3 and height 1, src1[n] and dst[n] are rows of 3 elements and src2 is stored as a
   column of 3. This allows a column vector to be subtracted from an array of row vectors without
   rebuilding its table. */
ZelmStatus ZELM_API zelmSub_mat_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                      const float* const* ppSrc2, int src2Offset, float* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);
/* src1ObjectStride and dstObjectStride must be equal when dst is src1, as must the row and element
   strides. src2 has no object stride and is read from its start for each n. */
ZelmStatus ZELM_API zelmSub_mat_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    const double* pSrc2, int src2RowStride, int src2ElementStride, double* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* Its arguments also fit zelmSub_mam_64f_L, which would read src2 untransposed. For a symmetric
   src2 the two give the same result, so a test that is to tell them apart needs an src2 with
   src2(0, 1) different from src2(1, 0). */
ZelmStatus ZELM_API zelmSub_mat_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, const double* pSrc2, int src2RowStride,
                                      int src2ElementStride, double* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* For orders 3 to 6 the destination table may list the elements of src1 in transposed order. Each
   src1[n] is then replaced by (src1[n] - src2^T)^T, which is src1[n]^T - src2. */
ZelmStatus ZELM_API zelmSub_mat_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                      const double* const* ppSrc2, int src2Offset, double* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);

/* dst[n](r, c) = src1[n](c, r) - src2(r, c) */
ZelmStatus ZELM_API zelmSub_tam_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    const float* pSrc2, int src2RowStride, int src2ElementStride, float* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* The minuends are transposed and the shared subtrahend is not, so no source qualifies as the
   destination. For width 2 and height 4, each matrix of ppSrc1 has 2 rows of 4 elements, and pSrc2
   has 4 rows of 2 like the results. */
ZelmStatus ZELM_API zelmSub_tam_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, const float* pSrc2, int src2RowStride,
                                      int src2ElementStride, float* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* With src1[0] = [1 2; 3 4] and src2 = [1 0; 0 1] the first result is [0 3; 2 3]. src2 is taken at
   the same addresses for the next matrix, while the table of src1 moves on by src1ObjectStride. */
ZelmStatus ZELM_API zelmSub_tam_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                      const float* const* ppSrc2, int src2Offset, float* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);
/* In a contiguous call with 3x3 matrices W = 9 * (2 * count + 1) reaches 36864 at a count of 2048,
   where it is 36873. With other strides a count of 1024 is enough, as W = 18441 is then above
   18432. */
ZelmStatus ZELM_API zelmSub_tam_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    const double* pSrc2, int src2RowStride, int src2ElementStride, double* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* The src1 strides are common to all matrices of ppSrc1. A list that mixes matrices with different
   row strides has to be split into one call per stride, or expressed through element pointers if
   the positions of the elements repeat with a fixed object stride. */
ZelmStatus ZELM_API zelmSub_tam_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, const double* pSrc2, int src2RowStride,
                                      int src2ElementStride, double* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* For orders 3 to 6 this result can be written over src1 by zelmSub_mat_64f_P with a destination
   table in transposed order, since (src1[n] - src2^T)^T equals src1[n]^T - src2. Called directly,
   this form needs a separate destination. */
ZelmStatus ZELM_API zelmSub_tam_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                      const double* const* ppSrc2, int src2Offset, double* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);

/* dst[n](r, c) = src1[n](c, r) - src2(c, r) */
ZelmStatus ZELM_API zelmSub_tat_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    const float* pSrc2, int src2RowStride, int src2ElementStride, float* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* The results are the transposes of src1[n] - src2. The shared pSrc2 is stored like the matrices
   of ppSrc1, with width rows and height columns, although it may have strides of its own. */
ZelmStatus ZELM_API zelmSub_tat_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, const float* pSrc2, int src2RowStride,
                                      int src2ElementStride, float* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* Neither source may overlap dst. If the transposed orientation is not needed, zelmSub_mam_32f_P
   with width and height exchanged gives the same differences and can write them over src1. */
ZelmStatus ZELM_API zelmSub_tat_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                      const float* const* ppSrc2, int src2Offset, float* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);
/* For width 5, height 2 and n = 1, dst[1](0, 4) = src1[1](4, 0) - src2(4, 0): one object stride
   and 4 row strides into src1, but only 4 row strides into src2. */
ZelmStatus ZELM_API zelmSub_tat_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                    const double* pSrc2, int src2RowStride, int src2ElementStride, double* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* A count of 1 makes W = 3 * width * height, the same as the measure for two arrays with one
   matrix each. For larger counts W grows by 2 * width * height per matrix, not by 3. */
ZelmStatus ZELM_API zelmSub_tat_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                      int src1ElementStride, const double* pSrc2, int src2RowStride,
                                      int src2ElementStride, double* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* The object strides of src1 and dst are independent, so the sources may be interleaved in memory
   while the results follow one another, or the reverse. One element table per operand is enough
   for any count. */
ZelmStatus ZELM_API zelmSub_tat_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                      const double* const* ppSrc2, int src2Offset, double* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);

/* dst[n](r, c) = src1(r, c) - src2[n](r, c)
 * In the standard layout, strides are checked before sizes. With a count of 1, dst may be src1. */
ZelmStatus ZELM_API zelmSub_mma_32f(const float* pSrc1, int src1RowStride, int src1ElementStride, const float* pSrc2,
                                    int src2ObjectStride, int src2RowStride, int src2ElementStride, float* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* The single matrix is the minuend and stands first as a plain pointer without an offset. The
   matrices of ppSrc2 may be overwritten, each by src1 minus itself. pSrc1 is needed again for
   every n, which is why it can be the destination for a count of 1 only. */
ZelmStatus ZELM_API zelmSub_mma_32f_L(const float* pSrc1, int src1RowStride, int src1ElementStride,
                                      const float* const* ppSrc2, int src2Offset, int src2RowStride,
                                      int src2ElementStride, float* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* With one-element matrices src1 = 10 and src2 = {1, 2} the results are 9 and 8. If dst[0] lay
   over src1, the second difference would start from 9 and give 7. With a count of 1 there is no
   second difference, so the overlap does no harm. */
ZelmStatus ZELM_API zelmSub_mma_32f_P(const float* const* ppSrc1, int src1Offset, const float* const* ppSrc2,
                                      int src2Offset, int src2ObjectStride, float* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);
/* src2 and dst have object strides here and src1 has none, the reverse of the roles in
   zelmSub_mam_64f. Since a pointer follows after two strides and not after three, the compiler
   rejects arguments that were laid out for that call. */
ZelmStatus ZELM_API zelmSub_mma_64f(const double* pSrc1, int src1RowStride, int src1ElementStride, const double* pSrc2,
                                    int src2ObjectStride, int src2RowStride, int src2ElementStride, double* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* Applied twice in place on src2, the call gives src1 - (src1 - src2[n]), which is src2[n] up to
   rounding: for src1 = 10 and src2[0] = 4 the values go 4, 6, 4. */
ZelmStatus ZELM_API zelmSub_mma_64f_L(const double* pSrc1, int src1RowStride, int src1ElementStride,
                                      const double* const* ppSrc2, int src2Offset, int src2RowStride,
                                      int src2ElementStride, double* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* W counts the single matrix once wherever it stands, so the limits equal those of
   zelmSub_mam_64f_P: a count of 512 for 3x3 matrices and 128 for 6x6. */
ZelmStatus ZELM_API zelmSub_mma_64f_P(const double* const* ppSrc1, int src1Offset, const double* const* ppSrc2,
                                      int src2Offset, int src2ObjectStride, double* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);

/* dst[n](r, c) = src1(r, c) - src2[n](c, r) */
ZelmStatus ZELM_API zelmSub_mta_32f(const float* pSrc1, int src1RowStride, int src1ElementStride, const float* pSrc2,
                                    int src2ObjectStride, int src2RowStride, int src2ElementStride, float* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* Here the array is the transposed operand, so its matrices cannot receive the results. For width
   4 and height 3, pSrc1 has 3 rows of 4 elements like each result, and every matrix of ppSrc2 has
   4 rows of 3. */
ZelmStatus ZELM_API zelmSub_mta_32f_L(const float* pSrc1, int src1RowStride, int src1ElementStride,
                                      const float* const* ppSrc2, int src2Offset, int src2RowStride,
                                      int src2ElementStride, float* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* src2ObjectStride moves the whole element table of src2 from one matrix to the next,
   independently of the transposed reading inside a matrix. src1 keeps its addresses for all n. */
ZelmStatus ZELM_API zelmSub_mta_32f_P(const float* const* ppSrc1, int src1Offset, const float* const* ppSrc2,
                                      int src2Offset, int src2ObjectStride, float* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);
/* The element dst[n](r, c) combines src1 at r row and c element strides with src2 at n object, c
   row and r element strides. For dst[2](0, 3) that is src1(0, 3) and src2[2](3, 0). */
ZelmStatus ZELM_API zelmSub_mta_64f(const double* pSrc1, int src1RowStride, int src1ElementStride, const double* pSrc2,
                                    int src2ObjectStride, int src2RowStride, int src2ElementStride, double* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* To get src2[n]^T - src1 instead, use zelmSub_tam_64f_L, which takes the array first and the
   single matrix second. Negating the result afterwards would need a second pass and would turn +0
   into -0. */
ZelmStatus ZELM_API zelmSub_mta_64f_L(const double* pSrc1, int src1RowStride, int src1ElementStride,
                                      const double* const* ppSrc2, int src2Offset, int src2RowStride,
                                      int src2ElementStride, double* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* For orders 3 to 6 zelmSub_tma_64f_P can write these values over src2: with a destination table
   in transposed order it leaves (src1^T - src2[n])^T = src1 - src2[n]^T there. */
ZelmStatus ZELM_API zelmSub_mta_64f_P(const double* const* ppSrc1, int src1Offset, const double* const* ppSrc2,
                                      int src2Offset, int src2ObjectStride, double* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);

/* dst[n](r, c) = src1(c, r) - src2[n](r, c) */
ZelmStatus ZELM_API zelmSub_tma_32f(const float* pSrc1, int src1RowStride, int src1ElementStride, const float* pSrc2,
                                    int src2ObjectStride, int src2RowStride, int src2ElementStride, float* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* The shared minuend is read transposed and the list is read as stored, so the matrices of ppSrc2
   may be overwritten by src1^T - src2[n]. pSrc1 must stay apart from all of them. */
ZelmStatus ZELM_API zelmSub_tma_32f_L(const float* pSrc1, int src1RowStride, int src1ElementStride,
                                      const float* const* ppSrc2, int src2Offset, int src2RowStride,
                                      int src2ElementStride, float* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* With src1 = [1 2; 3 4] and src2[0] = [1 1; 1 1] the first result is [0 2; 1 3]. The next one
   starts again from the unchanged src1, as each result depends on src1 and on the src2 matrix of
   the same n. */
ZelmStatus ZELM_API zelmSub_tma_32f_P(const float* const* ppSrc1, int src1Offset, const float* const* ppSrc2,
                                      int src2Offset, int src2ObjectStride, float* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);
/* src1 has width rows and height columns, src2[n] and dst[n] have height rows and width columns.
   With width 3 and height 2, dst[n](1, 2) is src1(2, 1) - src2[n](1, 2). */
ZelmStatus ZELM_API zelmSub_tma_64f(const double* pSrc1, int src1RowStride, int src1ElementStride, const double* pSrc2,
                                    int src2ObjectStride, int src2RowStride, int src2ElementStride, double* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* For 4x4 matrices the _L limit is reached at a count of 576, as W = 16 * 1153 = 18448. The order
   in which the matrices are finished is then not to be relied on, so no table entry of dst may
   lead to a matrix that another n reads. */
ZelmStatus ZELM_API zelmSub_tma_64f_L(const double* pSrc1, int src1RowStride, int src1ElementStride,
                                      const double* const* ppSrc2, int src2Offset, int src2RowStride,
                                      int src2ElementStride, double* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* A destination over src2 has to use the same offset and object stride as src2. For orders 3 to 6
   the entries of its table may be in another order; for all other sizes they must match those of
   ppSrc2 one by one. */
ZelmStatus ZELM_API zelmSub_tma_64f_P(const double* const* ppSrc1, int src1Offset, const double* const* ppSrc2,
                                      int src2Offset, int src2ObjectStride, double* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);

/* dst[n](r, c) = src1(c, r) - src2[n](c, r) */
ZelmStatus ZELM_API zelmSub_tta_32f(const float* pSrc1, int src1RowStride, int src1ElementStride, const float* pSrc2,
                                    int src2ObjectStride, int src2RowStride, int src2ElementStride, float* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* Every source is read transposed, so dst needs its own memory. The results are the transposes of
   src1 - src2[n], with the single matrix as the minuend. */
ZelmStatus ZELM_API zelmSub_tta_32f_L(const float* pSrc1, int src1RowStride, int src1ElementStride,
                                      const float* const* ppSrc2, int src2Offset, int src2RowStride,
                                      int src2ElementStride, float* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* zelmSub_mma_32f_P with width and height exchanged gives the same differences in the stored
   orientation, and there src2 may be overwritten. For orders 3 to 6 a transposed destination table
   makes the result identical to this one. */
ZelmStatus ZELM_API zelmSub_tta_32f_P(const float* const* ppSrc1, int src1Offset, const float* const* ppSrc2,
                                      int src2Offset, int src2ObjectStride, float* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);
/* For width 2 and height 5, src1 and each src2[n] are stored as 2 rows of 5 elements and each
   dst[n] as 5 rows of 2. Packed, src2ObjectStride and dstObjectStride are both 10 elements, while
   the row strides are 5 and 2. */
ZelmStatus ZELM_API zelmSub_tta_64f(const double* pSrc1, int src1RowStride, int src1ElementStride, const double* pSrc2,
                                    int src2ObjectStride, int src2RowStride, int src2ElementStride, double* pDst,
                                    int dstObjectStride, int dstRowStride, int dstElementStride, int width, int height,
                                    int count);
/* The matrices of ppSrc2 may repeat, since sources are only read: two equal entries give two equal
   results in different destinations. Entries of ppDst must not repeat. */
ZelmStatus ZELM_API zelmSub_tta_64f_L(const double* pSrc1, int src1RowStride, int src1ElementStride,
                                      const double* const* ppSrc2, int src2Offset, int src2RowStride,
                                      int src2ElementStride, double* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
/* src1 and src2 may be given through the same element table if src1 is the first matrix of the
   array. dst[0] is then zero for finite elements, and the other results are the differences from
   that first matrix, transposed. */
ZelmStatus ZELM_API zelmSub_tta_64f_P(const double* const* ppSrc1, int src1Offset, const double* const* ppSrc2,
                                      int src2Offset, int src2ObjectStride, double* const* ppDst, int dstOffset,
                                      int dstObjectStride, int width, int height, int count);

/* dst[n](r, c) = src1[n](r, c) - src2[n](r, c) */
ZelmStatus ZELM_API zelmSub_mama_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                     const float* pSrc2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                                     float* pDst, int dstObjectStride, int dstRowStride, int dstElementStride,
                                     int width, int height, int count);
/* Matrix n of the first list minus matrix n of the second. Either list may receive the results,
   but a matrix that occurs in both lists at different n must not be a destination, because its old
   value may still be needed for the other n. */
ZelmStatus ZELM_API zelmSub_mama_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, const float* const* ppSrc2, int src2Offset,
                                       int src2RowStride, int src2ElementStride, float* const* ppDst, int dstOffset,
                                       int dstRowStride, int dstElementStride, int width, int height, int count);
/* For 4x4 matrices 48 * count reaches 9216 at a count of 192 exactly, which is enough for threads.
   The form with one shared subtrahend, zelmSub_mam_32f_P, needs 288. */
ZelmStatus ZELM_API zelmSub_mama_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                       const float* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       float* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                       int count);
/* Neighbouring differences src[n + 1] - src[n] can be formed by passing pSrc1 one object stride
   beyond pSrc2, with a count one less than the number of matrices. dst must then be separate: the
   same memory is read as src1 for one n and as src2 for the next. */
ZelmStatus ZELM_API zelmSub_mama_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride,
                                     int src1ElementStride, const double* pSrc2, int src2ObjectStride,
                                     int src2RowStride, int src2ElementStride, double* pDst, int dstObjectStride,
                                     int dstRowStride, int dstElementStride, int width, int height, int count);
/* ppSrc1Offset-style shifts apply to a whole table, so blocks at one fixed position inside many
   larger matrices can be subtracted by changing the offsets alone, with the strides of the larger
   matrices and the tables left as they are. */
ZelmStatus ZELM_API zelmSub_mama_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, const double* const* ppSrc2, int src2Offset,
                                       int src2RowStride, int src2ElementStride, double* const* ppDst, int dstOffset,
                                       int dstRowStride, int dstElementStride, int width, int height, int count);
/* With orders 3 to 6 and a transposed destination table over src1, each src1[n] becomes (src1[n] -
   src2[n])^T. The elements may trade places within a matrix, but not between matrices of different
   n. */
ZelmStatus ZELM_API zelmSub_mama_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                       const double* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       double* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                       int count);

/* dst[n](r, c) = src1[n](r, c) - src2[n](c, r) */
ZelmStatus ZELM_API zelmSub_mata_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                     const float* pSrc2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                                     float* pDst, int dstObjectStride, int dstRowStride, int dstElementStride,
                                     int width, int height, int count);
/* The same table may be passed as ppSrc1 and ppSrc2 for square matrices, which gives A[n] -
   A[n]^T. In that case ppDst must lead elsewhere, although src1 alone could have been the
   destination. */
ZelmStatus ZELM_API zelmSub_mata_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, const float* const* ppSrc2, int src2Offset,
                                       int src2RowStride, int src2ElementStride, float* const* ppDst, int dstOffset,
                                       int dstRowStride, int dstElementStride, int width, int height, int count);
/* src1 may be overwritten, src2 may not. With width 1 and height 3, src1[n] and dst[n] are columns
   of 3 elements and src2[n] is stored as a row of 3. */
ZelmStatus ZELM_API zelmSub_mata_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                       const float* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       float* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                       int count);
/* The int parameters between the pointers come in the order object, row, element stride. Only
   their position distinguishes them, so for src2, whose rows and columns are exchanged in reading,
   the strides must still be given for the matrix as it is stored. */
ZelmStatus ZELM_API zelmSub_mata_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride,
                                     int src1ElementStride, const double* pSrc2, int src2ObjectStride,
                                     int src2RowStride, int src2ElementStride, double* pDst, int dstObjectStride,
                                     int dstRowStride, int dstElementStride, int width, int height, int count);
/* For 4x4 matrices 48 * count reaches the _L limit at a count of 384, where it is exactly 18432.
   One matrix fewer gives 18384 and stays below. */
ZelmStatus ZELM_API zelmSub_mata_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, const double* const* ppSrc2, int src2Offset,
                                       int src2RowStride, int src2ElementStride, double* const* ppDst, int dstOffset,
                                       int dstRowStride, int dstElementStride, int width, int height, int count);
/* For orders 3 to 6 a transposed destination table over src1 gives src1[n]^T - src2[n], the result
   of zelmSub_tama_64f_P, which itself cannot write over src1. */
ZelmStatus ZELM_API zelmSub_mata_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                       const double* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       double* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                       int count);

/* dst[n](r, c) = src1[n](c, r) - src2[n](r, c) */
ZelmStatus ZELM_API zelmSub_tama_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                     const float* pSrc2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                                     float* pDst, int dstObjectStride, int dstRowStride, int dstElementStride,
                                     int width, int height, int count);
/* The list behind ppSrc2 can be overwritten and then holds src1[n]^T - src2[n]. To subtract the
   transposed list from the plain one and keep the result there, use zelmSub_mata_32f_L with the
   plain list first. */
ZelmStatus ZELM_API zelmSub_tama_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, const float* const* ppSrc2, int src2Offset,
                                       int src2RowStride, int src2ElementStride, float* const* ppDst, int dstOffset,
                                       int dstRowStride, int dstElementStride, int width, int height, int count);
/* With src1[0] = [1 2; 3 4] and src2[0] = [0 1; 1 0] the first result is [1 2; 1 4]: its element
   (0, 1) is 3 - 1, its element (1, 0) is 2 - 1. */
ZelmStatus ZELM_API zelmSub_tama_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                       const float* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       float* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                       int count);
/* For width 4 and height 3, packed matrices of all three arrays have 12 elements and equal object
   strides, but a row of src1 has 3 elements and a row of src2 or dst has 4. */
ZelmStatus ZELM_API zelmSub_tama_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride,
                                     int src1ElementStride, const double* pSrc2, int src2ObjectStride,
                                     int src2RowStride, int src2ElementStride, double* pDst, int dstObjectStride,
                                     int dstRowStride, int dstElementStride, int width, int height, int count);
/* Exchanging the sources here would also exchange which list is transposed, and it would turn the
   sign. The exchanged difference src2[n](r, c) - src1[n](c, r) is formed by zelmSub_mata_64f_L. */
ZelmStatus ZELM_API zelmSub_tama_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, const double* const* ppSrc2, int src2Offset,
                                       int src2RowStride, int src2ElementStride, double* const* ppDst, int dstOffset,
                                       int dstRowStride, int dstElementStride, int width, int height, int count);
/* dst may be src2, with the freedom to reorder its table for orders 3 to 6. Overwriting src1 in
   these orders is done through zelmSub_mata_64f_P with a transposed destination table. */
ZelmStatus ZELM_API zelmSub_tama_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                       const double* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       double* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                       int count);

/* dst[n](r, c) = src1[n](c, r) - src2[n](c, r) */
ZelmStatus ZELM_API zelmSub_tata_32f(const float* pSrc1, int src1ObjectStride, int src1RowStride, int src1ElementStride,
                                     const float* pSrc2, int src2ObjectStride, int src2RowStride, int src2ElementStride,
                                     float* pDst, int dstObjectStride, int dstRowStride, int dstElementStride,
                                     int width, int height, int count);
/* Both lists are stored with width rows and height columns and need a third set of matrices for
   the results. With width and height exchanged, zelmSub_mama_32f_L gives the untransposed
   differences and can do without that memory. */
ZelmStatus ZELM_API zelmSub_tata_32f_L(const float* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, const float* const* ppSrc2, int src2Offset,
                                       int src2RowStride, int src2ElementStride, float* const* ppDst, int dstOffset,
                                       int dstRowStride, int dstElementStride, int width, int height, int count);
/* For 3x3 matrices 27 * count passes 9216 at a count of 342, as in the untransposed form; the
   reading order of the sources has no part in the measure. */
ZelmStatus ZELM_API zelmSub_tata_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                       const float* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       float* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                       int count);
/* For width 3 and height 2, dst[n](1, 2) = src1[n](2, 1) - src2[n](2, 1). The two sources are read
   at the same row and column, but each with its own object, row and element stride. */
ZelmStatus ZELM_API zelmSub_tata_64f(const double* pSrc1, int src1ObjectStride, int src1RowStride,
                                     int src1ElementStride, const double* pSrc2, int src2ObjectStride,
                                     int src2RowStride, int src2ElementStride, double* pDst, int dstObjectStride,
                                     int dstRowStride, int dstElementStride, int width, int height, int count);
/* The differences src1[n] - src2[n] are transposed on their way to ppDst, so each result has
   height rows and width columns. dstRowStride must leave room for width elements, the source row
   strides for height elements. */
ZelmStatus ZELM_API zelmSub_tata_64f_L(const double* const* ppSrc1, int src1Offset, int src1RowStride,
                                       int src1ElementStride, const double* const* ppSrc2, int src2Offset,
                                       int src2RowStride, int src2ElementStride, double* const* ppDst, int dstOffset,
                                       int dstRowStride, int dstElementStride, int width, int height, int count);
/* For orders 3 to 6 zelmSub_mama_64f_P with a transposed destination table leaves these same
   values in src1 or src2. For other sizes, and whenever this form is called, the elements of dst
   must be apart from both sources. */
ZelmStatus ZELM_API zelmSub_tata_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                       const double* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       double* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                       int count);

#ifdef __cplusplus
}
#endif

#endif
