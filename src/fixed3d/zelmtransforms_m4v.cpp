// Transforms, projection and unprojection of points and arrays of points.
#include "fixed3d/transforms.h"

namespace own {

using namespace fixed3d;

namespace {

// Projects count points through world, view and projection into the viewport. A count below 1
// returns before any matrix is read.
[[gnu::flatten]] void projectArray(const float* pProjection, const float* pView, const float* pWorld, const float* pSrc,
                                   int srcStride, float width, float height, float minZ, float maxZ, float* pDst,
                                   int dstStride, int count) {
    if (count < 1)
        return;
    // The matrices are copied once, ahead of the loop, so points written over their memory cannot
    // change the later ones.
    const Mat4 projection = Mat4::load(pProjection), view = Mat4::load(pView), world = Mat4::load(pWorld);
    forEachPoint<3>(pSrc, srcStride, pDst, dstStride, count,
                    [&](Vec3 point) { return project(projection, view, world, point, width, height, minZ, maxZ); });
}

// Inverts the combined matrix once and uses it for all points. This comes before any look at
// count, so a singular product is reported even for an empty array, and pDst is then untouched.
[[gnu::flatten]] Status unprojectArray(const float* pProjection, const float* pView, const float* pWorld,
                                       const float* pSrc, int srcStride, float width, float height, float minZ,
                                       float maxZ, float* pDst, int dstStride, int count) {
    // Points are row vectors, so world is the leftmost factor and acts first. The inverse of the
    // whole product undoes all three steps at once.
    const auto back = invert(multiply(multiply(Mat4::load(pWorld), Mat4::load(pView)), Mat4::load(pProjection)));
    if (!back)
        return StatusSingular;
    const Viewport viewport{width, height, minZ, maxZ};
    // Each point leaves the screen's coordinates first and goes through the inverse second, the
    // reverse of projecting.
    forEachPoint<3>(pSrc, srcStride, pDst, dstStride, count,
                    [&](Vec3 point) { return transformCoord3(back->inverse, viewport.fromScreen(point)); });
    return StatusOk;
}

// One point is an array of one, so both strides are 0. It differs from the array form on a
// singular product, where it still writes a result.
Status unproject(const float* pProjection, const float* pView, const float* pWorld, const float* pSrc, float width,
                 float height, float minZ, float maxZ, float* pDst) {
    const Status status = unprojectArray(pProjection, pView, pWorld, pSrc, 0, width, height, minZ, maxZ, pDst, 0, 1);
    // The fallback is the point taken back through the viewport alone. pSrc can be read again even
    // if it equals pDst, because the array form stores nothing when it reports a singular product.
    if (status == StatusSingular)
        Viewport{width, height, minZ, maxZ}.fromScreen(Vec3::load(pSrc)).store(pDst);
    return status;
}

} // namespace

ZELM_DIRECT(zelmAffineTransform_m4v2_32f, exported<transform<2>>);
ZELM_DIRECT(zelmAffineTransform_m4v2a_32f, transformArray<2, transform<2>>);
ZELM_DIRECT(zelmAffineTransform_m4v3_32f, exported<transform<3>>);
ZELM_DIRECT(zelmAffineTransform_m4v3a_32f, transformArray<3, transform<3>>);
ZELM_DIRECT(zelmAffineTransform_m4v4_32f, exported<transform<4>>);
ZELM_DIRECT(zelmAffineTransform_m4v4a_32f, transformArray<4, transform<4>>);

ZELM_DIRECT(zelmAffineTransformCoord_m4v2_32f, exported<transformCoord2>);
// The array form of 2-vectors has a point function of its own, while both 3-vector exports below
// share transformCoord3. A change to transformCoord2 therefore needs a look at
// transformCoord2InArray too.
ZELM_DIRECT(zelmAffineTransformCoord_m4v2a_32f, transformArray<2, transformCoord2InArray>);
ZELM_DIRECT(zelmAffineTransformCoord_m4v3_32f, exported<transformCoord3>);
ZELM_DIRECT(zelmAffineTransformCoord_m4v3a_32f, transformArray<3, transformCoord3>);

ZELM_DIRECT(zelmAffineTransformNormal_m4v2_32f, exported<transformNormal<2>>);
ZELM_DIRECT(zelmAffineTransformNormal_m4v2a_32f, transformArray<2, transformNormal<2>>);
ZELM_DIRECT(zelmAffineTransformNormal_m4v3_32f, exported<transformNormal<3>>);
ZELM_DIRECT(zelmAffineTransformNormal_m4v3a_32f, transformArray<3, transformNormal<3>>);

ZELM_DIRECT(zelmProject_m4v3_32f, exported<project>);
ZELM_DIRECT(zelmProject_m4v3a_32f, projectArray);

ZELM_DIRECT(zelmUnproject_m4v3_32f, unproject);
ZELM_DIRECT(zelmUnproject_m4v3a_32f, unprojectArray);

} // namespace own
