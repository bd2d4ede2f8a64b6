/* Element-wise sums and differences of vectors and constants.
 *
 * Each element of the result is one IEEE operation, whatever the layout, the alignment or the number of threads.
 * The destination may be a source of its own form (same addresses, same strides). An array of constants has the
 * standard form in _P too. Only the argument checks can fail.
 *
 * Threads (base.h): an array call may run on them when its work estimate W is above 20000, or 40000 in the 32f_L
 * exports; zelmSub_vva_64f_P never does. W counts every element of the call's vectors and vector arrays, the
 * destination's included, and every constant of an array: length * (2 * count + 1) for vav and vva,
 * 3 * length * count for vava, count * (2 * length + 1) for vaca and cava, and length * (count + 1) + count for vca
 * and cav. vac counts its constant as a vector, length * (2 * count + 1), and cva counts 2 * count + 1 whatever the
 * length. */
#ifndef ZELM_VECTOR_SUMS_H
#define ZELM_VECTOR_SUMS_H

#include "base.h"

#ifdef __cplusplus
extern "C" {
#endif

/* dst[k] = src[k] + val */
ZelmStatus ZELM_API zelmAdd_vc_32f(const float* pSrc, int srcElementStride, float val, float* pDst,
                                   int dstElementStride, int length);
/* In the _P form a table of pointers takes the place of the element stride. ppSrc holds one
   pointer per element, so length 3 needs three entries, and the single srcOffset serves the whole
   table. The type of ppDst lets the call write through the pointers but not replace them. */
ZelmStatus ZELM_API zelmAdd_vc_32f_P(const float* const* ppSrc, int srcOffset, float val, float* const* ppDst,
                                     int dstOffset, int length);
/* The suffix sets the precision of the addition, so the two types can give different sums:
   16777216 + 1 stays 16777216 in 32f and gives 16777217 here. C linkage rules out overloading, so
   the element type has to be part of the name. */
ZelmStatus ZELM_API zelmAdd_vc_64f(const double* pSrc, int srcElementStride, double val, double* pDst,
                                   int dstElementStride, int length);
/* Adding zero is not quite a copy. In the default rounding mode an element of -0.0 plus a val of
   +0.0 gives +0.0, while subtracting +0.0 keeps the -0.0. */
ZelmStatus ZELM_API zelmAdd_vc_64f_P(const double* const* ppSrc, int srcOffset, double val, double* const* ppDst,
                                     int dstOffset, int length);

/* dst[k] = src1[k] + src2[k] */
ZelmStatus ZELM_API zelmAdd_vv_32f(const float* pSrc1, int src1ElementStride, const float* pSrc2, int src2ElementStride,
                                   float* pDst, int dstElementStride, int length);
/* ppSrc1[k], ppSrc2[k] and ppDst[k] together describe element k, so the three operands may be laid
   out quite differently. A C caller has to cast a float** to const float* const*; C++ converts it
   implicitly. */
ZelmStatus ZELM_API zelmAdd_vv_32f_P(const float* const* ppSrc1, int src1Offset, const float* const* ppSrc2,
                                     int src2Offset, float* const* ppDst, int dstOffset, int length);
/* Either source may be the destination, but the stride has to match as well as the address. With a
   destination stride twice that of the source on the same memory, writing dst[1] would land on
   src[2] before it is read. */
ZelmStatus ZELM_API zelmAdd_vv_64f(const double* pSrc1, int src1ElementStride, const double* pSrc2,
                                   int src2ElementStride, double* pDst, int dstElementStride, int length);
/* There is no count here, so the W estimate does not apply. Overflow shows in the data and not in
   the status: 1e308 + 1e308 stores infinity. */
ZelmStatus ZELM_API zelmAdd_vv_64f_P(const double* const* ppSrc1, int src1Offset, const double* const* ppSrc2,
                                     int src2Offset, double* const* ppDst, int dstOffset, int length);

/* dst[n][k] = src[n][k] + val */
ZelmStatus ZELM_API zelmAdd_vac_32f(const float* pSrc, int srcObjectStride, int srcElementStride, float val,
                                    float* pDst, int dstObjectStride, int dstElementStride, int length, int count);
/* In the _L form the table has one pointer per vector, count entries in all, and srcElementStride
   steps inside each vector. No object stride is needed because the pointers already lead from
   vector to vector. For length 3 the 40000 limit is passed at 6667 vectors, 3 * 13335 = 40005;
   6666 give 39999. */
ZelmStatus ZELM_API zelmAdd_vac_32f_L(const float* const* ppSrc, int srcOffset, int srcElementStride, float val,
                                      float* const* ppDst, int dstOffset, int dstElementStride, int length, int count);
/* Here ppSrc[k] leads to element k of the first vector, and srcObjectStride moves on to the same
   element of the next one. The table size therefore follows length and not count: 1000 vectors of
   3 elements take 3 pointers, where _L takes 1000. */
ZelmStatus ZELM_API zelmAdd_vac_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, float val,
                                      float* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);
