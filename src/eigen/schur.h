// The implicit double-shift QR iteration, from Hessenberg form to real Schur form.
#pragma once

#include "eigen/hessenberg.h"
#include "eigen/standard_block.h"

namespace own::general {

// With KeepsForm, H ends as the Schur form and Z takes every transformation. Without, only the eigenvalues are
// found: the iteration stays inside its active block and never touches Z.
template <class T, class Order, bool KeepsForm>
struct SchurIteration {
    Square<T, Order> h, z;
    Column<T> re, im;
    T noise;      // the rounding error of the largest entry, at most eps
    T negligible; // a subdiagonal entry up to this always splits the matrix
    Arithmetic<T> arithmetic;

    // Splits blocks off from the bottom up, and returns how many rows were left when the sweeps ran out.
    ZELM_INLINE Index run() {
        Index budget = sweepsPerRow * h.n;
        for (Index hi = h.n - 1; hi >= 0;) {
            Index lo = deflate(0, hi);
            for (Index sweeps = 0; lo < hi - 1; lo = deflate(lo, hi)) {
                sweep(lo, hi, sweeps == 10 || sweeps == 20 ? exceptionalShifts(hi) : shifts(hi));
                // A block that consists of rounding errors can be so small that its shifts underflow.
                if (++sweeps == sweepsPerRow)
                    negligible = std::max(negligible, noise);
                if (--budget == 0)
                    return hi + 1;
            }
            if (lo == hi) {
                re[hi] = h(hi, hi);
                im[hi] = 0;
            } else {
                splitOffBlock(lo);
            }
            hi = lo - 1;
        }
        return 0;
    }

    static constexpr Index sweepsPerRow = 30;

    // The two roots s of (x - s) (y - s) = w.
    struct Shifts {
        T x, y, w;
    };

    // Three entries of a column, from some row down.
    struct Bulge {
        T first, second, third;
    };

    ZELM_INLINE T size(Index i, Index j) const { return magnitude(h(i, j)); }

    ZELM_INLINE T quotient(T a, T b) const { return arithmetic.dividesShifts ? a / b : a * (1 / b); }

    // The largest column sum in the upper triangle of a block.
    ZELM_INLINE T blockNorm(Index lo, Index hi) const {
        T norm = 0;
        for (Index j = lo; j <= hi; ++j) {
            T sum = 0;
            for (Index i = lo; i <= j; ++i)
                sum += size(i, j);
            norm = std::max(norm, sum);
        }
        return norm;
    }

    ZELM_INLINE T tolerance(Index k, Index lo, Index hi) const {
        if constexpr (!KeepsForm)
            return negligible;
        T neighbours = size(k - 1, k - 1) + size(k, k);
        if (neighbours <= tiny<T>) [[unlikely]]
            neighbours = blockNorm(lo, hi);
        return std::max(negligible, epsilon<T> * neighbours);
    }

    // Cuts rows lo to hi at their lowest negligible subdiagonal entry, and returns the top row of the lower part.
    ZELM_INLINE Index deflate(Index lo, Index hi) const {
        for (Index k = hi; k > lo; --k)
            if (size(k, k - 1) <= tolerance(k, lo, hi)) {
                h(k, k - 1) = 0;
                return k;
            }
        return lo;
    }

    // The eigenvalues of the trailing 2x2 block or, if they are real, one of them twice.
    ZELM_INLINE Shifts shifts(Index hi) const {
        const T x = h(hi, hi), y = h(hi - 1, hi - 1), w = h(hi, hi - 1) * h(hi - 1, hi);
        const T half = (y - x) * T(0.5), discriminant = half * half + w;
        if (!(discriminant > arithmetic.realShiftFloor))
            return {x, y, w};
        const T mean = (x + y) * T(0.5);
        const bool isUpward = arithmetic.dividesShifts ? !(mean < 0) : y >= -x;
        const T outer = mean + (isUpward ? T(1) : T(-1)) * squareRoot(discriminant);
        const T shift = magnitude(y) > magnitude(x) ? quotient(x * y - w, outer) : outer;
        return {shift, shift, 0};
    }

    // Breaks the cycles into which the ordinary shifts can fall.
    ZELM_INLINE Shifts exceptionalShifts(Index hi) const {
        const T s = size(hi, hi - 1) + size(hi - 1, hi - 2), x = T(0.75) * s + h(hi, hi);
        return {x, x, (T(-0.4375) * s) * s};
    }

    // The direction of the first column of (H - s1) (H - s2), were the matrix to start at row m.
    ZELM_INLINE Bulge firstColumn(Index m, Shifts s) const {
        const T gx = s.x - h(m, m), gy = s.y - h(m, m);
        const T q1 = (gx * gy - s.w) / h(m + 1, m) + h(m, m + 1);
        const T q2 = ((h(m + 1, m + 1) - h(m, m)) - gx) - gy, q3 = h(m + 2, m + 1);
        const T sum = static_cast<T>(static_cast<double>(magnitude(q1)) + static_cast<double>(magnitude(q2)) +
                                     static_cast<double>(magnitude(q3)));
        return {quotient(q1, sum), quotient(q2, sum), quotient(q3, sum)};
    }

