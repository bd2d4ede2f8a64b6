// The matrices that place, view and project objects. Seemingly equal formulas differ in the signs of zeros and
// infinities, which callers can see.
#pragma once

#include "fixed3d/matrices.h"
#include "fixed3d/trigonometry.h"

namespace own::fixed3d {

inline Mat4 scaling(float x, float y, float z) {
    return {quad(x, 0, 0, 0), quad(0, y, 0, 0), quad(0, 0, z, 0), quad(0, 0, 0, 1)};
}

// Points are row vectors, multiplied from the left, so the offset belongs in the last row: (p, 1)
// times this matrix is p + (x, y, z).
inline Mat4 translation(float x, float y, float z) {
    return {quad(1, 0, 0, 0), quad(0, 1, 0, 0), quad(0, 0, 1, 0), quad(x, y, z, 1)};
}

// The sine and cosine of an angle, found in double precision.
struct Turn {
    float sine, cosine, minusSine;

    explicit Turn(double angle) {
        double s = 0, c = 0;
        sineAndCosine(angle, s, c);
        sine = static_cast<float>(s);
        cosine = static_cast<float>(c);
        // The double is negated before it is rounded. A unary minus in place of fromZero could
        // change the sign of a zero.
        minusSine = static_cast<float>(fromZero(s));
    }
};

// The values serve as lane indices and in the modulo arithmetic of rotation, so they must stay 0,
// 1 and 2.
enum Axis { X, Y, Z };

// A positive angle turns the next axis towards the one after it.
template <Axis About>
Mat4 rotation(float angle) {
    // For About = Y, from is 2 and towards is 0, so a quarter turn takes (0, 0, 1) to (1, 0, 0).
    constexpr int from = (About + 1) % 3, towards = (About + 2) % 3;
    const Turn turn(angle);
    Mat4 m = identity();
    m.rows[from].lanes[from] = m.rows[towards].lanes[towards] = turn.cosine;
    m.rows[from].lanes[towards] = turn.sine;
    m.rows[towards].lanes[from] = turn.minusSine;
    return m;
}

// The axis may have any length but zero. For axis (0, 0, 5) and a quarter turn, u is (0, 0, 1) and
// the first row becomes (0, 1, 0), as in rotation<Z>.
inline Mat4 rotationAbout(Vec3 axis, float angle) {
    const Turn turn(angle);
    const float c = turn.cosine;
    const Vec3 u = normalize(axis), tu = u * (1 - c), su = u * turn.sine;
    return {quad(tu[X] * u[X] + c, tu[Y] * u[X] + su[Z], tu[Z] * u[X] - su[Y], 0),
            quad(tu[X] * u[Y] - su[Z], tu[Y] * u[Y] + c, tu[Z] * u[Y] + su[X], 0),
            quad(tu[X] * u[Z] + su[Y], tu[Y] * u[Z] - su[X], tu[Z] * u[Z] + c, 0), //
            quad(0, 0, 0, 1)};
}

// This is rotation<Z>(roll) * rotation<X>(pitch) * rotation<Y>(yaw) multiplied out, so a row
// vector is rolled first, then pitched, then yawed.
inline Mat4 yawPitchRoll(float yawAngle, float pitchAngle, float rollAngle) {
    const Turn yaw(yawAngle), pitch(pitchAngle), roll(rollAngle);
    const float sY = yaw.sine, cY = yaw.cosine, sP = pitch.sine, cP = pitch.cosine, sR = roll.sine, cR = roll.cosine;
    return {quad(sY * sP * sR + cY * cR, sR * cP, sP * cY * sR - sY * cR, 0),
            quad(sY * sP * cR - cY * sR, cR * cP, sY * sR + sP * cY * cR, 0), //
            quad(sY * cP, fromZero(sP), cY * cP, 0),                          //
            quad(0, 0, 0, 1)};
}

// A left-handed camera looks along +z, a right-handed one along -z.
enum Hand { Left, Right };

// The eye must differ from the target and up must not be parallel to the line of sight, or an axis
// has no direction. Each axis becomes a column, whose last element moves the eye to the origin: a
// left-handed camera at (0, 0, -5) facing the origin gets 5 there, so the origin lands at depth 5.
template <Hand H>
Mat4 lookAt(Vec3 eye, Vec3 at, Vec3 up) {
    const Vec3 z = normalize(H == Left ? at - eye : eye - at);
    const Vec3 x = normalize(cross3(up, z));
    const Vec3 y = cross3(z, x);
    const auto column = [&](Vec3 axis) { return quad(axis[X], axis[Y], axis[Z], fromZero(dot(axis, eye))); };
    return transposed({column(x), column(y), column(z), quad(0, 0, 0, 1)});
}

// The distance from the near to the far plane, along z and against the line of sight.
template <Hand H>
struct Depth {
    float alongZ, backwards;