/* For length 3 the estimate first passes 20000 at 3333 vectors, 3 * 6667 = 20001; 3332 vectors
   give 19995. */
ZelmStatus ZELM_API zelmAdd_vac_64f(const double* pSrc, int srcObjectStride, int srcElementStride, double val,
                                    double* pDst, int dstObjectStride, int dstElementStride, int length, int count);
/* The doubled limit belongs to 32f_L, so this export can use threads for a size at which its float
   twin does not. Length 3 and count 5000 give 3 * 10001 = 30003, which is above 20000 but below
   40000. */
ZelmStatus ZELM_API zelmAdd_vac_64f_L(const double* const* ppSrc, int srcOffset, int srcElementStride, double val,
                                      double* const* ppDst, int dstOffset, int dstElementStride, int length, int count);
/* The parameter types are the same as in the _L export, so the compiler accepts a call to the
   wrong one. The table would then be read per element instead of per vector, and the second int as
   an object stride instead of an element stride. */
ZelmStatus ZELM_API zelmAdd_vac_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride, double val,
                                      double* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);

/* dst[n][k] = src1[n][k] + src2[k]
 * Checks: null pointers, length, strides, count, offsets; in _L the offsets come before count. */
ZelmStatus ZELM_API zelmAdd_vav_32f(const float* pSrc1, int src1ObjectStride, int src1ElementStride, const float* pSrc2,
                                    int src2ElementStride, float* pDst, int dstObjectStride, int dstElementStride,
                                    int length, int count);
/* src2 is one vector shared by the whole array, so it keeps the plain pointer and stride even in
   _L; ppSrc1 and ppDst have count entries. If an offset and count are both bad, the _L exports
   report the offset and the _P ones the count. */
ZelmStatus ZELM_API zelmAdd_vav_32f_L(const float* const* ppSrc1, int src1Offset, int src1ElementStride,
                                      const float* pSrc2, int src2ElementStride, float* const* ppDst, int dstOffset,
                                      int dstElementStride, int length, int count);
/* In _P src2 gets a table too, with length entries. It has an offset but no object stride, as
   there is no second vector to move on to. For length 6 the limit is passed at 1667 vectors, 6 *
   3335 = 20010; 1666 give 19998. */
ZelmStatus ZELM_API zelmAdd_vav_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                      const float* const* ppSrc2, int src2Offset, float* const* ppDst, int dstOffset,
                                      int dstObjectStride, int length, int count);
/* Of the two sources, src1 has the form of the destination and can be updated in place; src2 does
   not. If the first destination vector lay over src2, later vectors could add changed values: with
   src2[0] = 1, a sum 2 + 1 stores 3 there, and the next vector's 5 would give 8 instead of 6. */
ZelmStatus ZELM_API zelmAdd_vav_64f(const double* pSrc1, int src1ObjectStride, int src1ElementStride,
                                    const double* pSrc2, int src2ElementStride, double* pDst, int dstObjectStride,
                                    int dstElementStride, int length, int count);
/* W counts the shared vector once. Length 4 and count 10 give 4 * 21 = 84: 40 elements of src1, 4
   of src2 and 40 of the destination. */
ZelmStatus ZELM_API zelmAdd_vav_64f_L(const double* const* ppSrc1, int src1Offset, int src1ElementStride,
                                      const double* pSrc2, int src2ElementStride, double* const* ppDst, int dstOffset,
                                      int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmAdd_vav_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                      const double* const* ppSrc2, int src2Offset, double* const* ppDst, int dstOffset,
                                      int dstObjectStride, int length, int count);

/* dst[n][k] = src1[n][k] + src2[n][k] */
ZelmStatus ZELM_API zelmAdd_vava_32f(const float* pSrc1, int src1ObjectStride, int src1ElementStride,
                                     const float* pSrc2, int src2ObjectStride, int src2ElementStride, float* pDst,
                                     int dstObjectStride, int dstElementStride, int length, int count);
