// Applying 4x4 matrices to points and directions. A missing component adds no term, so a NaN in its row of the
// matrix does no harm; the grouping of the other terms is part of the interface.
#pragma once

#include "fixed3d/matrices.h"

namespace own::fixed3d {

// The homogeneous image of a point; the translation is added to the first term.
template <int N>
Vec4 transform(const Mat4& m, Vec<N> point) {
    const Quad v = point.lanes;
    if constexpr (N == 2)
        return {(term<0>(v, m) + m.rows[3]) + term<1>(v, m)};
    else if constexpr (N == 3)
        return {transform(m, Vec<2>{v}).lanes + term<2>(v, m)};
    else
        return {combineRows<4>(v, m)};
}

// The same image with its terms added in pairs.
inline Vec4 transformInPairs(const Mat4& m, Vec3 point) {
    return {combineRows<2>(point.lanes, m) + (term<2>(point.lanes, m) + m.rows[3])};
}

template <int N>
Vec<N> transformNormal(const Mat4& m, Vec<N> direction) {
    return {combineRows<N>(direction.lanes, m)};
}

template <int N>
Vec<N> dividedByW(Vec4 image) {
    return {image.lanes / shuffle<3, 3, 3, 3>(image.lanes)};
}

inline Vec<2> transformCoord2(const Mat4& m, Vec<2> point) { return dividedByW<2>(transform(m, point)); }

// In arrays, x and w of the image add the translation to the second term instead.
inline Vec<2> transformCoord2InArray(const Mat4& m, Vec<2> point) {
    const Quad x = term<0>(point.lanes, m), y = term<1>(point.lanes, m);
    return dividedByW<2>({shuffle<0, 5, 2, 3>((y + m.rows[3]) + x, (x + m.rows[3]) + y)});
}

inline Vec3 transformCoord3(const Mat4& m, Vec3 point) { return dividedByW<3>(transformInPairs(m, point)); }

// Between the cube that projections map to, with y upwards, and a viewport with y downwards.
struct Viewport {
    float width, height, minZ, maxZ;

    Vec3 toScreen(Vec3 p) const {
        return {quad((p[0] + 1) * width * 0.5F, (1 - p[1]) * height * 0.5F, (1 - p[2]) * minZ + p[2] * maxZ, 0)};
    }
    Vec3 fromScreen(Vec3 p) const {
        return {quad(2 * p[0] / width - 1, -2 * p[1] / height + 1, (p[2] - minZ) / (maxZ - minZ), 0)};
    }
};

inline Vec3 project(const Mat4& projection, const Mat4& view, const Mat4& world, Vec3 point, float width, float height,
                    float minZ, float maxZ) {
    const Vec3 inCube = transformCoord3(projection, transformCoord3(view, transformCoord3(world, point)));
    return Viewport{width, height, minZ, maxZ}.toScreen(inCube);
}

// Maps points one by one, in order. Strides may be anything, zero and negative too.
template <int N, class Map>
ZELM_INLINE void forEachPoint(const float* pSrc, int srcStride, float* pDst, int dstStride, int count, Map map) {
#pragma GCC unroll 2
    for (Index n = 0; n < count; ++n)
        map(Vec<N>::load(asBytes(pSrc) + n * srcStride)).store(asBytes(pDst) + n * dstStride);
}

template <int N, auto Transform>
[[gnu::flatten]] void transformArray(const float* pMat, const float* pSrc, int srcStride, float* pDst, int dstStride,
                                     int count) {
    if (count < 1)
        return;
    const Mat4 m = Mat4::load(pMat);
    forEachPoint<N>(pSrc, srcStride, pDst, dstStride, count, [&](Vec<N> point) { return Transform(m, point); });
}

} // namespace own::fixed3d
