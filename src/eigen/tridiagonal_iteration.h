// The implicitly shifted QL iteration on a symmetric tridiagonal matrix. The QR iteration is its mirror image, so
// both are this one, on a matrix that is numbered from the top or from the bottom.
#pragma once

#include "core/tiles.h"
#include "eigen/symmetric.h"

namespace own::symmetric {

// The diagonal d and the off-diagonal e of a matrix, numbered from one end: e(i) joins d(i) and d(i + 1).
template <class T>
struct Tridiagonal {
    StridedObject<T> d, e;
    Index firstColumn, direction;

    Tridiagonal(Index n, PackedObject<T> matrix, bool fromTop)
        : firstColumn(fromTop ? 0 : n - 1), direction(fromTop ? 1 : -1) {
        const Index step = direction * (n + 1) * bytesOf<T>;
        d = {{}, matrix.address(firstColumn, firstColumn), 0, step};
        e = {{}, fromTop ? matrix.address(1, 0) : matrix.address(n - 1, n - 2), 0, step};
    }

    // The column of the matrix in which d(i) stands.
    Index column(Index i) const { return firstColumn + direction * i; }
};

// The plane rotation that takes (f, g) to (0, length).
template <class Real, bool Wide>
struct Rotation {
    Real f, g, reciprocal = 0, sine, cosine;

    ZELM_INLINE Rotation(Real f, Real g, Real length) : f(f), g(g) {
        if constexpr (Wide) {
            reciprocal = 1 / length;
            sine = f * reciprocal;
            cosine = g * reciprocal;
        } else {
            sine = f / length;
            cosine = g / length;
        }
    }

    template <class Matrix>
    ZELM_INLINE void applyToColumns(Index n, Matrix matrix, Index first, Index second) const {
        using T = ElementOf<Matrix>;
        Index row = 0;
        if constexpr (Wide)
            for (; row + 1 < n; row += 2) {
                auto x = widened(loadPack<2>(matrix.transposed(), first, row));
                auto y = widened(loadPack<2>(matrix.transposed(), second, row));
                apply(x, y);
                storePack<2>(matrix.transposed(), first, row, roundedTo<T>(x));
                storePack<2>(matrix.transposed(), second, row, roundedTo<T>(y));
            }
        for (; row < n; ++row) {
            Real x = matrix(row, first), y = matrix(row, second);
            apply(x, y);
            matrix.set(row, first, T(x));
            matrix.set(row, second, T(y));
        }
    }

    // Rotates two numbers, or two packs of them.
    template <class V>
    ZELM_INLINE void apply(V& x, V& y) const {
        if constexpr (Wide) {
            x *= reciprocal;
            y *= reciprocal;
        }
        const V s = Wide ? f : sine, c = Wide ? g : cosine;
        const V turned = c * x - s * y;
        y = s * x + c * y;
        x = turned;
    }
};

template <class T, class Real, bool Wide, class Vectors>
struct QlIteration {
    static constexpr int sweepBudget = 30; // for each eigenvalue

    Index n;
    Tridiagonal<T> t;
    Vectors vectors;
    bool shiftRootInDouble;
    T shiftThreshold;

    // Returns how many of d(0), d(1), ... have become eigenvalues: all n, unless one exhausts its budget.
    ZELM_INLINE Index run() const {
        for (Index first = 0; first < n - 1; ++first)
            for (int sweeps = 0;; ++sweeps) {
                const Index last = endOfBlock(first);
                if (last == first)
                    break;
                if (sweeps == sweepBudget)
                    return first;
                sweep(first, last);
            }
        return n;
    }

    // The matrix splits at the first negligible off-diagonal element. A NaN is not negligible.
    ZELM_INLINE Index endOfBlock(Index first) const {
        Index last = first;
        while (last < n - 1 && !(magnitude(t.e(last)) <= 2 * epsilon<T>))
            ++last;
        return last;
    }

    // d(last) minus Wilkinson's shift, the eigenvalue of the leading 2x2 block that is nearer to d(first).
    ZELM_INLINE Real shiftedEnd(Index first, Index last) const {
        const Real d = t.d(first), e = t.e(first);
        const Real g = (t.d(first + 1) - d) / (2 * e);
        const Real root =
            isSingle<Real> && shiftRootInDouble ? Real(squareRoot(double(g * g) + 1)) : squareRoot(g * g + 1);
        return (t.d(last) - d) + e / (g > shiftThreshold ? g + root : g - root);
    }

    // Chases the bulge of one shifted step from the end of the block to its start.
    ZELM_INLINE void sweep(Index first, Index last) const {
        Real g = shiftedEnd(first, last), sine = 1, cosine = 1;
        Real pending = 0; // still to be subtracted from d(i + 1)
        for (Index i = last - 1; i >= first; --i) {
            const Real bulge = sine * t.e(i), b = cosine * t.e(i);
            const Real length = squareRoot(bulge * bulge + g * g);
            if (i != last - 1)
                t.e.set(i + 1, T(length));
            if (length <= epsilon<T>) { // the block has split under way
                finishSweep(i + 1, pending, i, b);
                return;
            }

            const Rotation<Real, Wide> rotation(bulge, g, length);
            sine = rotation.sine;
            cosine = rotation.cosine;
            const Real below = t.d(i + 1) - pending;
            const Real r = (t.d(i) - below) * sine + (cosine + cosine) * b;
            pending = r * sine;
            t.d.set(i + 1, T(below + pending));
            g = r * cosine - b;
            if constexpr (isPresent<Vectors>)
                rotation.applyToColumns(n, vectors, t.column(i), t.column(i + 1));
        }
        finishSweep(first, pending, first, g);
    }

    // Stores what the last rotation of a sweep has left for the next one.
    ZELM_INLINE void finishSweep(Index diagonal, Real pending, Index offDiagonal, Real e) const {
        t.d.set(diagonal, t.d(diagonal) - T(pending));
        t.e.set(offDiagonal, T(e));
    }
};

} // namespace own::symmetric