/* The tables decide which vectors are paired: entry n of ppSrc1 is added to entry n of ppSrc2,
   wherever they lie in memory. A source table may repeat a pointer, but a repeat in ppDst makes
   two sums share one place, and with threads it is not fixed which one remains. */
ZelmStatus ZELM_API zelmAdd_vava_32f_L(const float* const* ppSrc1, int src1Offset, int src1ElementStride,
                                       const float* const* ppSrc2, int src2Offset, int src2ElementStride,
                                       float* const* ppDst, int dstOffset, int dstElementStride, int length, int count);
/* Each of the three tables has length entries, and each operand has its own object stride, so a
   source with gaps between its vectors can go to a packed destination. */
ZelmStatus ZELM_API zelmAdd_vava_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                       const float* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       float* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);
/* For length 4 the limit is passed at 1667 vectors, 3 * 4 * 1667 = 20004; 1666 give 19992. */
ZelmStatus ZELM_API zelmAdd_vava_64f(const double* pSrc1, int src1ObjectStride, int src1ElementStride,
                                     const double* pSrc2, int src2ObjectStride, int src2ElementStride, double* pDst,
                                     int dstObjectStride, int dstElementStride, int length, int count);
/* A running total can be kept by passing it as a source and as the destination. Each call rounds
   once, so the order of the calls can matter: 1e16 + 1 + 1 stays 1e16 when added one by one, while
   adding 2 at once gives 1e16 + 2. */
ZelmStatus ZELM_API zelmAdd_vava_64f_L(const double* const* ppSrc1, int src1Offset, int src1ElementStride,
                                       const double* const* ppSrc2, int src2Offset, int src2ElementStride,
                                       double* const* ppDst, int dstOffset, int dstElementStride, int length,
                                       int count);
ZelmStatus ZELM_API zelmAdd_vava_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                       const double* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       double* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);

/* dst[n][k] = src[k] + val[n] */
ZelmStatus ZELM_API zelmAdd_vca_32f(const float* pSrc, int srcElementStride, const float* pVal, int valObjectStride,
                                    float* pDst, int dstObjectStride, int dstElementStride, int length, int count);
/* In _L the constants have a table of their own with one pointer per constant, count entries like
   ppDst, and entry n of both belongs together. The source is a single vector and keeps its plain
   pointer and stride. */
ZelmStatus ZELM_API zelmAdd_vca_32f_L(const float* pSrc, int srcElementStride, const float* const* ppVal, int valOffset,
                                      float* const* ppDst, int dstOffset, int dstElementStride, int length, int count);
/* The tables change sides against _L: the source vector has one, with length entries, and the
   constants are a plain pointer with a stride. The source {1, 2, 3} with the constants {10, 20}
   gives {11, 12, 13} and {21, 22, 23}. */
ZelmStatus ZELM_API zelmAdd_vca_32f_P(const float* const* ppSrc, int srcOffset, const float* pVal, int valObjectStride,
                                      float* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);
/* Neither source has the form of the destination, so the in-place rule does not cover this
   operation. Storing the first result over pSrc would change the vector that the later results
   still read. */
ZelmStatus ZELM_API zelmAdd_vca_64f(const double* pSrc, int srcElementStride, const double* pVal, int valObjectStride,
                                    double* pDst, int dstObjectStride, int dstElementStride, int length, int count);
/* For length 3 the estimate comes to 4 * count + 3. It passes the limit at 5000 constants with
   20003; 4999 give 19999. */
ZelmStatus ZELM_API zelmAdd_vca_64f_L(const double* pSrc, int srcElementStride, const double* const* ppVal,
                                      int valOffset, double* const* ppDst, int dstOffset, int dstElementStride,
                                      int length, int count);
/* The source vector is counted once: length 3 and count 2 give 3 * 3 + 2 = 11, which is 3 source
   elements, 6 results and 2 constants. */
ZelmStatus ZELM_API zelmAdd_vca_64f_P(const double* const* ppSrc, int srcOffset, const double* pVal,
                                      int valObjectStride, double* const* ppDst, int dstOffset, int dstObjectStride,
                                      int length, int count);

