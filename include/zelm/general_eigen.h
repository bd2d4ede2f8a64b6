/* Eigenvalues and eigenvectors of general real square matrices A, by double-shift QR iteration without balancing.
 *
 * LEFT AND RIGHT ARE SWAPPED against the textbook, because the matrix iterated is the transpose of A: Left gives the
 * vectors with A y = lambda y, and Right those with x' A = lambda x'.
 *
 * Eigenvalues. pValRe and pValIm take `order` values for each matrix, unsorted. A real eigenvalue has the imaginary
 * part +0. A complex pair takes two consecutive entries k and k + 1 with equal real parts, the one with the positive
 * imaginary part first; the second imaginary part is the negative of the first.
 *
 * Eigenvectors. Column k of a destination belongs to eigenvalue k and has length 1, with either sign. For a pair,
 * the vector of eigenvalue k is
 *     x = column k + i * column (k + 1)    where x' A = lambda x',
 *     y = column k - i * column (k + 1)    where A y = lambda y,
 * with length 1 and its largest entry real up to rounding; that of eigenvalue k + 1 is its conjugate. Repeated
 * eigenvalues may get parallel vectors. A destination may be the source itself.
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
 * The layouts of one form give the same bits. The single-matrix and array forms of EigenValuesVectors can differ in
 * their last digits, and so can those of Left where A holds NaN or, in 64f, where the iteration meets a 2x2 block
 * with real eigenvalues less than about 3e-19 apart, as it does for most matrices with entries under 1e-17.
 *
 * Checks, in order: null pointers, order, count, the source's offset, its strides, the destinations' offsets, their
 * strides. After them a matrix can fail with
 *     StatusNoConvergence     It took 30 * order double-shift sweeps in all, over all its eigenvalues: the sweep that
 *                             reaches that count ends it. Only the eigenvalues found before, the last entries, are
 *                             written.
 *     StatusEigenvectorBlock  A 2x2 system for a vector had no usable pivot; no matrix is known to lead to it. All
 *                             its eigenvalues are written.
 * Its vectors are then not written. The matrices before it are done and those after it are left alone, unless the
 * call runs on threads: then each thread takes a run of consecutive matrices and stops only at a failure in its own
 * run, and the status is that of one failed matrix. A call can run on threads (base.h) when its work estimate passes
 * the threshold: (order^2 + order) * count > 10000 for EigenValues and (3 * order^2 + order) * count > 7000 for
 * EigenValuesVectors, as 32-bit products that wrap, so that a negative one stays on the caller's thread. Left and
 * Right never run on threads.
 * NaN and infinity are not detected: they give StatusNoConvergence, or StatusOk with meaningless results. */
#ifndef ZELM_GENERAL_EIGEN_H
#define ZELM_GENERAL_EIGEN_H

#include "base.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The bytes of scratch that EigenValues needs: order * (order + 5) elements. Checks the pointer, then the order:
 * StatusBadSize also if the size does not fit an int. */
ZelmStatus ZELM_API zelmEigenValuesGetBufSize_32f(int order, int* pSize);
ZelmStatus ZELM_API zelmEigenValuesGetBufSize_64f(int order, int* pSize);

/* The same for the three operations that give vectors: order * (3 * order + 5) elements. */
ZelmStatus ZELM_API zelmEigenValuesVectorsGetBufSize_32f(int order, int* pSize);
ZelmStatus ZELM_API zelmEigenValuesVectorsGetBufSize_64f(int order, int* pSize);

/* The eigenvalues alone. With L the largest magnitude in A and P the power of two with P <= L < 2P, a subdiagonal
 * entry counts as zero up to eps * min(1, L), or up to order * 2^-102 * P in 32f (order * 2^-969 * P in 64f) once P
 * passes 2^79 / order (2^917 / order). Once L reaches 2^41 (2^401), the search for one eigenvalue that has taken 30
 * sweeps counts entries up to eps * P as zero. So their order and last digits can differ from those of the
 * operations below. */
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
