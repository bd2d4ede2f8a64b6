// Householder reflectors, and the reduction of a matrix to upper Hessenberg form.
#pragma once

#include "eigen/general_numbers.h"

namespace own::general {

// I - tau v v' with v = (1, tailScale * tail) takes the vector (alpha, tail) to (beta, 0).
template <class T>
struct Reflector {
    T beta, tau, tailScale;
};

template <class T>
ZELM_INLINE Reflector<T> reflectorOf(T alpha, T tailLength) {
    if (tailLength < tiny<T>)
        return {alpha, 0, 1};
    const T length = hypotenuse(alpha, tailLength);
    const T beta = (alpha < 0 ? T(1) : T(-1)) * length;
    return {beta, (beta - alpha) / beta, 1 / (alpha - beta)};
}

// Reflects rows k and below of a matrix, from a column on. v[k] is taken to be 1. Products are summed from +0, so a sum
// of negative zeros is +0.
template <class T, class Order>
ZELM_INLINE void reflectRows(Square<T, Order> m, Index k, Index firstColumn, Column<T> v, T tau) {
    for (Index j = firstColumn; j < m.n; ++j) {
        T product = 0 + m(k, j);
        for (Index i = k + 1; i < m.n; ++i)
            product += m(i, j) * v[i];
        product *= tau;
        m(k, j) -= product;
        for (Index i = k + 1; i < m.n; ++i)
            m(i, j) -= product * v[i];
    }
}

// Reflects columns k and beyond, likewise.
template <class T, class Order>
ZELM_INLINE void reflectColumns(Square<T, Order> m, Index k, Column<T> v, T tau) {
    for (Index i = 0; i < m.n; ++i) {
        T product = 0 + m(i, k);
        for (Index j = k + 1; j < m.n; ++j)
            product += m(i, j) * v[j];
        m(i, k) -= tau * product;
        for (Index j = k + 1; j < m.n; ++j)
            m(i, j) -= (tau * v[j]) * product;
    }
}

// Calls step(k) for k = 1 to n - 2, in straight-line code if the order is fixed.
template <class Order, class Step>
ZELM_INLINE void forEachReflector(Order n, Step step) {
    if constexpr (std::is_integral_v<Order>) {
        for (Index k = 1; k < n - 1; ++k)
            step(k);
    } else {
        ZELM_UNROLL
        for (Index k = 1; k < Order::value - 1; ++k)
            step(k);
    }
}

// Replaces H by Q' H Q. Q is left as a product of reflectors: the k-th has its tail below the subdiagonal of column
// k - 1, and its factor in taus[k].
template <class T, class Order>
[[gnu::flatten]] void reduceToHessenberg(Square<T, Order> h, Column<T> taus) {
    forEachReflector(h.n, [=](Index k) {
        const Column<T> v = h.column(k - 1);
        const auto reflector = reflectorOf<T>(v[k], lengthOf<T>(h.n - k - 1, [=](Index i) { return v[k + 1 + i]; }));
        v[k] = reflector.beta;
        for (Index i = k + 1; i < h.n; ++i)
            v[i] *= reflector.tailScale;
        taus[k] = reflector.tau;
        if (reflector.tau > tiny<T>) {
            reflectColumns(h, k, v, reflector.tau);
            reflectRows(h, k, k, v, reflector.tau);
        }
    });
}

// Multiplies the reflectors out, the last first, so that each meets only a trailing block.
template <class T, class Order>
[[gnu::flatten]] void formOrthogonalFactor(Square<T, Order> h, Column<T> taus, Square<T, Order> q) {
    for (Index j = 0; j < h.n; ++j) {
        for (Index i = 0; i < h.n; ++i)
            q(i, j) = 0;
        q(j, j) = 1;
    }
    forEachReflector(h.n, [=](Index step) {
        const Index k = h.n - 1 - step;
        const Column<T> v = h.column(k - 1);
        const T tau = taus[k];
        if (tau > tiny<T>)
            reflectRows(q, k, k + 1, v, tau);
        q(k, k) = 1 - tau;
        for (Index i = k + 1; i < h.n; ++i)
            q(i, k) = fromZero(tau) * v[i];
    });
}

template <class T, class Order>
ZELM_INLINE void clearReflectors(Square<T, Order> h) {
    forEachReflector(h.n, [=](Index k) {
        for (Index i = k + 1; i < h.n; ++i)
            h(i, k - 1) = 0;
    });
}

} // namespace own::general
