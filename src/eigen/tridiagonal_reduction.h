// Householder reduction of a symmetric matrix to tridiagonal form.
//
// Elements have type T and intermediate values type Real. Sums run in index order. Every tolerance is absolute, and
// every test is written so that a NaN goes on into the arithmetic.
#pragma once

#include <optional>

#include "eigen/symmetric.h"

namespace own::symmetric {

// I - scale * u * u^T, where u is zero above `first`.
template <class T, class Real>
struct Reflection {
    PackedObject<T> u;
    Index first, n;
    Real scale;

    // Reflects one row of a matrix; subtract(element, correction) gives the new element.
    template <class Matrix, class Subtract>
    ZELM_INLINE void applyToRow(Matrix matrix, Index row, Subtract subtract) const {
        Real sum = 0;
        for (Index j = first; j < n; ++j)
            sum += Real(matrix(row, j)) * u(j);
        const Real projection = sum * scale;
        for (Index j = first; j < n; ++j)
            matrix.set(row, j, subtract(matrix(row, j), u(j) * projection));
    }

    template <class Matrix, class Subtract>
    ZELM_INLINE void applyToRows(Matrix matrix, Index firstRow, Subtract subtract) const {
        for (Index row = firstRow; row < n; ++row)
            applyToRow(matrix, row, subtract);
    }

    // Turns an identity matrix into the reflection.
    template <class Matrix>
    ZELM_INLINE void writeOut(Matrix identity) const {
        for (Index i = first; i < n; ++i) {
            identity.set(i, i, T(1 - scale * u(i) * u(i)));
            for (Index j = i + 1; j < n; ++j) {
                const T element = T(fromZero(scale) * u(i) * u(j));
                identity.set(i, j, element);
                identity.set(j, i, element);
            }
        }
    }
};

// Builds in u the reflection that clears column k below the subdiagonal, unless the variant finds no need for one.
template <class Real, class T>
ZELM_INLINE std::optional<Reflection<T, Real>> findReflection(Index n, Index k, PackedObject<T> matrix,
                                                              PackedObject<T> u, const Variant<T>& variant) {
    const Real tolerance = variant.householderTolerance;
    Real squares = 0;
    for (Index i = k + 1; i < n; ++i)
        squares += Real(matrix(i, k)) * matrix(i, k);

    const bool empty = variant.emptyColumnTest != EmptyColumnTest::None && squares <= tolerance;
    if (!empty || variant.emptyColumnTest == EmptyColumnTest::AfterCopy)
        for (Index i = k + 2; i < n; ++i)
            u.set(i, matrix(i, k));
    if (empty) {
        u.set(k + 1, matrix(k, k));
        return {};
    }

    const Real norm = squareRoot(squares), head = matrix(k + 1, k);
    if (variant.skipsReducedColumns && magnitude(head - norm) <= tolerance)
        return {};

    Real halfLengthSquared = squares;
    if (magnitude(head) <= tolerance) {
        u.set(k + 1, T(norm));
    } else {
        u.set(k + 1, T(head > 0 ? head + norm : head - norm));
        halfLengthSquared = head > 0 ? squares + head * norm : squares - head * norm;
    }
    const Real lengthSquared = halfLengthSquared * 2;
    if (lengthSquared <= tolerance)
        return {};
    return Reflection<T, Real>{u, k + 1, n, 2 / lengthSquared};
}

// Leaves the tridiagonal form on the diagonal and subdiagonal of `matrix`, and the product of the reflections in
// `vectors`. The n elements of u are working storage.
template <class Real, class T, class Vectors>
ZELM_INLINE void tridiagonalise(Index n, PackedObject<T> matrix, PackedObject<T> u, Vectors vectors,
                                const Variant<T>& variant) {
    const auto roundOnce = [](T element, Real correction) { return T(element - correction); };
    const auto roundTwice = [](T element, Real correction) { return element - T(correction); };

    if constexpr (isPresent<Vectors>)
        for (Index row = 0; row < n; ++row) {
            for (Index column = 0; column < n; ++column)
                vectors.set(row, column, 0);
            vectors.set(row, row, 1);
        }

    for (Index k = 0; k < n - 2; ++k) {
        const auto reflection = findReflection<Real>(n, k, matrix, u, variant);
        if (!reflection)
            continue;
        reflection->applyToRows(matrix.transposed(), k, roundOnce);
        if (std::is_same_v<T, Real> || variant.roundsRowUpdateOnce)
            reflection->applyToRows(matrix, k, roundOnce);
        else
            reflection->applyToRows(matrix, k, roundTwice);

        if constexpr (isPresent<Vectors>) {
            if (k == 0)
                reflection->writeOut(vectors);
            else
                reflection->applyToRows(vectors, 1, roundOnce);
        }
    }
}

} // namespace own::symmetric
