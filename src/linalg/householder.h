// Householder QR of one matrix, or of one in each lane, and least squares with its result.
//
// The compact form holds R on and above the diagonal. Below the diagonal of column j lies the vector v of the
// reflector I - 2 v v' / v'v, without its leading 1.
#pragma once

#include "core/sums.h"
#include "core/tiles.h"
#include "linalg/running_sums.h"

namespace own::factor {

// The last column of a square matrix has nothing below the diagonal to clear.
ZELM_INLINE Index reflectorCount(Index width, Index height) { return width == height ? width - 1 : width; }
template <int N>
ZELM_INLINE Fixed<N - 1> reflectorCount(Fixed<N>, Fixed<N>) {
    return {};
}

// -2 / v'v for the reflector whose leading 1 is in row j.
template <Grouping G, class Entries>
ZELM_INLINE auto reflectorScale(Entries v, auto j, auto height) {
    using V = decltype(v(0));
    using T = ScalarOf<V>;
    return T(-2) / addTerms<G>(V(T(1)), after(j), height, [&](Index i) { return v(i) * v(i); });
}

// The multiple of v that the reflector adds to y.
template <Grouping G, class Entries, class V, class Vector>
ZELM_INLINE auto reflectionWeight(Entries v, V scale, const Vector& y, auto j, auto height) {
    return addTerms<G>(y(j), after(j), height, [&](Index i) { return y(i) * v(i); }) * scale;
}

// y(i) += v(i) * weight for i from begin to end - 1.
template <class Entries, class V, class Vector>
ZELM_INLINE void addMultiple(Entries v, V weight, Vector& y, auto begin, auto end) {
    const auto update = [&](Index i) { y.set(i, v(i) * weight + y(i)); };
    // A long run of doubles in a solver's buffer goes in packs. They are aligned, so that the next reflection loads
    // the same packs that this one stores.
    if constexpr (std::is_same_v<Vector, PackedObject<double>>) {
        if (end - begin >= 8) {
            const Index aligned = begin + peelToAlign<double>(y.address(0, begin), end - begin);
            ascend(begin, aligned, update);
            for (begin = aligned; end - begin >= 2; begin += 2) {
                const auto entries = Pack<double>::gather([&](int lane) { return v(begin + lane); });
                storePack<2>(y, 0, begin, entries * weight + loadPack<2>(y, 0, begin));
            }
        }
    }
    ascend(begin, end, update);
}

template <Grouping G, class Entries, class V, class Vector>
ZELM_INLINE void reflect(Entries v, V scale, Vector&& y, auto j, auto height) {
    const auto weight = reflectionWeight<G>(v, scale, y, j, height);
    y.set(j, y(j) + weight);
    addMultiple(v, weight, y, after(j), height);
}

// One column of a matrix, as a vector.
template <class Matrix>
struct Column {
    Matrix* matrix;
    Index column;

    ZELM_INLINE auto operator()(Index row) const { return (*matrix)(row, column); }
    ZELM_INLINE void set(Index row, auto value) const { matrix->set(row, column, value); }
};

template <class Matrix>
ZELM_INLINE Column<Matrix> columnOf(Matrix& matrix, Index column) {
    return {&matrix, column};
}

// Neighbouring columns of a matrix with packed rows, as a vector of packs.
template <class T>
struct ColumnPack {
    PackedObject<T> matrix;

    ZELM_INLINE Pack<T> operator()(Index row) const { return Pack<T>::load(matrix.address(row, 0)); }
    ZELM_INLINE void set(Index row, Pack<T> values) const { values.store(matrix.address(row, 0)); }
};

// Applies reflector j to the columns on the right of column j.
template <class Entries, class V, class Matrix>
ZELM_INLINE void reflectTrailingColumns(Entries v, V scale, Matrix& a, auto j, auto width, auto height) {
    auto first = after(j);
    if constexpr (std::is_same_v<Matrix, PackedObject<V>>)
        for (; width - first >= Pack<V>::width; first += Pack<V>::width)
            reflect<Grouping::Paired>(v, scale, ColumnPack<V>{a.from(0, first)}, j, height);
    ascend(first, width, [&](Index c) { reflect<Grouping::Paired>(v, scale, columnOf(a, c), j, height); });
}

// Turns a into its compact form, building each reflector in `scratch`. Stops and returns false at a column whose sum
// of squares, from the diagonal down, is below the machine epsilon.
template <Grouping Squares, class Matrix, class Vector>
ZELM_INLINE bool triangularize(Matrix& a, Vector& scratch, auto width, auto height) {
    using V = ElementOf<Matrix>;
    using T = ScalarOf<V>;
    const auto v = [&](Index i) -> V { return scratch(i); };
    const auto clearColumn = [&](auto j) {
        const auto column = columnOf(a, j);
        const V squares = addTerms<Squares>(V(T(0)), j, height, [&](Index i) { return column(i) * column(i); });
        if (any(squares < epsilon<T>))
            return false;

        // The norm takes the sign of the diagonal entry, so that their sum does not cancel.
        const V diagonal = column(j), norm = squareRoot(squares);
        const V reciprocal = T(1) / (diagonal + select(diagonal > T(0), norm, -norm));
        scratch.set(j, T(1));
        ascend(after(j), height, [&](Index i) { scratch.set(i, column(i) * reciprocal); });

        const V scale = reflectorScale<Grouping::Paired>(v, j, height);
        column.set(j, diagonal + reflectionWeight<Grouping::Paired>(v, scale, column, j, height));
        ascend(after(j), height, [&](Index i) { column.set(i, v(i)); });
        reflectTrailingColumns(v, scale, a, j, width, height);
        return true;
    };
    const auto reflectors = reflectorCount(width, height);
    return stepsTaken(reflectors, clearColumn) == reflectors;
}

// How a solver groups the sums of its two stages.
struct SolverSums {
    Grouping reflections, substitution;
};

// Turns y from b into Q'b and solves R x = y. scale(j) is the reflectorScale() of column j.
template <SolverSums Sums, class Matrix, class Scales, class Work, class Solution>
ZELM_INLINE void solveLeastSquares(const Matrix& qr, const Scales& scale, Work& y, Solution& x, auto width,
                                   auto height) {
    using V = ElementOf<Matrix>;
    ascend(zero, reflectorCount(width, height),
           [&](auto j) { reflect<Sums.reflections>(columnOf(qr, j), scale(j), y, j, height); });
    descend(width, [&](auto i) {
        V rest = y(i);
        if (after(i) < width)
            rest -= addTerms<Sums.substitution>(V(ScalarOf<V>(0)), after(i), width,
                                                [&](Index k) { return qr(i, k) * x(k); });
        x.set(i, rest / qr(i, i));
    });
}

} // namespace own::factor
