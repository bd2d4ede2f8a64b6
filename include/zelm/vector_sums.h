/* Element-wise sums and differences of vectors and constants.
 *
 * Each element of the result is one IEEE operation, whatever the layout, the alignment or the number of threads.
 * The destination may be a source (same addresses, same strides); any other overlap gives unspecified results.
 * Only the argument checks can fail. */
#ifndef ZELM_VECTOR_SUMS_H
#define ZELM_VECTOR_SUMS_H

#include "base.h"

#ifdef __cplusplus
extern "C" {
#endif

/* dst[k] = src[k] + val */
ZelmStatus ZELM_API zelmAdd_vc_32f(const float* pSrc, int srcElementStride, float val, float* pDst,
                                   int dstElementStride, int length);
ZelmStatus ZELM_API zelmAdd_vc_32f_P(const float* const* ppSrc, int srcOffset, float val, float* const* ppDst,
                                     int dstOffset, int length);
ZelmStatus ZELM_API zelmAdd_vc_64f(const double* pSrc, int srcElementStride, double val, double* pDst,
                                   int dstElementStride, int length);
ZelmStatus ZELM_API zelmAdd_vc_64f_P(const double* const* ppSrc, int srcOffset, double val, double* const* ppDst,
                                     int dstOffset, int length);

/* dst[k] = src1[k] + src2[k] */
ZelmStatus ZELM_API zelmAdd_vv_32f(const float* pSrc1, int src1ElementStride, const float* pSrc2, int src2ElementStride,
                                   float* pDst, int dstElementStride, int length);
ZelmStatus ZELM_API zelmAdd_vv_32f_P(const float* const* ppSrc1, int src1Offset, const float* const* ppSrc2,
                                     int src2Offset, float* const* ppDst, int dstOffset, int length);
ZelmStatus ZELM_API zelmAdd_vv_64f(const double* pSrc1, int src1ElementStride, const double* pSrc2,
                                   int src2ElementStride, double* pDst, int dstElementStride, int length);
ZelmStatus ZELM_API zelmAdd_vv_64f_P(const double* const* ppSrc1, int src1Offset, const double* const* ppSrc2,
                                     int src2Offset, double* const* ppDst, int dstOffset, int length);

/* dst[n][k] = src[n][k] + val */
ZelmStatus ZELM_API zelmAdd_vac_32f(const float* pSrc, int srcObjectStride, int srcElementStride, float val,
                                    float* pDst, int dstObjectStride, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmAdd_vac_32f_L(const float* const* ppSrc, int srcOffset, int srcElementStride, float val,
                                      float* const* ppDst, int dstOffset, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmAdd_vac_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, float val,
                                      float* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);
ZelmStatus ZELM_API zelmAdd_vac_64f(const double* pSrc, int srcObjectStride, int srcElementStride, double val,
                                    double* pDst, int dstObjectStride, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmAdd_vac_64f_L(const double* const* ppSrc, int srcOffset, int srcElementStride, double val,
                                      double* const* ppDst, int dstOffset, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmAdd_vac_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride, double val,
                                      double* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);

/* dst[k] = src[k] - val */
ZelmStatus ZELM_API zelmSub_vc_32f(const float* pSrc, int srcElementStride, float val, float* pDst,
                                   int dstElementStride, int length);
ZelmStatus ZELM_API zelmSub_vc_32f_P(const float* const* ppSrc, int srcOffset, float val, float* const* ppDst,
                                     int dstOffset, int length);
ZelmStatus ZELM_API zelmSub_vc_64f(const double* pSrc, int srcElementStride, double val, double* pDst,
                                   int dstElementStride, int length);
ZelmStatus ZELM_API zelmSub_vc_64f_P(const double* const* ppSrc, int srcOffset, double val, double* const* ppDst,
                                     int dstOffset, int length);

/* dst[k] = val - src[k] */
ZelmStatus ZELM_API zelmSub_cv_32f(const float* pSrc, int srcElementStride, float val, float* pDst,
                                   int dstElementStride, int length);
ZelmStatus ZELM_API zelmSub_cv_32f_P(const float* const* ppSrc, int srcOffset, float val, float* const* ppDst,
                                     int dstOffset, int length);
ZelmStatus ZELM_API zelmSub_cv_64f(const double* pSrc, int srcElementStride, double val, double* pDst,
                                   int dstElementStride, int length);
ZelmStatus ZELM_API zelmSub_cv_64f_P(const double* const* ppSrc, int srcOffset, double val, double* const* ppDst,
                                     int dstOffset, int length);

/* dst[k] = src1[k] - src2[k] */
ZelmStatus ZELM_API zelmSub_vv_32f(const float* pSrc1, int src1ElementStride, const float* pSrc2, int src2ElementStride,
                                   float* pDst, int dstElementStride, int length);
ZelmStatus ZELM_API zelmSub_vv_32f_P(const float* const* ppSrc1, int src1Offset, const float* const* ppSrc2,
                                     int src2Offset, float* const* ppDst, int dstOffset, int length);
ZelmStatus ZELM_API zelmSub_vv_64f(const double* pSrc1, int src1ElementStride, const double* pSrc2,
                                   int src2ElementStride, double* pDst, int dstElementStride, int length);
ZelmStatus ZELM_API zelmSub_vv_64f_P(const double* const* ppSrc1, int src1Offset, const double* const* ppSrc2,
                                     int src2Offset, double* const* ppDst, int dstOffset, int length);

/* dst[n][k] = src[n][k] - val */
ZelmStatus ZELM_API zelmSub_vac_32f(const float* pSrc, int srcObjectStride, int srcElementStride, float val,
                                    float* pDst, int dstObjectStride, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmSub_vac_32f_L(const float* const* ppSrc, int srcOffset, int srcElementStride, float val,
                                      float* const* ppDst, int dstOffset, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmSub_vac_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, float val,
                                      float* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);
ZelmStatus ZELM_API zelmSub_vac_64f(const double* pSrc, int srcObjectStride, int srcElementStride, double val,
                                    double* pDst, int dstObjectStride, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmSub_vac_64f_L(const double* const* ppSrc, int srcOffset, int srcElementStride, double val,
                                      double* const* ppDst, int dstOffset, int dstElementStride, int length, int count);
ZelmStatus ZELM_API zelmSub_vac_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride, double val,
                                      double* const* ppDst, int dstOffset, int dstObjectStride, int length, int count);

#ifdef __cplusplus
}
#endif

#endif
