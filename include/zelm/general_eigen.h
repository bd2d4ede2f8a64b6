/* Eigenvalues and eigenvectors of general real square matrices A, by double-shift QR iteration without balancing.
 *
 * LEFT AND RIGHT ARE SWAPPED against the textbook, because the matrix iterated is the transpose of A: Left gives the
 * vectors with A y = lambda y, and Right those with x' A = lambda x'.
 *
 * Eigenvalues. pValRe and pValIm take `order` values for each matrix, unsorted. A real eigenvalue has the imaginary
 * part +0. A complex pair takes two consecutive entries k and k + 1 with equal real parts, the one with the positive
 * imaginary part first; the second imaginary part is the negative of the first, except that rounding downward or
 * upward the two can differ in magnitude by up to twice the smallest subnormal number where they lie below the
 * smallest normal one.
 *
 * Eigenvectors. Column k of a destination belongs to eigenvalue k and has length 1 up to rounding, with either sign,
 * except that rounding downward or toward zero, that of a real eigenvalue in Right and in the first destination comes
 * out longer, up to the square root of the largest number, where its squares overflow before it is scaled: 256 for the
 * last column of [[0.5, 1, 0, 0], [0, 0.5, 1, 0], [0, 0, 0.5, 1], [0, 0, 0, 0.5]] in 32f. Its direction holds. For a
 * pair, the vector of eigenvalue k is
 *     x = column k + i * column (k + 1)    where x' A = lambda x',
 *     y = column k - i * column (k + 1)    where A y = lambda y,
 * with length 1 and an entry of largest modulus real, all up to rounding; that of eigenvalue k + 1 is its conjugate.
 * Repeated eigenvalues may get parallel vectors. A destination may be the source itself.
 *
 * Exchanging the source's rowStride and elementStride (in _P, listing the table by columns) passes A' instead. The
 * relations then swap, but each destination keeps its sign, so a pair's vector of eigenvalue k reads
 *     y = column k + i * column (k + 1)    where A y = lambda y,      in Right and the first destination,
 *     x = column k - i * column (k + 1)    where x' A = lambda x',    in Left and the second destination,
 * and the eigenvalues can come in another order.
 *
 * pBuffer is scratch of the size that the queries below give, whatever the count. It must never be null, though a
 * call on threads leaves it alone and uses scratch of its own. Results do not depend on its address, nor on threads.
 *
 * The layouts of one form give the same bits. The single-matrix and array forms of EigenValuesVectors can differ,
 * each within the errors below, in their last digits, in the signs of vectors, and in the order and kind of the
 * eigenvalues. So can those of Left where A holds NaN or infinity or, in 64f, where the iteration meets a 2x2 block
 * with real eigenvalues less than about 3e-19 apart, as it does for most matrices of order 3 or more whose largest
 * entry lies between 2^-400 and 1e-19 in magnitude, and for some up to about 1e-17.
 *
 * Scale. With L the largest magnitude in A and P the power of two with P <= L < 2P, A is first divided by P where L
 * lies below 2^-40 or reaches 2^41 (2^-400 and 2^401 in 64f), and the eigenvalues are multiplied back. Each part of an
 * eigenvalue can then be off by up to twice the smallest subnormal number beyond the errors below, and a vector's error
 * by as much: an imaginary part that would round to zero is kept at plus or minus the smallest subnormal number, so
 * that a pair still shows as one. Eigenvalues can overflow once |A| nears the largest number.
 *
 * Accuracy. Below, eps is 2^-23 for 32f and 2^-52 for 64f, and |A| is the 2-norm, the largest singular value (the
 * Frobenius norm, never smaller, may stand in for it). The errors are backward errors: each eigenvalue lambda is one of
 * a matrix within C eps |A| of A, that is, A - lambda I has a singular value of at most C eps |A|, and each vector,
 * scaled to length 1, has |A y - lambda y| or |x' A - lambda x'| of at most C eps |A|. In tests up to order 16 of
 * random, graded, defective, companion, orthogonal and far from normal matrices and perturbed cycles, with L from
 * subnormal to near overflow, C stayed below 42 rounding to nearest and 400 in the other modes, most in EigenValues at
 * L well above 1, where its absolute test costs more sweeps. They say little of the eigenvalues where A is far from
 * normal: a simple eigenvalue can be off by about C eps |A| / |x' y| (x and y of length 1), and one of a Jordan block
 * of size k by about (C eps)^(1/k) |A|, so that a pair can come out as two real eigenvalues, or the other way round.
 *
 * EigenValues counts a subdiagonal entry of the matrix that it iterates as zero by an absolute test (below). The
 * operations with vectors count it as zero up to eps times the sum of the magnitudes of the two diagonal entries beside
 * it (where that sum, rounded, is at most 2^-125, or 2^-1021 in 64f, the largest column sum of magnitudes in the upper
 * triangle of the part not yet split off, from the row of the last entry that the current search counted as zero, if
 * any), and always up to order 2^-102 (order 2^-969), both after the scaling above; once a search for one eigenvalue
 * has taken 30 sweeps, also up to eps min(1, L), or eps P where A was scaled, for the rest of the matrix. So the
 * eigenvalues of EigenValues can differ from the others' in order, in their last digits and in kind: for
 * [[1, e], [-1, 1]] with e = 2 eps, EigenValues finds the pair 1 +- sqrt(2 eps) i and the others the real pair 1, 1.
 *
 * Checks, in order: null pointers, order, count, the source's offset, its strides, the destinations' offsets, their
 * strides. After them a matrix can fail with
 *     StatusNoConvergence     It took 30 * order double-shift sweeps in all, over all its eigenvalues: the sweep that
 *                             reaches that count ends it. Only the eigenvalues found before, the last entries, are
 *                             written.
 *     StatusEigenvectorBlock  A 2x2 system for a vector had no usable pivot; no matrix is known to lead to it. All
 *                             its eigenvalues are written.
 * Its vectors are then not written. The matrices before it are done and those after it are left alone; on threads
 * each share stops only at a failure of its own, and base.h says which status the call returns. The work estimate is
 * (order^2 + order) count for EigenValues, with threshold 10000, and (3 order^2 + order) count for
 * EigenValuesVectors, with threshold 7000. Left and Right never run on threads.
 * NaN and infinity are not detected: they give StatusNoConvergence, or StatusOk with meaningless results. */