    // Whether a sweep from row m would leave only negligible entries in the column before.
    ZELM_INLINE bool canStartAt(Index m, Bulge q) const {
        if (arithmetic.weighsDiagonalFirst) {
            const T diagonal =
                static_cast<T>(static_cast<double>(size(m, m)) + size(m + 1, m + 1) + size(m - 1, m - 1));
            const T right = diagonal * epsilon<T> * magnitude(q.first);
            return size(m, m - 1) * (static_cast<double>(magnitude(q.second)) + magnitude(q.third)) <= right;
        }
        return size(m, m - 1) * (magnitude(q.second) + magnitude(q.third)) <=
               (epsilon<T> * magnitude(q.first)) * (size(m - 1, m - 1) + size(m, m) + size(m + 1, m + 1));
    }

    // Raises a bulge as low in rows lo to hi as possible and chases it out at the bottom.
    ZELM_INLINE void sweep(Index lo, Index hi, Shifts s) const {
        Index m = hi - 2;
        Bulge q = firstColumn(m, s);
        while (m > lo && !canStartAt(m, q))
            q = firstColumn(--m, s);
        if (m > lo) // all that the first reflector does to that column, up to rounding
            h(m, m - 1) = -h(m, m - 1);

        for (Index k = m; k < hi - 1; ++k) {
            if (k > m)
                q = {h(k, k - 1), h(k + 1, k - 1), h(k + 2, k - 1)};
            const auto r = reflectorOf(q.first, lengthOf<T>(2, [=](Index i) { return i == 0 ? q.second : q.third; }));
            if (k > m) {
                h(k, k - 1) = r.beta;
                h(k + 1, k - 1) = h(k + 2, k - 1) = 0;
            }
            const T v2 = q.second * r.tailScale, v3 = q.third * r.tailScale, t2 = r.tau * v2, t3 = r.tau * v3;
            const auto reflect = [=](auto& a, auto& b, auto& c) {
                const auto sum = a + v2 * b + v3 * c;
                a -= r.tau * sum;
                b -= t2 * sum;
                c -= t3 * sum;
            };
            transform<0, 1, 2>(reflect, k, k, lo, std::min(k + 3, hi), hi);
        }

        const Index k = hi - 1;
        const auto r = reflectorOf<T>(h(k, k - 1), size(hi, k - 1));
        const T v2 = h(hi, k - 1) * r.tailScale, t2 = r.tau * v2;
        h(k, k - 1) = r.beta;
        h(hi, k - 1) = 0;
        const auto reflect = [=](auto& a, auto& b) {
            const auto sum = a + v2 * b;
            a -= r.tau * sum;
            b -= t2 * sum;
        };
        transform<0, 1>(reflect, k, k, lo, hi, hi);
    }

    // A similarity transformation in the planes k + I: of those rows from fromColumn on, of those columns down to
    // lastRow, and of Z.
    template <int... I, class Map>
    ZELM_INLINE void transform(Map map, Index k, Index fromColumn, Index lo, Index lastRow, Index hi) const {
        const auto apply = [=](auto... cells) {
            T values[] = {cells[0]...};
            map(values[I]...);
            ((cells[0] = values[I]), ...);
        };
        for (Index j = fromColumn; j <= (KeepsForm ? h.n - 1 : hi); ++j)
            apply(Column<T>{h.column(j).first + k + I}...);
        for (Index i = KeepsForm ? 0 : lo; i <= lastRow; ++i)
            apply(Column<T>{h.column(k + I).first + i}...);
        if constexpr (KeepsForm)
            updateColumns(z.n, map, z.column(k + I)...);
    }

    // Takes the eigenvalues of the 2x2 block in rows k and k + 1.
    ZELM_INLINE void splitOffBlock(Index k) const {
        const auto standard = standardise<T>({h(k, k), h(k, k + 1), h(k + 1, k), h(k + 1, k + 1)}, arithmetic);
        const auto [a, b, c, d] = standard.block;
        re[k] = a;
        re[k + 1] = d;
        im[k] = im[k + 1] = 0;
        if (arithmetic.countsUndefinedBlockAsPair ? !(magnitude(c) <= tiny<T>) : magnitude(c) > tiny<T>) {
            im[k] = geometricMean(b, c);
            im[k + 1] = fromZero(im[k]); // not -im[k], which would flip the sign of a NaN
        }
        if constexpr (KeepsForm) {
            h(k, k) = a;
            h(k, k + 1) = b;
            h(k + 1, k) = c;
            h(k + 1, k + 1) = d;
            transform<0, 1>(standard.rotation, k, k + 2, 0, k - 1, k + 1);
        }
    }
};

} // namespace own::general
