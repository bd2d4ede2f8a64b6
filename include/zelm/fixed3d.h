/* Fixed-size helpers for 3D graphics, in single precision.
 *
 * v2, v3 and v4 are 2, 3 and 4 consecutive floats; m4 is 16 floats, row after row. Points are ROW vectors multiplied
 * on the left of a matrix, so a translation stands in floats 12 to 14. Angles are in radians. In the array forms
 * (v3a, ...) point n lies n * stride bytes from the first; any stride will do, and a count below 1 transforms nothing.
 *
 * Each arithmetic operation is rounded by itself in the caller's rounding mode, in the order that the formulas give;
 * sines and cosines are the C library's: sin and cos of the angle in double, rounded to float, for the rotations, and
 * sinf and cosf of fovY / 2 for the projections from a field of view, so that their last bits can differ between the
 * DLL and the Linux build. Unless it says otherwise, a function checks nothing and returns StatusOk; degenerate input
 * gives the IEEE results of the formulas, which may be finite: with zn = 0 and a finite zf not 0, each perspective
 * takes every finite point with a nonzero z to depth 1 where a transform divides by w, and in our tests to 1 or
 * 1 - 2^-24 in zelmAffineTransform3DH_mva_32f given its transpose, where FLT_MIN < |z| < 2^126, and within 2^-22 of 1
 * from 2^126 up. A vector result may overwrite a source vector. An array form that may work in place does so with
 * pDst = pSrc and one stride for both, if its destination points do not overlap one another. */
#ifndef ZELM_FIXED3D_H
#define ZELM_FIXED3D_H

#include "base.h"