#ifndef ZELM_GENERAL_EIGEN_H
#define ZELM_GENERAL_EIGEN_H

#include "base.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The bytes of scratch that EigenValues needs: order * (order + 5) elements. Checks the pointer, then the order:
 * StatusBadSize also if the size does not fit an int, that is above order 23167 (16381 in 64f). */
ZelmStatus ZELM_API zelmEigenValuesGetBufSize_32f(int order, int* pSize);
ZelmStatus ZELM_API zelmEigenValuesGetBufSize_64f(int order, int* pSize);

/* The same for the three operations that give vectors: order * (3 * order + 5) elements, up to order 13376 (9458 in
 * 64f). */
ZelmStatus ZELM_API zelmEigenValuesVectorsGetBufSize_32f(int order, int* pSize);
ZelmStatus ZELM_API zelmEigenValuesVectorsGetBufSize_64f(int order, int* pSize);

/* The eigenvalues alone. A subdiagonal entry counts as zero up to eps min(1, L), or up to order 2^-102 P in 32f
 * (order 2^-969 P in 64f) once P passes 2^79 / order (2^917 / order). Once L reaches 2^41 (2^401) and a search for
 * one eigenvalue has taken 30 sweeps, entries up to eps P count as zero for the rest of the matrix. */
ZelmStatus ZELM_API zelmEigenValues_m_32f(const float* pSrc, int srcRowStride, int srcElementStride, float* pValRe,
                                          float* pValIm, int order, float* pBuffer);
ZelmStatus ZELM_API zelmEigenValues_m_32f_P(const float* const* ppSrc, int srcOffset, float* pValRe, float* pValIm,
                                            int order, float* pBuffer);
ZelmStatus ZELM_API zelmEigenValues_m_64f(const double* pSrc, int srcRowStride, int srcElementStride, double* pValRe,
                                          double* pValIm, int order, double* pBuffer);
ZelmStatus ZELM_API zelmEigenValues_m_64f_P(const double* const* ppSrc, int srcOffset, double* pValRe, double* pValIm,
                                            int order, double* pBuffer);

/* The same for each matrix of an array. */
ZelmStatus ZELM_API zelmEigenValues_ma_32f(const float* pSrc, int srcObjectStride, int srcRowStride,
                                           int srcElementStride, float* pValRe, float* pValIm, int order, int count,
                                           float* pBuffer);
ZelmStatus ZELM_API zelmEigenValues_ma_32f_L(const float* const* ppSrc, int srcOffset, int srcRowStride,
                                             int srcElementStride, float* pValRe, float* pValIm, int order, int count,
                                             float* pBuffer);
ZelmStatus ZELM_API zelmEigenValues_ma_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride,
                                             float* pValRe, float* pValIm, int order, int count, float* pBuffer);
ZelmStatus ZELM_API zelmEigenValues_ma_64f(const double* pSrc, int srcObjectStride, int srcRowStride,
                                           int srcElementStride, double* pValRe, double* pValIm, int order, int count,
                                           double* pBuffer);