    // The initialiser of backwards reads alongZ, so alongZ must be declared first. For planes 1
    // and 101 the pair is 100 and -100 if left-handed, -100 twice if right-handed.
    Depth(float zn, float zf)
        : alongZ(H == Left ? zf - zn : zn - zf), backwards(H == Left ? fromZero(alongZ) : alongZ) {}
};

// The near plane maps to depth 0 and the far one to 1. Left-handed with planes 1 and 101, z = 1
// gives 1/100 - 1/100 = 0.
template <Hand H>
Mat4 shiftedOrtho(float width, float height, float shiftX, float shiftY, float zn, float zf) {
    const Depth<H> depth(zn, zf);
    return {quad(2 / width, 0, 0, 0), quad(0, 2 / height, 0, 0), quad(0, 0, 1 / depth.alongZ, 0),
            quad(shiftX, shiftY, zn / depth.backwards, 1)};
}

template <Hand H>
Mat4 ortho(float width, float height, float zn, float zf) {
    return shiftedOrtho<H>(width, height, 0, 0, zn, zf);
}

template <Hand H>
Mat4 orthoOffCenter(float l, float r, float b, float t, float zn, float zf) {
    return shiftedOrtho<H>(r - l, t - b, (l + r) / fromZero(r - l), (b + t) / fromZero(t - b), zn, zf);
}

// The fourth column makes w the distance along the line of sight, z or -z. After the division by
// w, depth again runs from 0 at the near plane to 1 at the far one.
template <Hand H>
Mat4 frustum(float scaleX, float scaleY, float shearX, float shearY, float zn, float zf) {
    const Depth<H> depth(zn, zf);
    return {quad(scaleX, 0, 0, 0), quad(0, scaleY, 0, 0), quad(shearX, shearY, zf / depth.alongZ, H == Left ? 1 : -1),
            quad(0, 0, zn * zf / depth.backwards, 0)};
}

template <Hand H>
Mat4 perspective(float width, float height, float zn, float zf) {
    return frustum<H>((zn + zn) / width, (zn + zn) / height, 0, 0, zn, zf);
}

template <Hand H>
Mat4 perspectiveOffCenter(float l, float r, float b, float t, float zn, float zf) {
    // The shear is multiplied by z, whose sign differs between the hands, so its own sign must
    // too. Left-handed with l = 1, r = 3 and zn = 1, the window's centre x = 2 gives 2 - 2 = 0.
    const auto shear = [](float low, float high) {
        return (low + high) / (H == Left ? fromZero(high - low) : high - low);
    };
    return frustum<H>((zn + zn) / (r - l), (zn + zn) / (t - b), shear(l, r), shear(b, t), zn, zf);
}

template <Hand H>
Mat4 perspectiveFov(float fovY, float aspect, float zn, float zf) {
    // Float arguments select the float form of sineAndCosine, whereas Turn uses the double one and
    // rounds afterwards.
    float sine = 0, cosine = 0;
    sineAndCosine(0.5F * fovY, sine, cosine);
    const float scaleY = cosine / sine;
    Mat4 m = frustum<H>(scaleY / aspect, scaleY, 0, 0, zn, zf);
    if constexpr (H == Left) // this form alone negates the numerator
        m.rows[3] = quad(0, 0, fromZero(zn * zf) / (zf - zn), 0);
    return m;
}

} // namespace own::fixed3d
