// Solves (B - shift) x = scale * b for a diagonal block B of order 1 or 2, with a real or a complex shift.
//
// A pivot below the least allowed is replaced by it, and scale, at most 1, is chosen so that x cannot overflow.
#pragma once

#include "eigen/standard_block.h"

namespace own::general {

template <class T>
struct Complex {
    T re, im = 0;

    ZELM_INLINE friend Complex operator+(Complex a, Complex b) { return {a.re + b.re, a.im + b.im}; }
    ZELM_INLINE friend Complex operator-(Complex a, Complex b) { return {a.re - b.re, a.im - b.im}; }
    ZELM_INLINE friend Complex operator*(Complex a, T factor) { return {a.re * factor, a.im * factor}; }
    ZELM_INLINE friend Complex operator/(Complex a, T divisor) { return {a.re / divisor, a.im / divisor}; }

    // Both sides are scaled first, so that the divisor's square is safe.
    ZELM_INLINE friend Complex operator/(Complex a, Complex b) {
        const T scale = unitScale(std::max(magnitude(b.re), magnitude(b.im)));
        a = a * scale;
        b = b * scale;
        return Complex{b.re * a.re + b.im * a.im, b.re * a.im - b.im * a.re} * (1 / (b.re * b.re + b.im * b.im));
    }
};

template <std::floating_point T>
ZELM_INLINE T sizeOf(T x) {
    return magnitude(x);
}

template <class T>
ZELM_INLINE T sizeOf(Complex<T> x) {
    return magnitude(x.re) + magnitude(x.im);
}

// V is T or Complex<T>.
template <class T, class V>
struct SmallSolution {
    V x[2];
    T scale, size; // size is that of the larger entry
};

template <class T>
inline constexpr T solverBound = 1 / (2 * tiny<T>);

// The scale under which a quotient of numbers of these sizes stays below the bound.
template <class T>
ZELM_INLINE T safeScale(T numerator, T divisor, T bound) {
    return divisor < 1 && numerator > 1 && numerator > divisor * bound ? 1 / numerator : T(1);
}

template <class T, class V>
ZELM_INLINE SmallSolution<T, V> solveEntry(T entry, V shift, V b, T leastPivot, T bound) {
    V pivot = V{entry} - shift;
    if (sizeOf(pivot) < leastPivot)
        pivot = V{leastPivot};
    const T scale = safeScale(sizeOf(b), sizeOf(pivot), bound);
    const V x = (b * scale) / pivot;
    return {{x, V{}}, scale, sizeOf(x)};
}

// Gaussian elimination on [u11 u12; c21 c22] x = (b1, b2), whose largest entry is u11.
template <std::floating_point T>
ZELM_INLINE SmallSolution<T, T> eliminate(Block<T> system, T b1, T b2, bool, T leastPivot) {
    const auto [u11, u12, c21, c22] = system;
    const T inverse = 1 / u11, l21 = inverse * c21;
    T u22 = c22 - u12 * l21;
    if (magnitude(u22) < leastPivot)
        u22 = leastPivot;
    b2 -= l21 * b1;
    const T scale = safeScale(std::max(magnitude(b1 * (inverse * u22)), magnitude(b2)), magnitude(u22), solverBound<T>);
    const T x2 = (b2 * scale) / u22, x1 = (scale * b1 - u12 * x2) * inverse;
    return {{x1, x2}, scale, std::max(magnitude(x1), magnitude(x2))};
}

template <class T>
ZELM_INLINE Complex<T> reciprocal(Complex<T> z) {
    if (magnitude(z.re) > magnitude(z.im)) {
        const T ratio = z.im / z.re, re = 1 / (z.re * (1 + ratio * ratio));
        return {re, -ratio * re};
    }
    const T ratio = z.re / z.im, im = -1 / (z.im * (1 + ratio * ratio));
    return {-ratio * im, im};
}

// The same with a complex shift. Either u11 and c22 are real, or the other two are.
template <class T>
ZELM_INLINE SmallSolution<T, Complex<T>> eliminate(Block<Complex<T>> system, Complex<T> b1, Complex<T> b2,
                                                   bool pivotIsComplex, T leastPivot) {
    const auto [u11, u12, c21, c22] = system;
    Complex<T> inverse, l21, ratio, u22; // ratio is u12 / u11
    if (pivotIsComplex) {
        inverse = reciprocal(u11);
        l21 = inverse * c21.re;
        ratio = inverse * u12.re;
        u22 = c22 - l21 * u12.re;
    } else {
        inverse = {1 / u11.re, 0};
        l21 = c21 * inverse.re;
        ratio = u12 * inverse.re;
        u22 = {c22.re - u12.re * l21.re + u12.im * l21.im, -u12.re * l21.im - u12.im * l21.re};
    }
    if (sizeOf(u22) < leastPivot)
        u22 = {leastPivot, 0};
    b2 = {b2.re - l21.re * b1.re + l21.im * b1.im, b2.im - l21.im * b1.re - l21.re * b1.im};

    const T divisor = magnitude(u22.re);
    const T scale = safeScale(std::max(sizeOf(b1) * divisor * sizeOf(inverse), sizeOf(b2)), divisor, solverBound<T>);
    b1 = b1 * scale;
    const Complex<T> x2 = (b2 * scale) / u22;
    const Complex<T> x1{inverse.re * b1.re - inverse.im * b1.im - ratio.re * x2.re + ratio.im * x2.im,
                        inverse.im * b1.re + inverse.re * b1.im - ratio.im * x2.re - ratio.re * x2.im};
    return {{x1, x2}, scale, std::max(sizeOf(x1), sizeOf(x2))};
}

// With complete pivoting. Fails if no entry of the shifted block reaches the least pivot.
template <class T, class V>
bool solveBlock(Block<T> block, V shift, const V (&b)[2], T leastPivot, SmallSolution<T, V>& solution) {
    // Column by column: bit 0 of a position is its row, bit 1 its column.
    const V entries[] = {V{block.a} - shift, V{block.c}, V{block.b}, V{block.d} - shift};
    int p = 0;
    T largest = 0;
    for (int q = 0; q < 4; ++q)
        if (sizeOf(entries[q]) > largest) {
            largest = sizeOf(entries[q]);
            p = q;
        }
    if (largest < leastPivot)
        return false;

    const int row = p & 1, column = p >> 1;
    solution = eliminate(Block<V>{entries[p], entries[p ^ 2], entries[p ^ 1], entries[p ^ 3]}, b[row], b[row ^ 1],
                         row == column, leastPivot);
    if (column == 1)
        std::swap(solution.x[0], solution.x[1]);
    if (solution.size > 1 && largest > 1 && solution.size > solverBound<T> / largest) {
        const T factor = largest / solverBound<T>;
        solution = {{solution.x[0] * factor, solution.x[1] * factor}, solution.scale * factor, solution.size * factor};
    }
    return true;
}

} // namespace own::general
