/* Multiplication of matrices and vectors by constants.
 *
 * width and height are those of the result, so a source that is read transposed is stored with width rows and height
 * columns. Each element of the result is one IEEE product, whatever the layout, the alignment or the number of threads;
 * a constant of 0 is no exception. Of two NaN factors, either one's payload can survive, and which one can differ
 * between the DLL and the Linux build (base.h). Only the argument checks can fail.
 *
 * The destination may be a source of its own form that is not read transposed (same addresses, same strides).
 * val[n] may lie in dst[n]: it is read once before that vector is written, but in _P again for every element, so
 * that the later elements are scaled by its new value. An array of constants has the standard form in _P too.
 *
 * Threads (base.h): an array call may run on them when its work estimate W is above a threshold. For mac and tac,
 * W = 2 * width * height * count, against 35000, or 15000 in a 32f_L call that is not contiguous, or 17000 in _P.
 * For vac, W = 2 * length * count; for vaca, count * (2 * length + 1); for vca, length * (count + 1) + count; all
 * against 36864 in the standard layout, 18432 in _L and 9216 in _P, except that a vac call of the standard layout
 * that is not contiguous uses 18432. */
#ifndef ZELM_SCALING_H
#define ZELM_SCALING_H

#include "base.h"

#ifdef __cplusplus
extern "C" {
#endif

/* dst(r, c) = src(r, c) * val */
ZelmStatus ZELM_API zelmMul_mc_32f(const float* pSrc, int srcRowStride, int srcElementStride, float val, float* pDst,
                                   int dstRowStride, int dstElementStride, int width, int height);
ZelmStatus ZELM_API zelmMul_mc_32f_P(const float* const* ppSrc, int srcOffset, float val, float* const* ppDst,
                                     int dstOffset, int width, int height);
ZelmStatus ZELM_API zelmMul_mc_64f(const double* pSrc, int srcRowStride, int srcElementStride, double val, double* pDst,
                                   int dstRowStride, int dstElementStride, int width, int height);
ZelmStatus ZELM_API zelmMul_mc_64f_P(const double* const* ppSrc, int srcOffset, double val, double* const* ppDst,
                                     int dstOffset, int width, int height);

/* dst(r, c) = src(c, r) * val */
ZelmStatus ZELM_API zelmMul_tc_32f(const float* pSrc, int srcRowStride, int srcElementStride, float val, float* pDst,
                                   int dstRowStride, int dstElementStride, int width, int height);
ZelmStatus ZELM_API zelmMul_tc_32f_P(const float* const* ppSrc, int srcOffset, float val, float* const* ppDst,
                                     int dstOffset, int width, int height);
ZelmStatus ZELM_API zelmMul_tc_64f(const double* pSrc, int srcRowStride, int srcElementStride, double val, double* pDst,
                                   int dstRowStride, int dstElementStride, int width, int height);
ZelmStatus ZELM_API zelmMul_tc_64f_P(const double* const* ppSrc, int srcOffset, double val, double* const* ppDst,
                                     int dstOffset, int width, int height);

/* dst[n](r, c) = src[n](r, c) * val */
ZelmStatus ZELM_API zelmMul_mac_32f(const float* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                    float val, float* pDst, int dstObjectStride, int dstRowStride, int dstElementStride,
                                    int width, int height, int count);
ZelmStatus ZELM_API zelmMul_mac_32f_L(const float* const* ppSrc, int srcOffset, int srcRowStride, int srcElementStride,
                                      float val, float* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
ZelmStatus ZELM_API zelmMul_mac_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, float val,
                                      float* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                      int count);
ZelmStatus ZELM_API zelmMul_mac_64f(const double* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                    double val, double* pDst, int dstObjectStride, int dstRowStride,
                                    int dstElementStride, int width, int height, int count);
ZelmStatus ZELM_API zelmMul_mac_64f_L(const double* const* ppSrc, int srcOffset, int srcRowStride, int srcElementStride,
                                      double val, double* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
ZelmStatus ZELM_API zelmMul_mac_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride, double val,
                                      double* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                      int count);

/* dst[n](r, c) = src[n](c, r) * val */
ZelmStatus ZELM_API zelmMul_tac_32f(const float* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                    float val, float* pDst, int dstObjectStride, int dstRowStride, int dstElementStride,
                                    int width, int height, int count);
ZelmStatus ZELM_API zelmMul_tac_32f_L(const float* const* ppSrc, int srcOffset, int srcRowStride, int srcElementStride,
                                      float val, float* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
ZelmStatus ZELM_API zelmMul_tac_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, float val,
                                      float* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                      int count);
ZelmStatus ZELM_API zelmMul_tac_64f(const double* pSrc, int srcObjectStride, int srcRowStride, int srcElementStride,
                                    double val, double* pDst, int dstObjectStride, int dstRowStride,
                                    int dstElementStride, int width, int height, int count);
ZelmStatus ZELM_API zelmMul_tac_64f_L(const double* const* ppSrc, int srcOffset, int srcRowStride, int srcElementStride,
                                      double val, double* const* ppDst, int dstOffset, int dstRowStride,
                                      int dstElementStride, int width, int height, int count);
ZelmStatus ZELM_API zelmMul_tac_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride, double val,
                                      double* const* ppDst, int dstOffset, int dstObjectStride, int width, int height,
                                      int count);

