// Algebra and interpolation of 2-, 3- and 4-vectors. The order of the operations is part of the interface.
#pragma once

#include "core/sums.h"
#include "fixed3d/values.h"

namespace own::fixed3d {

template <int N>
Vec<N> add(Vec<N> a, Vec<N> b) {
    return a + b;
}

template <int N>
Vec<N> subtract(Vec<N> a, Vec<N> b) {
    return a - b;
}

template <int N>
Vec<N> scale(Vec<N> a, float factor) {
    return a * factor;
}

// Both give b where the two are equal or either is a NaN.
template <int N>
Vec<N> maximum(Vec<N> a, Vec<N> b) {
    return {select(a.lanes > b.lanes, a.lanes, b.lanes)};
}

template <int N>
Vec<N> minimum(Vec<N> a, Vec<N> b) {
    return {select(a.lanes < b.lanes, a.lanes, b.lanes)};
}

template <int N>
float dot(Vec<N> a, Vec<N> b) {
    const Quad products = a.lanes * b.lanes;
    return treeSum < N == 2 ? SumTree("01") : trees::ascending[N] > ([&](int i) { return products[i]; });
}

template <int N>
float lengthSquared(Vec<N> a) {
    return dot(a, a);
}

template <int N>
float length(Vec<N> a) {
    return squareRoot(dot(a, a));
}

template <int N>
Vec<N> normalize(Vec<N> a) {
    if constexpr (N == 4)
        return a / length(Vec4{shuffle<1, 2, 3, 0>(a.lanes)}); // sums the squares as y, z, w, x
    else
        return a / length(a);
}

// The 2x2 determinant of columns i and j of two rows.
inline float minor2(Quad upper, Quad lower, int i, int j) { return upper[i] * lower[j] - upper[j] * lower[i]; }

// Lane j is the 3x3 determinant of three rows without their column j, expanded along the first row.
inline Quad minors3(Quad a, Quad b, Quad c) {
    const auto of = [&](int i, int j, int k) {
        return (a[i] * minor2(b, c, j, k) - a[j] * minor2(b, c, i, k)) + a[k] * minor2(b, c, i, j);
    };
    return quad(of(1, 2, 3), of(0, 2, 3), of(0, 1, 3), of(0, 1, 2));
}

inline float cross2(Vec<2> a, Vec<2> b) { return minor2(a.lanes, b.lanes, 0, 1); }

inline Vec3 cross3(Vec3 a, Vec3 b) {
    return {shuffle<1, 2, 0, 3>(a.lanes) * shuffle<2, 0, 1, 3>(b.lanes) -
            shuffle<2, 0, 1, 3>(a.lanes) * shuffle<1, 2, 0, 3>(b.lanes)};
}

inline Vec4 cross4(Vec4 a, Vec4 b, Vec4 c) {
    const Quad m = minors3(a.lanes, b.lanes, c.lanes);
    return {quad(m[0], fromZero(m[1]), m[2], fromZero(m[3]))};
}

template <int N>
Vec<N> lerp(Vec<N> a, Vec<N> b, float s) {
    return a + (b - a) * s;
}

template <int N>
Vec<N> barycentric(Vec<N> a, Vec<N> b, Vec<N> c, float f, float g) {
    return lerp(a, b, f) + (c - a) * g;
}

// The cubic, written around p0. Its weights are summed in double precision from single-precision powers of s.
template <int N>
Vec<N> hermite(Vec<N> p0, Vec<N> t0, Vec<N> p1, Vec<N> t1, float s) {
    const double s1 = s, s2 = s * s, s3 = s * s * s;
    const auto weightT0 = static_cast<float>(((s1 - s2) - s2) + s3);
    const auto weightP = static_cast<float>((s3 - 3 * s2) + s3);
    const auto weightT1 = static_cast<float>(s3 - s2);
    return (p0 - p1) * weightP + ((p0 + t0 * weightT0) + t1 * weightT1);
}

template <int N>
Vec<N> catmullRom(Vec<N> q0, Vec<N> q1, Vec<N> q2, Vec<N> q3, float s) {
    return hermite(q1, (q2 - q0) * 0.5F, q2, (q3 - q1) * 0.5F, s);
}

} // namespace own::fixed3d