ZelmStatus ZELM_API zelmEigenValues_ma_64f_L(const double* const* ppSrc, int srcOffset, int srcRowStride,
                                             int srcElementStride, double* pValRe, double* pValIm, int order, int count,
                                             double* pBuffer);
ZelmStatus ZELM_API zelmEigenValues_ma_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride,
                                             double* pValRe, double* pValIm, int order, int count, double* pBuffer);

/* The eigenvalues, in dst1 the vectors with x' A = lambda x', and in dst2 those with A y = lambda y. */
ZelmStatus ZELM_API zelmEigenValuesVectors_m_32f(const float* pSrc, int srcRowStride, int srcElementStride,
                                                 float* pDst1, int dst1RowStride, int dst1ElementStride, float* pDst2,
                                                 int dst2RowStride, int dst2ElementStride, float* pValRe, float* pValIm,
                                                 int order, float* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectors_m_32f_P(const float* const* ppSrc, int srcOffset, float* const* ppDst1,
                                                   int dst1Offset, float* const* ppDst2, int dst2Offset, float* pValRe,
                                                   float* pValIm, int order, float* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectors_m_64f(const double* pSrc, int srcRowStride, int srcElementStride,
                                                 double* pDst1, int dst1RowStride, int dst1ElementStride, double* pDst2,
                                                 int dst2RowStride, int dst2ElementStride, double* pValRe,
                                                 double* pValIm, int order, double* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectors_m_64f_P(const double* const* ppSrc, int srcOffset, double* const* ppDst1,
                                                   int dst1Offset, double* const* ppDst2, int dst2Offset,
                                                   double* pValRe, double* pValIm, int order, double* pBuffer);

/* The same for each matrix of an array. */
ZelmStatus ZELM_API zelmEigenValuesVectors_ma_32f(const float* pSrc, int srcObjectStride, int srcRowStride,
                                                  int srcElementStride, float* pDst1, int dst1ObjectStride,
                                                  int dst1RowStride, int dst1ElementStride, float* pDst2,
                                                  int dst2ObjectStride, int dst2RowStride, int dst2ElementStride,
                                                  float* pValRe, float* pValIm, int order, int count, float* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectors_ma_32f_L(const float* const* ppSrc, int srcOffset, int srcRowStride,
                                                    int srcElementStride, float* const* ppDst1, int dst1Offset,
                                                    int dst1RowStride, int dst1ElementStride, float* const* ppDst2,
                                                    int dst2Offset, int dst2RowStride, int dst2ElementStride,
                                                    float* pValRe, float* pValIm, int order, int count, float* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectors_ma_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride,
                                                    float* const* ppDst1, int dst1Offset, int dst1ObjectStride,
                                                    float* const* ppDst2, int dst2Offset, int dst2ObjectStride,
                                                    float* pValRe, float* pValIm, int order, int count, float* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectors_ma_64f(const double* pSrc, int srcObjectStride, int srcRowStride,
                                                  int srcElementStride, double* pDst1, int dst1ObjectStride,
                                                  int dst1RowStride, int dst1ElementStride, double* pDst2,
                                                  int dst2ObjectStride, int dst2RowStride, int dst2ElementStride,
                                                  double* pValRe, double* pValIm, int order, int count,
                                                  double* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectors_ma_64f_L(const double* const* ppSrc, int srcOffset, int srcRowStride,
                                                    int srcElementStride, double* const* ppDst1, int dst1Offset,
                                                    int dst1RowStride, int dst1ElementStride, double* const* ppDst2,
                                                    int dst2Offset, int dst2RowStride, int dst2ElementStride,
                                                    double* pValRe, double* pValIm, int order, int count,
                                                    double* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectors_ma_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride,
                                                    double* const* ppDst1, int dst1Offset, int dst1ObjectStride,
                                                    double* const* ppDst2, int dst2Offset, int dst2ObjectStride,
                                                    double* pValRe, double* pValIm, int order, int count,
                                                    double* pBuffer);

/* The eigenvalues, and the vectors with A y = lambda y: despite the name, the textbook's right eigenvectors. */
ZelmStatus ZELM_API zelmEigenValuesVectorsLeft_m_32f(const float* pSrc, int srcRowStride, int srcElementStride,
                                                     float* pDst, int dstRowStride, int dstElementStride, float* pValRe,
                                                     float* pValIm, int order, float* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectorsLeft_m_32f_P(const float* const* ppSrc, int srcOffset, float* const* ppDst,
                                                       int dstOffset, float* pValRe, float* pValIm, int order,
                                                       float* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectorsLeft_m_64f(const double* pSrc, int srcRowStride, int srcElementStride,
                                                     double* pDst, int dstRowStride, int dstElementStride,
                                                     double* pValRe, double* pValIm, int order, double* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectorsLeft_m_64f_P(const double* const* ppSrc, int srcOffset, double* const* ppDst,
                                                       int dstOffset, double* pValRe, double* pValIm, int order,
                                                       double* pBuffer);

/* The same for each matrix of an array, always on the caller's thread. */
ZelmStatus ZELM_API zelmEigenValuesVectorsLeft_ma_32f(const float* pSrc, int srcObjectStride, int srcRowStride,
                                                      int srcElementStride, float* pDst, int dstObjectStride,
                                                      int dstRowStride, int dstElementStride, float* pValRe,
                                                      float* pValIm, int order, int count, float* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectorsLeft_ma_32f_L(const float* const* ppSrc, int srcOffset, int srcRowStride,
                                                        int srcElementStride, float* const* ppDst, int dstOffset,
                                                        int dstRowStride, int dstElementStride, float* pValRe,
                                                        float* pValIm, int order, int count, float* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectorsLeft_ma_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride,
                                                        float* const* ppDst, int dstOffset, int dstObjectStride,
                                                        float* pValRe, float* pValIm, int order, int count,
                                                        float* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectorsLeft_ma_64f(const double* pSrc, int srcObjectStride, int srcRowStride,
                                                      int srcElementStride, double* pDst, int dstObjectStride,
                                                      int dstRowStride, int dstElementStride, double* pValRe,
                                                      double* pValIm, int order, int count, double* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectorsLeft_ma_64f_L(const double* const* ppSrc, int srcOffset, int srcRowStride,
                                                        int srcElementStride, double* const* ppDst, int dstOffset,
                                                        int dstRowStride, int dstElementStride, double* pValRe,
                                                        double* pValIm, int order, int count, double* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectorsLeft_ma_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride,
                                                        double* const* ppDst, int dstOffset, int dstObjectStride,
                                                        double* pValRe, double* pValIm, int order, int count,
                                                        double* pBuffer);

/* The eigenvalues, and the vectors with x' A = lambda x': despite the name, the textbook's left eigenvectors. */
ZelmStatus ZELM_API zelmEigenValuesVectorsRight_m_32f(const float* pSrc, int srcRowStride, int srcElementStride,
                                                      float* pDst, int dstRowStride, int dstElementStride,
                                                      float* pValRe, float* pValIm, int order, float* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectorsRight_m_32f_P(const float* const* ppSrc, int srcOffset, float* const* ppDst,
                                                        int dstOffset, float* pValRe, float* pValIm, int order,
                                                        float* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectorsRight_m_64f(const double* pSrc, int srcRowStride, int srcElementStride,
                                                      double* pDst, int dstRowStride, int dstElementStride,
                                                      double* pValRe, double* pValIm, int order, double* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectorsRight_m_64f_P(const double* const* ppSrc, int srcOffset, double* const* ppDst,
                                                        int dstOffset, double* pValRe, double* pValIm, int order,
                                                        double* pBuffer);

/* The same for each matrix of an array, always on the caller's thread. */
ZelmStatus ZELM_API zelmEigenValuesVectorsRight_ma_32f(const float* pSrc, int srcObjectStride, int srcRowStride,
                                                       int srcElementStride, float* pDst, int dstObjectStride,
                                                       int dstRowStride, int dstElementStride, float* pValRe,
                                                       float* pValIm, int order, int count, float* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectorsRight_ma_32f_L(const float* const* ppSrc, int srcOffset, int srcRowStride,
                                                         int srcElementStride, float* const* ppDst, int dstOffset,
                                                         int dstRowStride, int dstElementStride, float* pValRe,
                                                         float* pValIm, int order, int count, float* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectorsRight_ma_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride,
                                                         float* const* ppDst, int dstOffset, int dstObjectStride,
                                                         float* pValRe, float* pValIm, int order, int count,
                                                         float* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectorsRight_ma_64f(const double* pSrc, int srcObjectStride, int srcRowStride,
                                                       int srcElementStride, double* pDst, int dstObjectStride,
                                                       int dstRowStride, int dstElementStride, double* pValRe,
                                                       double* pValIm, int order, int count, double* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectorsRight_ma_64f_L(const double* const* ppSrc, int srcOffset, int srcRowStride,
                                                         int srcElementStride, double* const* ppDst, int dstOffset,
                                                         int dstRowStride, int dstElementStride, double* pValRe,
                                                         double* pValIm, int order, int count, double* pBuffer);
ZelmStatus ZELM_API zelmEigenValuesVectorsRight_ma_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride,
                                                         double* const* ppDst, int dstOffset, int dstObjectStride,
                                                         double* pValRe, double* pValIm, int order, int count,
                                                         double* pBuffer);

#ifdef __cplusplus
}
#endif

#endif