/* dst[n][k] = src[n][k] + val[n] */
ZelmStatus ZELM_API zelmAdd_vaca_32f(const float* pSrc, int srcObjectStride, int srcElementStride, const float* pVal,
                                     int valObjectStride, float* pDst, int dstObjectStride, int dstElementStride,
                                     int length, int count);
/* Entry n of ppVal goes with entry n of ppSrc and ppDst, so the three tables have count entries
   each. For length 3 the 40000 limit is passed at 5715 vectors, 5715 * 7 = 40005; 5714 give 39998. */
ZelmStatus ZELM_API zelmAdd_vaca_32f_L(const float* const* ppSrc, int srcOffset, int srcElementStride,
                                       const float* const* ppVal, int valOffset, float* const* ppDst, int dstOffset,
                                       int dstElementStride, int length, int count);
/* The destination may be the source array, but it must not cover the constants. val[n] serves
   length additions, and a result stored over it could change the later ones. */
ZelmStatus ZELM_API zelmAdd_vaca_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, const float* pVal,
                                       int valObjectStride, float* const* ppDst, int dstOffset, int dstObjectStride,
                                       int length, int count);
/* For length 3 the limit is passed at 2858 vectors, 2858 * 7 = 20006; 2857 give 19999. */
ZelmStatus ZELM_API zelmAdd_vaca_64f(const double* pSrc, int srcObjectStride, int srcElementStride, const double* pVal,
                                     int valObjectStride, double* pDst, int dstObjectStride, int dstElementStride,
                                     int length, int count);
ZelmStatus ZELM_API zelmAdd_vaca_64f_L(const double* const* ppSrc, int srcOffset, int srcElementStride,
                                       const double* const* ppVal, int valOffset, double* const* ppDst, int dstOffset,
                                       int dstElementStride, int length, int count);
/* Each vector gets its own constant: {1, 2} and {3, 4} with the constants {10, 20} give {11, 12}
   and {23, 24}. valObjectStride advances together with the object strides of source and
   destination. */
ZelmStatus ZELM_API zelmAdd_vaca_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride,
                                       const double* pVal, int valObjectStride, double* const* ppDst, int dstOffset,
                                       int dstObjectStride, int length, int count);

/* dst[k] = src[k] - val */
ZelmStatus ZELM_API zelmSub_vc_32f(const float* pSrc, int srcElementStride, float val, float* pDst,
                                   int dstElementStride, int length);
/* In IEEE arithmetic x - y equals x + (-y), so for numbers this gives the same results as
   zelmAdd_vc_32f_P with -val. */
ZelmStatus ZELM_API zelmSub_vc_32f_P(const float* const* ppSrc, int srcOffset, float val, float* const* ppDst,
                                     int dstOffset, int length);
/* An element equal to val gives +0.0 in the default rounding mode. Infinity minus infinity gives
   NaN, which is stored like any other result and does not change the status. */
ZelmStatus ZELM_API zelmSub_vc_64f(const double* pSrc, int srcElementStride, double val, double* pDst,
                                   int dstElementStride, int length);
/* A float passed as val is widened without error, but it is not the double written with the same
   digits: an element of 0.1 minus 0.1f gives about -1.49e-9 and not 0. */
ZelmStatus ZELM_API zelmSub_vc_64f_P(const double* const* ppSrc, int srcOffset, double val, double* const* ppDst,
                                     int dstOffset, int length);

/* dst[k] = val - src[k]
 * The minuend is the second source in the argument list. */
ZelmStatus ZELM_API zelmSub_cv_32f(const float* pSrc, int srcElementStride, float val, float* pDst,
                                   int dstElementStride, int length);
/* The parameters are those of zelmSub_vc_32f_P, so the name alone decides the sign: an element of
   3 and a val of 10 give 7 here and -7 there. */
ZelmStatus ZELM_API zelmSub_cv_32f_P(const float* const* ppSrc, int srcOffset, float val, float* const* ppDst,
                                     int dstOffset, int length);
/* This is not exactly the negated vc result. For equal operands both forms give +0.0 in the
   default rounding mode, while negating the vc result would give -0.0. */
ZelmStatus ZELM_API zelmSub_cv_64f(const double* pSrc, int srcElementStride, double val, double* pDst,
                                   int dstElementStride, int length);
/* To flip signs, val has to be -0.0. With +0.0 an element of +0.0 stays +0.0, while -0.0 - 0.0
   gives -0.0. */
