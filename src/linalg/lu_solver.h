// Solves Ax = b from PA = LU: Ly = Pb by forward substitution, then Ux = y by back substitution.
#pragma once

#include "core/sums.h"
#include "linalg/lu_rows.h"
#include "linalg/matrix_work.h"

namespace own::lu {

// Orders 3 to 6, from Pb to x. row(k) is row k of L and U; with Reciprocals its diagonal element is inverted.
template <bool Reciprocals, class V, int N, class Rows>
ZELM_INLINE Small<V, 1, N> substitute(Rows row, Small<V, 1, N> x) {
    // L has a unit diagonal, so nothing is divided and x(0) is final from the start. The term of
    // column 0 is subtracted last: for k = 3 the order is 1, 2, 0. Another order would round
    // differently.
    ZELM_UNROLL
    for (int k = 1; k < N; ++k) {
        ZELM_UNROLL
        for (int j = 1; j < k; ++j)
            x(k) -= row(k)(j) * x(j);
        x(k) -= row(k)(0) * x(0);
    }
    // Runs upwards, because row k needs the finished unknowns to its right.
    ZELM_UNROLL
    for (int k = N - 1; k >= 0; --k) {
        ZELM_UNROLL
        for (int j = N - 1; j > k; --j)
            x(k) -= row(k)(j) * x(j);
        // The flag must match how the caller prepared its rows: solveAll inverts the diagonal
        // beforehand, solveEach passes it as stored.
        x(k) = Reciprocals ? x(k) * row(k)(k) : x(k) / row(k)(k);
    }
    return x;
}

// The elements may be numbers, packs or whole rows, as the type of element(0) decides. A vector of
// rows can then serve as the `row` of substitute.
template <int N, class Element>
ZELM_INLINE auto vectorOf(Element element) {
    Small<decltype(element(0)), 1, N> vector;
    ZELM_UNROLL
    for (int k = 0; k < N; ++k)
        vector(k) = element(k);
    return vector;
}

// The right-hand sides from `first` on in pivot order, one in each lane.
template <int N, class Vectors, class Indices>
ZELM_INLINE auto permutedLanes(Vectors b, Indices indices, Index first) {
    // Each lane follows its own permutation. If the indices begin with 2 in one lane and 1 in the
    // next, entry 0 takes element 2 of the first vector and element 1 of the second.
    return vectorOf<N>([&](int k) {
        return Pack<ElementOf<Vectors>>::gather([&](int lane) { return b[first + lane](indices[first + lane](k)); });
    });
}

// Each system has its own factor.
template <int N, bool UseLanes, class Factors, class Vectors, class Results>
[[gnu::flatten]] void solveEach(Factors factors, const int* index, Vectors b, Results x, Slice slice) {
    using T = ElementOf<Factors>;
    const auto indices = denseArray(index, {1, N});
    const auto rowOfEach = [&](int k) { return FactorRow<Factors, decltype(indices)>{factors, indices, k}; };
    const auto lanes = [&](auto n) ZELM_INLINED {
        const auto rows = vectorOf<N>([&](int k) ZELM_INLINED { return loadLanes<1, N>(rowOfEach(k), n); });
        // All right-hand sides of the group are gathered before any result is stored, so x may
        // take the place of b.
        storeLanes(x, n, substitute<false>(rows, permutedLanes<N>(b, indices, n)));
        // Substitution tests nothing and so never declines a group. A zero on the diagonal of U is
        // simply divided by.
        return true;
    };
    inGroups<T, UseLanes>(slice, lanes, [&](Index n) {
        const auto permuted = vectorOf<N>([&](int k) { return b[n](indices[n](k)); });
        storeSmall(x[n], substitute<false>([&](int k) { return rowOfEach(k)[n]; }, permuted));
    });
}

// All systems share one factor, which is read once.
template <int N, class Factor, class Vectors, class Results>
[[gnu::flatten]] void solveAll(Factor factor, const int* index, Vectors b, Results x, Slice slice) {
    using T = ElementOf<Factor>;
    const auto numbers = loadSmall<1, N>(denseObject(index, N));
    // The rows are loaded in pivot order, with the diagonal inverted in the copy only. One
    // division for each row then serves all systems, but rounding may differ from the divisions in
    // solveEach.
    const auto rows = vectorOf<N>([&](int k) {
        auto row = loadSmall<1, N>(factor.from(numbers(k), 0));
        row(k) = 1 / row(k);
        return row;
    });
    const auto lanes = [&](auto n) ZELM_INLINED {
        // All lanes use the same row numbers here, and the elements of the factor are plain
        // numbers that apply to every lane.
        const auto permuted =
            vectorOf<N>([&](int k) { return Pack<T>::gather([&](int lane) { return b[n + lane](numbers(k)); }); });
        storeLanes(x, n, substitute<true>(rows, permuted));
        return true;
    };
    // The right-hand sides alone decide whether lanes are used, since the factor is not walked.
    inGroups<T, hasPackedRows<Vectors>>(slice, lanes, [&](Index n) {
        storeSmall(x[n], substitute<true>(rows, vectorOf<N>([&](int k) { return b[n](numbers(k)); })));
    });
}

// Any other order, with y kept in x.
template <class Factor, class RowNumbers, class Vector, class Result>
[[gnu::noinline]] void solveAnyOrder(Factor factor, RowNumbers rows, Vector b, Result x, Index order) {
    // In the forward pass x holds y before position k, and in the backward pass the solution after
    // it, so one sum serves both.
    const auto dot = [&](Index row, Index begin, Index end) {
        return laneSum<schemes::evenOdd>([&](Index j) { return factor(row, begin + j) * x(begin + j); }, end - begin);
    };
    // b must not overlap x: with row numbers (1, 0), x(0) is written here before b(0) is read for
    // k = 1.
    x.set(0, b(rows(0)));
    for (Index k = 1; k < order; ++k)
        x.set(k, b(rows(k)) - dot(rows(k), 0, k));
    const Index last = order - 1;
    // The last unknown has no terms to its right. For order 1 this is the only division, and both
    // loops are empty.
    x.set(last, x(last) / factor(rows(last), last));
    for (Index k = last - 1; k >= 0; --k)
        x.set(k, (x(k) - dot(rows(k), k + 1, order)) / factor(rows(k), k));
}

template <class FactorForm, class VectorForm, class Factors, class Vectors, class Results>
ZELM_INLINE void solve(Factors factors, const int* index, Vectors b, Results x, Index order, Slice slice) {
    withOrder(
        order,
        [&](auto fixed) {
            // Only many vectors against one factor repay preparing the rows. A single system goes
            // to solveEach, without lanes.
            if constexpr (VectorForm::isArray && !FactorForm::isArray)
                solveAll<fixed>(factors[0], index, b, x, slice);
            else
                solveEach<fixed, FactorForm::isArray && hasPackedRows<Factors>>(factors, index, b, x, slice);
        },
        [&] {
            const auto indices = denseArray(index, {1, order});
            // A shared factor has one set of row numbers, so its index stays at 0 while n moves
            // through the vectors.
            for (Index n = slice.first; n < slice.end(); ++n)
                solveAnyOrder(factors[n], indices[FactorForm::isArray ? n : 0], b[n], x[n], order);
        });
}

} // namespace own::lu