/* dst[k] = src[k] * val */
ZelmStatus ZELM_API zelmMul_vc_32f(const float* pSrc, int srcElementStride, float val, float* pDst,
                                   int dstElementStride, int len);
ZelmStatus ZELM_API zelmMul_vc_32f_P(const float* const* ppSrc, int srcOffset, float val, float* const* ppDst,
                                     int dstOffset, int len);
ZelmStatus ZELM_API zelmMul_vc_64f(const double* pSrc, int srcElementStride, double val, double* pDst,
                                   int dstElementStride, int len);
ZelmStatus ZELM_API zelmMul_vc_64f_P(const double* const* ppSrc, int srcOffset, double val, double* const* ppDst,
                                     int dstOffset, int len);

/* dst[n][k] = src[n][k] * val */
ZelmStatus ZELM_API zelmMul_vac_32f(const float* pSrc, int srcObjectStride, int srcElementStride, float val,
                                    float* pDst, int dstObjectStride, int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmMul_vac_32f_L(const float* const* ppSrc, int srcOffset, int srcElementStride, float val,
                                      float* const* ppDst, int dstOffset, int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmMul_vac_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, float val,
                                      float* const* ppDst, int dstOffset, int dstObjectStride, int len, int count);
ZelmStatus ZELM_API zelmMul_vac_64f(const double* pSrc, int srcObjectStride, int srcElementStride, double val,
                                    double* pDst, int dstObjectStride, int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmMul_vac_64f_L(const double* const* ppSrc, int srcOffset, int srcElementStride, double val,
                                      double* const* ppDst, int dstOffset, int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmMul_vac_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride, double val,
                                      double* const* ppDst, int dstOffset, int dstObjectStride, int len, int count);

/* dst[n][k] = src[k] * val[n]
 * No destination vector may overlap src. */
ZelmStatus ZELM_API zelmMul_vca_32f(const float* pSrc, int srcElementStride, const float* pVal, int valObjectStride,
                                    float* pDst, int dstObjectStride, int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmMul_vca_32f_L(const float* pSrc, int srcElementStride, const float* const* ppVal, int valOffset,
                                      float* const* ppDst, int dstOffset, int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmMul_vca_32f_P(const float* const* ppSrc, int srcOffset, const float* pVal, int valObjectStride,
                                      float* const* ppDst, int dstOffset, int dstObjectStride, int len, int count);
ZelmStatus ZELM_API zelmMul_vca_64f(const double* pSrc, int srcElementStride, const double* pVal, int valObjectStride,
                                    double* pDst, int dstObjectStride, int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmMul_vca_64f_L(const double* pSrc, int srcElementStride, const double* const* ppVal,
                                      int valOffset, double* const* ppDst, int dstOffset, int dstElementStride, int len,
                                      int count);
ZelmStatus ZELM_API zelmMul_vca_64f_P(const double* const* ppSrc, int srcOffset, const double* pVal,
                                      int valObjectStride, double* const* ppDst, int dstOffset, int dstObjectStride,
                                      int len, int count);

/* dst[n][k] = src[n][k] * val[n] */
ZelmStatus ZELM_API zelmMul_vaca_32f(const float* pSrc, int srcObjectStride, int srcElementStride, const float* pVal,
                                     int valObjectStride, float* pDst, int dstObjectStride, int dstElementStride,
                                     int len, int count);
ZelmStatus ZELM_API zelmMul_vaca_32f_L(const float* const* ppSrc, int srcOffset, int srcElementStride,
                                       const float* const* ppVal, int valOffset, float* const* ppDst, int dstOffset,
                                       int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmMul_vaca_32f_P(const float* const* ppSrc, int srcOffset, int srcObjectStride, const float* pVal,
                                       int valObjectStride, float* const* ppDst, int dstOffset, int dstObjectStride,
                                       int len, int count);
ZelmStatus ZELM_API zelmMul_vaca_64f(const double* pSrc, int srcObjectStride, int srcElementStride, const double* pVal,
                                     int valObjectStride, double* pDst, int dstObjectStride, int dstElementStride,
                                     int len, int count);
ZelmStatus ZELM_API zelmMul_vaca_64f_L(const double* const* ppSrc, int srcOffset, int srcElementStride,
                                       const double* const* ppVal, int valOffset, double* const* ppDst, int dstOffset,
                                       int dstElementStride, int len, int count);
ZelmStatus ZELM_API zelmMul_vaca_64f_P(const double* const* ppSrc, int srcOffset, int srcObjectStride,
                                       const double* pVal, int valObjectStride, double* const* ppDst, int dstOffset,
                                       int dstObjectStride, int len, int count);

#ifdef __cplusplus
}
#endif

#endif