ZelmStatus ZELM_API zelmSub_cv_64f_P(const double* const* ppSrc, int srcOffset, double val, double* const* ppDst,
                                     int dstOffset, int length);

/* dst[k] = src1[k] - src2[k] */
ZelmStatus ZELM_API zelmSub_vv_32f(const float* pSrc1, int src1ElementStride, const float* pSrc2, int src2ElementStride,
                                   float* pDst, int dstElementStride, int length);
/* Here the first source is the minuend, unlike in the cv form. The result may still replace either
   source, as each difference reads its two operands before it is stored. */
ZelmStatus ZELM_API zelmSub_vv_32f_P(const float* const* ppSrc1, int src1Offset, const float* const* ppSrc2,
                                     int src2Offset, float* const* ppDst, int dstOffset, int length);
/* When one operand lies between half and twice the other, the difference is exact, so an error in
   it comes from the operands: 16777217 stored as 32f is already 16777216. */
ZelmStatus ZELM_API zelmSub_vv_64f(const double* pSrc1, int src1ElementStride, const double* pSrc2,
                                   int src2ElementStride, double* pDst, int dstElementStride, int length);
/* The two source tables may list their elements in different orders. With the entries of ppSrc2
   reversed, the first element of src1 is paired with the last one of src2. */
ZelmStatus ZELM_API zelmSub_vv_64f_P(const double* const* ppSrc1, int src1Offset, const double* const* ppSrc2,
                                     int src2Offset, double* const* ppDst, int dstOffset, int length);

/* dst[n][k] = src[n][k] - val */
ZelmStatus ZELM_API zelmSub_vac_32f(const float* pSrc, int srcObjectStride, int srcElementStride, float val,
                                    float* pDst, int dstObjectStride, int dstElementStride, int length, int count);
/* The estimate treats the constant as a whole vector although it is one number: length 8 and count
   4 give 8 * 9 = 72, which is 32 + 32 + 8. */
ZelmStatus ZELM_API zelmSub_vac_32f_L(const float* const* ppSrc, int srcOffset, int srcElementStride, float val,
                                      float* const* ppDst, int dstOffset, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmSub_vac_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, float val,
                                      float* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);
ZelmStatus ZELM_API zelmSub_vac_64f(const double* pSrc, int srcObjectStride, int srcElementStride, double val,
                                    double* pDst, int dstObjectStride, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmSub_vac_64f_L(const double* const* ppSrc, int srcOffset, int srcElementStride, double val,
                                      double* const* ppDst, int dstOffset, int dstElementStride, int length, int count);
/* Long vectors reach the limit with few objects: for length 100 it takes 100 vectors, 100 * 201 =
   20100; 99 give 19900. */
ZelmStatus ZELM_API zelmSub_vac_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride, double val,
                                      double* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);

/* dst[n][k] = val - src[n][k]
 * The minuend is the second source in the argument list. */
ZelmStatus ZELM_API zelmSub_cva_32f(const float* pSrc, int srcObjectStride, int srcElementStride, float val,
                                    float* pDst, int dstObjectStride, int dstElementStride, int length, int count);
/* Length plays no part in the estimate here. The 40000 limit is passed at 20000 vectors with
   40001, whether they have 3 elements or 300; 19999 give 39999. */
ZelmStatus ZELM_API zelmSub_cva_32f_L(const float* const* ppSrc, int srcOffset, int srcElementStride, float val,
                                      float* const* ppDst, int dstOffset, int dstElementStride, int length, int count);
/* The parameter types match zelmSub_vac_32f_P, so the compiler does not notice a mix-up of the
   two; the results would have the opposite sign. */
ZelmStatus ZELM_API zelmSub_cva_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, float val,
                                      float* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);
/* The limit is passed at 10000 vectors with 20001. For length 100 the vac form already gets there
   at 100 vectors, so the two directions of the same subtraction can differ in their use of
   threads. */