namespace own {

template <class L, class FactorForm, class VectorForm>
struct LUBackSubst {
    Source<L, FactorForm> factor;
    Dense<const int> index;
    Source<L, VectorForm> b;
    Destination<L, VectorForm> x;
    Size order;
    CountOf<VectorForm> count{};

    static constexpr auto threadQueries = ThreadQueries::Twice;

    Status check() const { return UsualChecks::run(factor, index, b, x, order, count); }

    bool wantsThreads() const {
        // Counts the elements of the factors, b and x. For order 10 and 5 vectors, a shared factor
        // gives (10 + 10) * 10 = 200, and an array of factors (12 * 5) * 10 = 600.
        const Work perRow = FactorForm::isArray ? (Work(order) + 2) * count : Work(order) + Work(2) * count;
        return (perRow * order).isAbove(1700);
    }

    // Returns no status, because a solve has no failure to report. The views of b and x arrive in
    // the pack in the order in which they are listed below.
    void run(Slice slice) const {
        const Shape vector{1, order};
        withViews(
            [&](auto f, auto... vectors) {
                lu::solve<FactorForm, VectorForm>(f, index.pointer, vectors..., order, slice);
            },
            shaped(factor, {order, order}), shaped(b, vector), shaped(x, vector));
    }
};

} // namespace own