#ifdef __cplusplus
extern "C" {
#endif

/* dst = src1 + src2 */
ZelmStatus ZELM_API zelmAdd_v2_32f(const float* pSrc1, const float* pSrc2, float* pDst);
ZelmStatus ZELM_API zelmAdd_v3_32f(const float* pSrc1, const float* pSrc2, float* pDst);
ZelmStatus ZELM_API zelmAdd_v4_32f(const float* pSrc1, const float* pSrc2, float* pDst);

/* dst = src1 - src2 */
ZelmStatus ZELM_API zelmSub_v2_32f(const float* pSrc1, const float* pSrc2, float* pDst);
ZelmStatus ZELM_API zelmSub_v3_32f(const float* pSrc1, const float* pSrc2, float* pDst);
ZelmStatus ZELM_API zelmSub_v4_32f(const float* pSrc1, const float* pSrc2, float* pDst);

/* dst = src * val */
ZelmStatus ZELM_API zelmMulC_v2_32f(const float* pSrc, float val, float* pDst);
ZelmStatus ZELM_API zelmMulC_v3_32f(const float* pSrc, float val, float* pDst);
ZelmStatus ZELM_API zelmMulC_v4_32f(const float* pSrc, float val, float* pDst);

/* dst[i] = src1[i] > src2[i] ? src1[i] : src2[i]. On a NaN or on equality that is src2[i], unlike fmax. */
ZelmStatus ZELM_API zelmMax_v2_32f(const float* pSrc1, const float* pSrc2, float* pDst);
ZelmStatus ZELM_API zelmMax_v3_32f(const float* pSrc1, const float* pSrc2, float* pDst);
ZelmStatus ZELM_API zelmMax_v4_32f(const float* pSrc1, const float* pSrc2, float* pDst);

/* dst[i] = src1[i] < src2[i] ? src1[i] : src2[i]. On a NaN or on equality that is src2[i], unlike fmin. */
ZelmStatus ZELM_API zelmMin_v2_32f(const float* pSrc1, const float* pSrc2, float* pDst);
ZelmStatus ZELM_API zelmMin_v3_32f(const float* pSrc1, const float* pSrc2, float* pDst);
ZelmStatus ZELM_API zelmMin_v4_32f(const float* pSrc1, const float* pSrc2, float* pDst);

/* *pDst = the sum of src1[i] * src2[i], in index order. */
ZelmStatus ZELM_API zelmDotProduct_v2_32f(const float* pSrc1, const float* pSrc2, float* pDst);
ZelmStatus ZELM_API zelmDotProduct_v3_32f(const float* pSrc1, const float* pSrc2, float* pDst);
ZelmStatus ZELM_API zelmDotProduct_v4_32f(const float* pSrc1, const float* pSrc2, float* pDst);

/* The cross product: one number, x1 * y2 - y1 * x2, for 2-vectors; the usual vector for 3-vectors; and for 4-vectors
 * the vector orthogonal to three others whose element j is (-1)^j times the determinant of the three without their
 * element j. pDst must not overlap a source. */
ZelmStatus ZELM_API zelmCrossProduct_v2_32f(const float* pSrc1, const float* pSrc2, float* pDst);
ZelmStatus ZELM_API zelmCrossProduct_v3_32f(const float* pSrc1, const float* pSrc2, float* pDst);
ZelmStatus ZELM_API zelmCrossProduct_v4_32f(const float* pSrc1, const float* pSrc2, const float* pSrc3, float* pDst);

/* *pDst = the sum of the squares of the elements. */
ZelmStatus ZELM_API zelmLenSqr_v2_32f(const float* pSrc, float* pDst);
ZelmStatus ZELM_API zelmLenSqr_v3_32f(const float* pSrc, float* pDst);
ZelmStatus ZELM_API zelmLenSqr_v4_32f(const float* pSrc, float* pDst);

/* *pDst = the square root of the squares added as LenSqr adds them, which are not scaled. For n elements and the true
 * length L, rounding to nearest, it is within (n + 3) * 2^-25 * L of L from about 2^-63 to about 2^64 (1.1e-19 to
 * 1.8e19), and in the other modes within (n + 3) * 2^-24 * L. Where the sum overflows (above about 2^64) or L is
 * infinite, it is +inf, or for finite elements rounding downward or toward zero 0x1.fffffep63, the root of FLT_MAX.
 * Below, the squares are subnormal and each is off by up to 2^-150 (2^-149 in the other modes), so *pDst is within
 * (n * 2^-150 / L^2 + 2^-24) * L of L (n * 2^-149 / L^2 + 2^-23 in the other modes). A square rounds to 0 just where
 * its element is at most 2^-75 in magnitude rounding to nearest, below 2^-74.5 downward or toward zero, and 0 upward;
 * it counts as 0 too if subnormal under denormals as zero, or below FLT_MIN before rounding under flush to zero. */
ZelmStatus ZELM_API zelmLen_v2_32f(const float* pSrc, float* pDst);
ZelmStatus ZELM_API zelmLen_v3_32f(const float* pSrc, float* pDst);
ZelmStatus ZELM_API zelmLen_v4_32f(const float* pSrc, float* pDst);

/* dst = src divided by its length, found as Len finds it, except that for 4-vectors the squares are added as y, z, w,
 * x. That length can differ from zelmLen_v4_32f's by up to 3 * 2^-23 relative, and dst from src divided by Len's by up
 * to 2^-21, or 2^-149 below FLT_MIN: (0x1.e375f2p-4, 0x1.3abc5cp+6, 0x1.489a1ap+7, 0x1.6a2d48p+6) is divided by
 * 0x1.96dcc6p+7, not by Len's 0x1.96dcc2p+7, and each element of dst lies 2 units in the last place from its quotient
 * by Len's. From about 2^-63 to about 2^64 the true length of dst is within (n + 5) * 2^-25 of 1 rounding to nearest,
 * and (n + 5) * 2^-24 in the other modes. Where the sum overflows, finite elements give zeros rounding to nearest or
 * upward. A shorter vector keeps its direction to rounding, with the true length over Len's result as its length
 * (1.00968 for (1e-22, 0, 0)), unless that result is 0: then dst holds infinities, and NaNs for the zeros of src. */
ZelmStatus ZELM_API zelmNormalize_v2_32f(const float* pSrc, float* pDst);
ZelmStatus ZELM_API zelmNormalize_v3_32f(const float* pSrc, float* pDst);
ZelmStatus ZELM_API zelmNormalize_v4_32f(const float* pSrc, float* pDst);

/* dst = src1 + (src2 - src1) * s */
ZelmStatus ZELM_API zelmInterpolationLinear_v2_32f(const float* pSrc1, const float* pSrc2, float s, float* pDst);
ZelmStatus ZELM_API zelmInterpolationLinear_v3_32f(const float* pSrc1, const float* pSrc2, float s, float* pDst);
ZelmStatus ZELM_API zelmInterpolationLinear_v4_32f(const float* pSrc1, const float* pSrc2, float s, float* pDst);

/* dst = src1 + (src2 - src1) * f + (src3 - src1) * g */
ZelmStatus ZELM_API zelmBaryCentric_v2_32f(const float* pSrc1, const float* pSrc2, const float* pSrc3, float f, float g,
                                           float* pDst);
ZelmStatus ZELM_API zelmBaryCentric_v3_32f(const float* pSrc1, const float* pSrc2, const float* pSrc3, float f, float g,
                                           float* pDst);
ZelmStatus ZELM_API zelmBaryCentric_v4_32f(const float* pSrc1, const float* pSrc2, const float* pSrc3, float f, float g,
                                           float* pDst);

/* The point at s on the cubic from src1 to src2 with the given tangents there, written around src1:
 * (src1 - src2) * (2s^3 - 3s^2) + ((src1 + tangent1 * (s^3 - 2s^2 + s)) + tangent2 * (s^3 - s^2)), each weight
 * summed in double from float powers of s and rounded to float. With finite tangents, s = 1 gives
 * src1 - (src1 - src2), which need not be src2 (rounding to nearest it is 0 for src1 = 1 and src2 = 1e-8), and s = 0
 * gives src1 where src1 - src2 is finite too, else NaNs; either may give a zero the other sign. */
ZelmStatus ZELM_API zelmHermite_v2_32f(const float* pSrc1, const float* pTangent1, const float* pSrc2,
                                       const float* pTangent2, float s, float* pDst);
ZelmStatus ZELM_API zelmHermite_v3_32f(const float* pSrc1, const float* pTangent1, const float* pSrc2,
                                       const float* pTangent2, float s, float* pDst);
ZelmStatus ZELM_API zelmHermite_v4_32f(const float* pSrc1, const float* pTangent1, const float* pSrc2,
                                       const float* pTangent2, float s, float* pDst);

/* The point at s on the Catmull-Rom curve through four points, between src2 and src3: Hermite from src2 to src3 with
 * the tangents (src3 - src1) * 0.5 and (src4 - src2) * 0.5, so where those are finite, s = 0 and s = 1 give src2 and
 * src2 - (src2 - src3) as Hermite says. An infinite difference, such as src3 - src1 rounding to nearest or upward for
 * src1 = -FLT_MAX and src3 = FLT_MAX, makes its tangent infinite and both ends NaNs in that element. */
ZelmStatus ZELM_API zelmInterpolationCatmullRom_v2_32f(const float* pSrc1, const float* pSrc2, const float* pSrc3,
                                                       const float* pSrc4, float s, float* pDst);
ZelmStatus ZELM_API zelmInterpolationCatmullRom_v3_32f(const float* pSrc1, const float* pSrc2, const float* pSrc3,
                                                       const float* pSrc4, float s, float* pDst);
ZelmStatus ZELM_API zelmInterpolationCatmullRom_v4_32f(const float* pSrc1, const float* pSrc2, const float* pSrc3,
                                                       const float* pSrc4, float s, float* pDst);

/* dst = the identity. */
ZelmStatus ZELM_API zelmIdentity_m4_32f(float* pDst);

/* *pResult = 1 if src is exactly the identity (with zeros of either sign), otherwise 0. Where the caller reads
 * subnormals as zero, so does the comparison, and a subnormal counts as a zero. */
ZelmStatus ZELM_API zelmIsIdentity_m4_32f(const float* pSrc, int* pResult);

/* dst = src transposed, bit for bit. The two must not overlap. */
ZelmStatus ZELM_API zelmTranspose_m4_32f(const float* pSrc, float* pDst);

/* dst = src1 * src2, which transforms by src1 first. dst may be either source. A null pointer gives
 * StatusNullPointer. */
ZelmStatus ZELM_API zelmMul_mm4x4_32f(const float* pSrc1, const float* pSrc2, float* pDst);

/* dst = the transpose of src1 * src2. dst must not overlap a source. */
ZelmStatus ZELM_API zelmMulTranspose_m4_32f(const float* pSrc1, const float* pSrc2, float* pDst);

/* *pDst = the determinant, expanded along row 0 with the 2x2 minors of rows 2 and 3. */
ZelmStatus ZELM_API zelmDet_m4_32f(const float* pSrc, float* pDst);

/* dst = the inverse of src, which it may be, by Gauss-Jordan elimination whose pivot in row k is the element of that
 * row largest in magnitude among the columns not yet eliminated. Of equals it takes the first in a list of the columns
 * that starts 0, 1, 2, 3 and in which each pivot's column changes places with the one at place k, not the lowest
 * column: once row 0 = (0, 0, 1, 0) has made the list 2, 1, 0, 3, a tie in row 1 between columns 0 and 1 goes to
 * column 1. Unless pDet is null, *pDet = the product of the pivots with the sign of their permutation, a determinant
 * formed unlike zelmDet_m4_32f's: rounding to nearest, for elements uniform in [-1, 1] the two are equal in a fifth of
 * matrices and differ by 1e-7 relative at the median, by more than 5e-6 in one in a hundred, and by more still near
 * singularity. A pivot below 12 * FLT_EPSILON (a NaN is not) gives StatusSingular, a determinant of +0 and an untouched
 * dst. That test is absolute: it refuses 1e-6 times the identity, and lets exactly singular matrices with elements of
 * about 16 and more pass where rounding leaves a last pivot above it. */
ZelmStatus ZELM_API zelmInvert_m4_32f(const float* pSrc, float* pDet, float* pDst);

/* Scaling along the three axes, and translation. */
ZelmStatus ZELM_API zelmScaling_m4_32f(float sx, float sy, float sz, float* pDst);
ZelmStatus ZELM_API zelmTranslation_m4_32f(float tx, float ty, float tz, float* pDst);

/* Rotation about an axis of coordinates. A positive angle turns y towards z, z towards x, and x towards y. */
ZelmStatus ZELM_API zelmRotationX_m4_32f(float angle, float* pDst);
ZelmStatus ZELM_API zelmRotationY_m4_32f(float angle, float* pDst);
ZelmStatus ZELM_API zelmRotationZ_m4_32f(float angle, float* pDst);

/* Rotation about the 3-vector src, normalised as by zelmNormalize_v3_32f, so its length should lie from about 2^-63 to
 * about 2^64. Where its sum of squares overflows, finite elements and a finite angle give diag(c, c, c, 1) for the
 * cosine c of the angle rounding to nearest or upward. A shorter axis gives the matrix of one whose length is about the
 * true length over Len's result, not 1, or where that result is 0, infinities or NaNs in the upper left 3x3 block. */
ZelmStatus ZELM_API zelmRotationAxis_v3m4_32f(const float* pSrc, float angle, float* pDst);

/* Rotation by roll about z, then by pitch about x, then by yaw about y. */
ZelmStatus ZELM_API zelmRotationYawPitchRoll_m4_32f(float yaw, float pitch, float roll, float* pDst);

/* The view from eye towards at, all three being 3-vectors that dst must not overlap. A left-handed camera looks
 * along +z, a right-handed one along -z. It normalises at - eye (left-handed) or eye - at (right-handed) as
 * zelmNormalize_v3_32f does, and then the cross product of up with that, so both need lengths from about 2^-63 to
 * about 2^64. */
ZelmStatus ZELM_API zelmLookAtLH_m4_32f(const float* pEye, const float* pAt, const float* pUp, float* pDst);
ZelmStatus ZELM_API zelmLookAtRH_m4_32f(const float* pEye, const float* pAt, const float* pUp, float* pDst);

/* Orthographic projection of a volume w wide and h high. Like all projections here, it maps x and y to [-1, 1] and
 * the distances zn and zf to the depths 0 and 1, in exact arithmetic. Rounded, a point on a bound can land a
 * little off it: zelmAffineTransformCoord_m4v3_32f takes (0, 0, 3) to the depth 2^-25 by this matrix for w = h = 2,
 * zn = 3 and zf = 10, and (0, 0, 10) to 1 + 2^-23 by zelmPerspectiveLH_m4_32f's. */
ZelmStatus ZELM_API zelmOrthoLH_m4_32f(float w, float h, float zn, float zf, float* pDst);
ZelmStatus ZELM_API zelmOrthoRH_m4_32f(float w, float h, float zn, float zf, float* pDst);

/* Orthographic projection of a volume with the given left, right, bottom and top bounds. */
ZelmStatus ZELM_API zelmOrthoOffCenterLH_m4_32f(float l, float r, float b, float t, float zn, float zf, float* pDst);
ZelmStatus ZELM_API zelmOrthoOffCenterRH_m4_32f(float l, float r, float b, float t, float zn, float zf, float* pDst);

/* Perspective projection of a frustum that is w wide and h high at the near plane. */
ZelmStatus ZELM_API zelmPerspectiveLH_m4_32f(float w, float h, float zn, float zf, float* pDst);
ZelmStatus ZELM_API zelmPerspectiveRH_m4_32f(float w, float h, float zn, float zf, float* pDst);

/* Perspective projection from the vertical field of view and the ratio of width to height. */
ZelmStatus ZELM_API zelmPerspectiveFovLH_m4_32f(float fovY, float aspect, float zn, float zf, float* pDst);
ZelmStatus ZELM_API zelmPerspectiveFovRH_m4_32f(float fovY, float aspect, float zn, float zf, float* pDst);

/* Perspective projection of a frustum with the given left, right, bottom and top bounds at the near plane. */
ZelmStatus ZELM_API zelmPerspectiveOffCenterLH_m4_32f(float l, float r, float b, float t, float zn, float zf,
                                                      float* pDst);
ZelmStatus ZELM_API zelmPerspectiveOffCenterRH_m4_32f(float l, float r, float b, float t, float zn, float zf,
                                                      float* pDst);

/* The 4-vector dst = (x, y, 0, 1) * mat, (x, y, z, 1) * mat or (x, y, z, w) * mat, whose value j is
 *   m4v2  (x * mat(0, j) + mat(3, j)) + y * mat(1, j)
 *   m4v3  ((x * mat(0, j) + mat(3, j)) + y * mat(1, j)) + z * mat(2, j)
 *   m4v4  ((x * mat(0, j) + y * mat(1, j)) + z * mat(2, j)) + w * mat(3, j)
 * in the single and the array forms alike. Only the forms for 3-vectors may work in place; as the array form writes
 * 16 bytes a point, its stride must then be at least 16 or at most -16. */
ZelmStatus ZELM_API zelmAffineTransform_m4v2_32f(const float* pMat, const float* pSrc, float* pDst);
ZelmStatus ZELM_API zelmAffineTransform_m4v2a_32f(const float* pMat, const float* pSrc, int srcStride, float* pDst,
                                                  int dstStride, int count);
ZelmStatus ZELM_API zelmAffineTransform_m4v3_32f(const float* pMat, const float* pSrc, float* pDst);
ZelmStatus ZELM_API zelmAffineTransform_m4v3a_32f(const float* pMat, const float* pSrc, int srcStride, float* pDst,
                                                  int dstStride, int count);
ZelmStatus ZELM_API zelmAffineTransform_m4v4_32f(const float* pMat, const float* pSrc, float* pDst);
ZelmStatus ZELM_API zelmAffineTransform_m4v4a_32f(const float* pMat, const float* pSrc, int srcStride, float* pDst,
                                                  int dstStride, int count);

/* The image of a point, divided by its w, which is not tested. Only the forms for 3-vectors may work in place. Value j
 * is s_j / s_3, where s_j adds x * mat(0, j), y * mat(1, j), z * mat(2, j) and mat(3, j) as follows:
 *   m4v3, m4v3a  (mat(3, j) + z * mat(2, j)) + (x * mat(0, j) + y * mat(1, j))
 *   m4v2         (x * mat(0, j) + mat(3, j)) + y * mat(1, j)
 *   m4v2a        as m4v2 for s_1, but (y * mat(1, j) + mat(3, j)) + x * mat(0, j) for s_0 and s_3
 * Rounding to nearest, each sum is within 2^-22 times the sum of the magnitudes of its terms, so where they cancel, the
 * two forms for 2-vectors differ by far more than the last bit: the identity with mat(1, 0) = 3 * 2^-25 and
 * mat(3, 0) = -1 takes the point (1, 1) to x = 3 * 2^-25 singly and to 2^-23 in an array. */
ZelmStatus ZELM_API zelmAffineTransformCoord_m4v2_32f(const float* pMat, const float* pSrc, float* pDst);
ZelmStatus ZELM_API zelmAffineTransformCoord_m4v2a_32f(const float* pMat, const float* pSrc, int srcStride, float* pDst,
                                                       int dstStride, int count);
ZelmStatus ZELM_API zelmAffineTransformCoord_m4v3_32f(const float* pMat, const float* pSrc, float* pDst);
ZelmStatus ZELM_API zelmAffineTransformCoord_m4v3a_32f(const float* pMat, const float* pSrc, int srcStride, float* pDst,
                                                       int dstStride, int count);

/* The image of a direction, to which the translation is not added: value j is x * mat(0, j) + y * mat(1, j), and for
 * 3-vectors that + z * mat(2, j), in the single and the array forms alike. dst must not overlap src. */
ZelmStatus ZELM_API zelmAffineTransformNormal_m4v2_32f(const float* pMat, const float* pSrc, float* pDst);
ZelmStatus ZELM_API zelmAffineTransformNormal_m4v2a_32f(const float* pMat, const float* pSrc, int srcStride,
                                                        float* pDst, int dstStride, int count);
ZelmStatus ZELM_API zelmAffineTransformNormal_m4v3_32f(const float* pMat, const float* pSrc, float* pDst);
ZelmStatus ZELM_API zelmAffineTransformNormal_m4v3a_32f(const float* pMat, const float* pSrc, int srcStride,
                                                        float* pDst, int dstStride, int count);

/* Takes a point through mat2 (world), mat1 (view) and mat0 (projection), each applied as by
 * zelmAffineTransformCoord_m4v3_32f, to t, and then into a viewport whose origin is its upper left corner:
 * dst = (((t.x + 1) * width) * 0.5, ((1 - t.y) * height) * 0.5, (1 - t.z) * minZ + t.z * maxZ). dst may be src. */
ZelmStatus ZELM_API zelmProject_m4v3_32f(const float* pMat0, const float* pMat1, const float* pMat2, const float* pSrc,
                                         float width, float height, float minZ, float maxZ, float* pDst);
ZelmStatus ZELM_API zelmProject_m4v3a_32f(const float* pMat0, const float* pMat1, const float* pMat2, const float* pSrc,
                                          int srcStride, float width, float height, float minZ, float maxZ, float* pDst,
                                          int dstStride, int count);

/* The way back from the viewport: the point (x, y, z) becomes n = ((2 * x) / width - 1, (-2 * y) / height + 1,
 * (z - minZ) / (maxZ - minZ)), which is transformed as by zelmAffineTransformCoord_m4v3_32f by the inverse that
 * zelmInvert_m4_32f finds for the product (mat2 * mat1) * mat0, each formed as zelmMul_mm4x4_32f forms it. dst may be
 * src. Where zelmInvert_m4_32f refuses the product, the status is StatusSingular: the single form then leaves n in dst,
 * and the array form, whatever its count, writes nothing. As its test is absolute, it refuses products of a small
 * scale, however well conditioned, that Project works with: mat0 = zelmOrthoLH_m4_32f(w, h, zn, zf) with identity mat1
 * and mat2 is refused where 2 / w, 2 / h or 1 / (zf - zn) is below 12 * FLT_EPSILON, in our tests from w = 1398101.5
 * for h = w / 2, zn = 0 and zf = 1 (a map 1.4e6 metres wide), and from zf = 699050.75 for zn = 0. */
ZelmStatus ZELM_API zelmUnproject_m4v3_32f(const float* pMat0, const float* pMat1, const float* pMat2,
                                           const float* pSrc, float width, float height, float minZ, float maxZ,
                                           float* pDst);
ZelmStatus ZELM_API zelmUnproject_m4v3a_32f(const float* pMat0, const float* pMat1, const float* pMat2,
                                            const float* pSrc, int srcStride, float width, float height, float minZ,
                                            float maxZ, float* pDst, int dstStride, int count);

/* dst[n] = the first three elements of src1 * (x, y, z, 1), times the reciprocal of the fourth, w. Unlike all of the
 * above it takes COLUMN vectors (the translation is column 3) and has the usual strides and checks. Its work
 * estimate is 6 * count and its threshold 1984, so from count 331 it may run on threads; its results do not depend on
 * threads. dst may be src2 with the same strides, if its vectors do not overlap one another. Where |w| is not above
 * FLT_MIN (a NaN is not), all three elements become FLT_MAX, the other vectors are still transformed, and the status is
 * StatusNearZeroDivisor. Row r is summed as
 *   contiguous  (src1(r, 0) * x + src1(r, 1) * y) + (src1(r, 2) * z + src1(r, 3))
 *   otherwise   ((src1(r, 0) * x + src1(r, 3)) + src1(r, 1) * y) + src1(r, 2) * z
 * where a contiguous call has every elementStride 4. Rounding to nearest, each sum is within 2^-22 times the sum of
 * the magnitudes of its terms, so where they cancel, the two differ by far more than the last bit: the identity with
 * row 0 = (1, 3 * 2^-25, 0, -1) takes the vector (1, 1, 0) to x = 2^-23 when contiguous, else to 3 * 2^-25. */
ZelmStatus ZELM_API zelmAffineTransform3DH_mva_32f(const float* pSrc1, int src1RowStride, int src1ElementStride,
                                                   const float* pSrc2, int src2ObjectStride, int src2ElementStride,
                                                   float* pDst, int dstObjectStride, int dstElementStride, int count);

#ifdef __cplusplus
}
#endif

#endif