ZelmStatus ZELM_API zelmSub_cva_64f(const double* pSrc, int srcObjectStride, int srcElementStride, double val,
                                    double* pDst, int dstObjectStride, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmSub_cva_64f_L(const double* const* ppSrc, int srcOffset, int srcElementStride, double val,
                                      double* const* ppDst, int dstOffset, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmSub_cva_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride, double val,
                                      double* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);

/* dst[n][k] = src1[n][k] - src2[k]
 * Checks: null pointers, length, strides, count, offsets; in _L the offsets come before count. */
ZelmStatus ZELM_API zelmSub_vav_32f(const float* pSrc1, int src1ObjectStride, int src1ElementStride, const float* pSrc2,
                                    int src2ElementStride, float* pDst, int dstObjectStride, int dstElementStride,
                                    int length, int count);
/* The shared vector is the subtrahend, as in moving points to a new origin: {3, 4} and {6, 8}
   minus {1, 1} give {2, 3} and {5, 7}. */
ZelmStatus ZELM_API zelmSub_vav_32f_L(const float* const* ppSrc1, int src1Offset, int src1ElementStride,
                                      const float* pSrc2, int src2ElementStride, float* const* ppDst, int dstOffset,
                                      int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmSub_vav_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                      const float* const* ppSrc2, int src2Offset, float* const* ppDst, int dstOffset,
                                      int dstObjectStride, int length, int count);
ZelmStatus ZELM_API zelmSub_vav_64f(const double* pSrc1, int src1ObjectStride, int src1ElementStride,
                                    const double* pSrc2, int src2ElementStride, double* pDst, int dstObjectStride,
                                    int dstElementStride, int length, int count);
/* Length 6 and count 2000 give 6 * 4001 = 24006, enough for threads here but not in the 32f_L
   export. */
ZelmStatus ZELM_API zelmSub_vav_64f_L(const double* const* ppSrc1, int src1Offset, int src1ElementStride,
                                      const double* pSrc2, int src2ElementStride, double* const* ppDst, int dstOffset,
                                      int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmSub_vav_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                      const double* const* ppSrc2, int src2Offset, double* const* ppDst, int dstOffset,
                                      int dstObjectStride, int length, int count);

/* dst[n][k] = src1[k] - src2[n][k] */
ZelmStatus ZELM_API zelmSub_vva_32f(const float* pSrc1, int src1ElementStride, const float* pSrc2, int src2ObjectStride,
                                    int src2ElementStride, float* pDst, int dstObjectStride, int dstElementStride,
                                    int length, int count);
/* The shared minuend keeps the plain form, and ppSrc2 and ppDst have count entries. For length 6
   the 40000 limit is passed at 3333 vectors, 6 * 6667 = 40002; 3332 give 39990. */
ZelmStatus ZELM_API zelmSub_vva_32f_L(const float* pSrc1, int src1ElementStride, const float* const* ppSrc2,
                                      int src2Offset, int src2ElementStride, float* const* ppDst, int dstOffset,
                                      int dstElementStride, int length, int count);
/* In-place use is the reverse of vav: src2, the subtrahend, has the form of the destination. A
   minuend of 10 with 3 and 4 in src2 leaves 7 and 6 in their place. */
ZelmStatus ZELM_API zelmSub_vva_32f_P(const float* const* ppSrc1, int src1Offset, const float* const* ppSrc2,
                                      int src2Offset, int src2ObjectStride, float* const* ppDst, int dstOffset,
                                      int dstObjectStride, int length, int count);
/* The object stride belongs to the second source here, so the argument list differs from that of
   vav and changing the name in a call is not enough. */
ZelmStatus ZELM_API zelmSub_vva_64f(const double* pSrc1, int src1ElementStride, const double* pSrc2,
                                    int src2ObjectStride, int src2ElementStride, double* pDst, int dstObjectStride,
                                    int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmSub_vva_64f_L(const double* pSrc1, int src1ElementStride, const double* const* ppSrc2,
                                      int src2Offset, int src2ElementStride, double* const* ppDst, int dstOffset,
                                      int dstElementStride, int length, int count);
/* The size makes no difference to this export: length 6 and count 10000 give W = 120006, far above
   the limit, and it still uses no threads. The other two 64f exports of this operation follow the
   20000 limit. */
ZelmStatus ZELM_API zelmSub_vva_64f_P(const double* const* ppSrc1, int src1Offset, const double* const* ppSrc2,
                                      int src2Offset, int src2ObjectStride, double* const* ppDst, int dstOffset,
                                      int dstObjectStride, int length, int count);

/* dst[n][k] = src1[n][k] - src2[n][k] */
ZelmStatus ZELM_API zelmSub_vava_32f(const float* pSrc1, int src1ObjectStride, int src1ElementStride,
                                     const float* pSrc2, int src2ObjectStride, int src2ElementStride, float* pDst,
                                     int dstObjectStride, int dstElementStride, int length, int count);
/* As with the sums, _L and _P have the same parameter types here, so the suffix has to match how
   the tables were built: count entries for this one, length entries for _P. */
ZelmStatus ZELM_API zelmSub_vava_32f_L(const float* const* ppSrc1, int src1Offset, int src1ElementStride,
                                       const float* const* ppSrc2, int src2Offset, int src2ElementStride,
                                       float* const* ppDst, int dstOffset, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmSub_vava_32f_P(const float* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                       const float* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       float* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);
/* Subtracting an array from itself gives +0.0 for finite elements in the default rounding mode,
   but NaN where an element is infinite or NaN. */
ZelmStatus ZELM_API zelmSub_vava_64f(const double* pSrc1, int src1ObjectStride, int src1ElementStride,
                                     const double* pSrc2, int src2ObjectStride, int src2ElementStride, double* pDst,
                                     int dstObjectStride, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmSub_vava_64f_L(const double* const* ppSrc1, int src1Offset, int src1ElementStride,
                                       const double* const* ppSrc2, int src2Offset, int src2ElementStride,
                                       double* const* ppDst, int dstOffset, int dstElementStride, int length,
                                       int count);
ZelmStatus ZELM_API zelmSub_vava_64f_P(const double* const* ppSrc1, int src1Offset, int src1ObjectStride,
                                       const double* const* ppSrc2, int src2Offset, int src2ObjectStride,
                                       double* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);

/* dst[n][k] = src[k] - val[n] */
ZelmStatus ZELM_API zelmSub_vca_32f(const float* pSrc, int srcElementStride, const float* pVal, int valObjectStride,
                                    float* pDst, int dstObjectStride, int dstElementStride, int length, int count);
/* Each constant makes one shifted copy of the source: {5, 6} with the constants {1, 2} gives {4,
   5} and {3, 4}. */
ZelmStatus ZELM_API zelmSub_vca_32f_L(const float* pSrc, int srcElementStride, const float* const* ppVal, int valOffset,
                                      float* const* ppDst, int dstOffset, int dstElementStride, int length, int count);
/* For length 100 the estimate comes to 101 * count + 100. It passes the limit at 198 constants
   with 20098; 197 give 19997. */
ZelmStatus ZELM_API zelmSub_vca_32f_P(const float* const* ppSrc, int srcOffset, const float* pVal, int valObjectStride,
                                      float* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);
ZelmStatus ZELM_API zelmSub_vca_64f(const double* pSrc, int srcElementStride, const double* pVal, int valObjectStride,
                                    double* pDst, int dstObjectStride, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmSub_vca_64f_L(const double* pSrc, int srcElementStride, const double* const* ppVal,
                                      int valOffset, double* const* ppDst, int dstOffset, int dstElementStride,
                                      int length, int count);
ZelmStatus ZELM_API zelmSub_vca_64f_P(const double* const* ppSrc, int srcOffset, const double* pVal,
                                      int valObjectStride, double* const* ppDst, int dstOffset, int dstObjectStride,
                                      int length, int count);

/* dst[n][k] = val[n] - src[k]
 * The minuend is the second source in the argument list. */
ZelmStatus ZELM_API zelmSub_cav_32f(const float* pSrc, int srcElementStride, const float* pVal, int valObjectStride,
                                    float* pDst, int dstObjectStride, int dstElementStride, int length, int count);
/* The parameter types equal those of zelmSub_vca_32f_L and the results have the opposite sign: {5,
   6} with the constants {1, 2} gives {-4, -5} and {-3, -4}. */
ZelmStatus ZELM_API zelmSub_cav_32f_L(const float* pSrc, int srcElementStride, const float* const* ppVal, int valOffset,
                                      float* const* ppDst, int dstOffset, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmSub_cav_32f_P(const float* const* ppSrc, int srcOffset, const float* pVal, int valObjectStride,
                                      float* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);
/* Unlike cva, this form counts the length in its estimate: 5000 constants with length 3 give 20003
   and pass the limit, while length 2 gives 15002 and does not. */
ZelmStatus ZELM_API zelmSub_cav_64f(const double* pSrc, int srcElementStride, const double* pVal, int valObjectStride,
                                    double* pDst, int dstObjectStride, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmSub_cav_64f_L(const double* pSrc, int srcElementStride, const double* const* ppVal,
                                      int valOffset, double* const* ppDst, int dstOffset, int dstElementStride,
                                      int length, int count);
/* ppSrc and ppDst have length entries each. A step to the next constant by valObjectStride goes
   with a step to the next result vector by dstObjectStride, while the source stays where it is. */
ZelmStatus ZELM_API zelmSub_cav_64f_P(const double* const* ppSrc, int srcOffset, const double* pVal,
                                      int valObjectStride, double* const* ppDst, int dstOffset, int dstObjectStride,
                                      int length, int count);

/* dst[n][k] = src[n][k] - val[n] */
ZelmStatus ZELM_API zelmSub_vaca_32f(const float* pSrc, int srcObjectStride, int srcElementStride, const float* pVal,
                                     int valObjectStride, float* pDst, int dstObjectStride, int dstElementStride,
                                     int length, int count);
/* With the mean of each vector as its constant this centres the vectors: {1, 3} with 2 gives {-1,
   1}. */
ZelmStatus ZELM_API zelmSub_vaca_32f_L(const float* const* ppSrc, int srcOffset, int srcElementStride,
                                       const float* const* ppVal, int valOffset, float* const* ppDst, int dstOffset,
                                       int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmSub_vaca_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, const float* pVal,
                                       int valObjectStride, float* const* ppDst, int dstOffset, int dstObjectStride,
                                       int length, int count);
/* The constants may be elements of the source, such as the first one of each vector, if the
   results go elsewhere. In place this breaks: {5, 7, 9} should become {0, 2, 4}, but once the
   first 0 is stored over the 5, the others could come out as 7 and 9. */
ZelmStatus ZELM_API zelmSub_vaca_64f(const double* pSrc, int srcObjectStride, int srcElementStride, const double* pVal,
                                     int valObjectStride, double* pDst, int dstObjectStride, int dstElementStride,
                                     int length, int count);
ZelmStatus ZELM_API zelmSub_vaca_64f_L(const double* const* ppSrc, int srcOffset, int srcElementStride,
                                       const double* const* ppVal, int valOffset, double* const* ppDst, int dstOffset,
                                       int dstElementStride, int length, int count);
/* For length 6 the limit is passed at 1539 vectors, 1539 * 13 = 20007; 1538 give 19994. */
ZelmStatus ZELM_API zelmSub_vaca_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride,
                                       const double* pVal, int valObjectStride, double* const* ppDst, int dstOffset,
                                       int dstObjectStride, int length, int count);

/* dst[n][k] = val[n] - src[n][k]
 * The minuend is the second source in the argument list. */
ZelmStatus ZELM_API zelmSub_cava_32f(const float* pSrc, int srcObjectStride, int srcElementStride, const float* pVal,
                                     int valObjectStride, float* pDst, int dstObjectStride, int dstElementStride,
                                     int length, int count);
/* For length 6 the 40000 limit is passed at 3077 vectors, 3077 * 13 = 40001; 3076 give 39988. */
ZelmStatus ZELM_API zelmSub_cava_32f_L(const float* const* ppSrc, int srcOffset, int srcElementStride,
                                       const float* const* ppVal, int valOffset, float* const* ppDst, int dstOffset,
                                       int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmSub_cava_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, const float* pVal,
                                       int valObjectStride, float* const* ppDst, int dstOffset, int dstObjectStride,
                                       int length, int count);
/* The estimate grows with the length, which that of cva does not: length 3 and count 100 give 700
   here and 201 there. */
ZelmStatus ZELM_API zelmSub_cava_64f(const double* pSrc, int srcObjectStride, int srcElementStride, const double* pVal,
                                     int valObjectStride, double* pDst, int dstObjectStride, int dstElementStride,
                                     int length, int count);
ZelmStatus ZELM_API zelmSub_cava_64f_L(const double* const* ppSrc, int srcOffset, int srcElementStride,
                                       const double* const* ppVal, int valOffset, double* const* ppDst, int dstOffset,
                                       int dstElementStride, int length, int count);
/* The source, here the subtrahend, may be the destination: {1, 2} and {3, 4} with the constants
   {10, 20} become {9, 8} and {17, 16}. */
ZelmStatus ZELM_API zelmSub_cava_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride,
                                       const double* pVal, int valObjectStride, double* const* ppDst, int dstOffset,
                                       int dstObjectStride, int length, int count);

#ifdef __cplusplus
}
#endif

#endif
