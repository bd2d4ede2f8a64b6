// The standard form of a 2x2 diagonal block of a real Schur form: upper triangular if its eigenvalues are real, and
// otherwise with equal diagonal entries and off-diagonal entries of opposite signs.
#pragma once

#include "eigen/general_numbers.h"

namespace own::general {

// [a b; c d]
template <class T>
struct Block {
    T a, b, c, d;
};

template <class T>
struct StandardBlock {
    Block<T> block;
    Rotation<T> rotation; // of the rows and of the columns, which led to it
};

// sqrt |u v|, rounded once and free of overflow.
template <class T>
ZELM_INLINE T geometricMean(T u, T v) {
    return static_cast<T>(squareRoot(static_cast<double>(magnitude(u))) *
                          squareRoot(static_cast<double>(magnitude(v))));
}

template <class T>
ZELM_INLINE bool signsDiffer(T u, T v) {
    return (u < 0) != (v < 0);
}

template <class T>
ZELM_INLINE StandardBlock<T> equaliseDiagonal(Block<T> block) {
    const auto [a, b, c, d] = block;
    const T sigma = b + c, rho = hypotenuse(sigma, a - d), p = (a - d) * T(0.5);
    const T cs = static_cast<T>(squareRoot((1 + static_cast<double>(magnitude(sigma) / rho)) * 0.5));
    const T sn = (sigma < 0 ? p : -p) / (rho * cs);
    const T aa = a * cs + b * sn, bb = b * cs - a * sn, cc = c * cs + d * sn, dd = d * cs - c * sn;
    const T diagonal = ((aa + dd) * cs + (cc - bb) * sn) * T(0.5);
    return {{diagonal, bb * cs + dd * sn, cc * cs - aa * sn, diagonal}, {cs, sn}};
}

// Makes a block with equal diagonal entries triangular if its eigenvalues turn out to be real.
template <class T>
ZELM_INLINE StandardBlock<T> splitIfReal(StandardBlock<T> equalised, const Arithmetic<T>& arithmetic) {
    const auto [a, b, c, d] = equalised.block;
    const auto [cs, sn] = equalised.rotation;
    if (!(magnitude(c) > tiny<T>))
        return equalised;
    if (magnitude(b) <= tiny<T>)
        return {{a, -c, 0, d}, {-sn, cs}};
    if (signsDiffer(b, c))
        return equalised;
    const T rootB = squareRoot(magnitude(b)), rootC = squareRoot(magnitude(c));
    const T root = arithmetic.multipliesRoundedRoots ? rootB * rootC : geometricMean(b, c);
    const T delta = c < 0 ? -root : root, scale = 1 / squareRoot(magnitude(b + c));
    return {{a + delta, b - c, 0, d - delta}, {(cs * rootB - sn * rootC) * scale, (cs * rootC + sn * rootB) * scale}};
}

// Requires that c is not negligible.
template <class T>
ZELM_INLINE StandardBlock<T> standardise(Block<T> block, const Arithmetic<T>& arithmetic) {
    const auto [a, b, c, d] = block;
    if (magnitude(b) <= tiny<T>)
        return {{d, -c, 0, a}, {0, 1}};
    if (magnitude(a - d) <= tiny<T> && signsDiffer(b, c))
        return {block, {1, 0}};

    const T p = (a - d) * T(0.5);
    const T larger = magnitude(b) > magnitude(c) ? magnitude(b) : magnitude(c);
    const T smaller = std::min(magnitude(b), magnitude(c)) * (signsDiffer(b, c) ? T(-1) : T(1));
    const T scale = std::max(magnitude(p), larger);
    const T discriminant = (p / scale) * p + (larger / scale) * smaller;
    if (!(discriminant >= 4 * epsilon<T>)) // complex, or too close to tell yet
        return splitIfReal(equaliseDiagonal(block), arithmetic);

    const T root = geometricMean(scale, discriminant), z = p > 0 ? p + root : p - root;
    const T rho = hypotenuse(c, z);
    return {{d + z, b - c, 0, d - (larger / z) * smaller}, {z / rho, c / rho}};
}

} // namespace own::general
