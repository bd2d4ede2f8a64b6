// PA = LU by Gaussian elimination with partial pivoting.
#pragma once

#include "linalg/lu_rows.h"
#include "linalg/matrix_work.h"
#include "linalg/pivoting.h"

namespace own::lu {

using namespace pivoting;

// A matrix of order 3 to 6, or one in each lane. Here the rows do move, and each takes its number along.
template <class V, int N>
struct SmallFactor {
    using T = ScalarOf<V>;

    // Held in pivot order: after step k the first k + 1 rows are final. Multipliers of L stand
    // left of the diagonal, U on and right of it.
    Small<V, 1, N> rows[N];
    // Row numbers kept as floating-point values, so that the lane masks that exchange the rows
    // exchange them too. Each lane may end with a different permutation.
    V numbers[N];

    // Returns the number of steps that found a pivot, in every lane: N for success.
    ZELM_INLINE int eliminate() {
        ZELM_UNROLL
        for (int i = 0; i < N; ++i)
            numbers[i] = static_cast<T>(i);
        ZELM_UNROLL
        for (int k = 0; k < N; ++k) {
            raisePivotRow(k);
            // One lane without a pivot stops the whole pack. The test comes before reduceBelow
            // divides by the pivot, and the last step, which has nothing to reduce, still needs
            // it.
            if (any(V(2 * smallestNormal<T>) > magnitude(rows[k](k))))
                return k;
            reduceBelow(k);
        }
        return N;
    }

private:
    ZELM_INLINE void raisePivotRow(int k) {
        // The pivot row is the last that beats all before it.
        decltype(V() > V()) leads[N], taken{};
        // With magnitudes 2, 5, 5, 7 in the column, the leads are the second and the fourth; the
        // strict comparison leaves the earlier row in front when two are equal.
        V largest = magnitude(rows[k](k));
        ZELM_UNROLL
        for (int i = k + 1; i < N; ++i) {
            leads[i] = magnitude(rows[i](k)) > largest;
            largest = largerOf(magnitude(rows[i](k)), largest);
        }
        // Going upwards, the first lead met in a lane is the last one found above. It sets
        // `taken`, which bars the remaining leads, so each lane exchanges at most one row with row
        // k: the 7 in the example, not the first 5.
        ZELM_UNROLL
        for (int i = N - 1; i > k; --i) {
            const decltype(taken) wins = leads[i] & !taken;
            taken = taken | leads[i];
            // The exchange covers whole rows, including the columns before k, because the
            // multipliers already stored there belong to the row that moves.
            exchangeIf(wins, numbers[k], numbers[i]);
            ZELM_UNROLL
            for (int c = 0; c < N; ++c)
                exchangeIf(wins, rows[k](c), rows[i](c));
        }
    }

    ZELM_INLINE void reduceBelow(int k) {
        const V pivot = rows[k](k);
        ZELM_UNROLL
        for (int i = k + 1; i < N; ++i) {
            // Several rows share one reciprocal; the last step has only one, and divides.
            const V multiplier = k == N - 2 ? rows[i](k) / pivot : rows[i](k) * (V(T(1)) / pivot);
            rows[i](k) = multiplier;
            // Column k is left out because it now holds the multiplier in place of the zero. With
            // pivot row (4, 6), a row (2, 5) gets the multiplier 0.5 and becomes (0.5, 2).
            ZELM_UNROLL
            for (int c = k + 1; c < N; ++c)
                rows[i](c) -= multiplier * rows[k](c);
        }
    }
};

// Depends only on the element type and the order, so all kinds of source and destination share it.
// The local copy is written back after a failure too, since the caller needs the finished rows and
// the numbers.
template <class T, int N>
[[gnu::flatten, gnu::noinline]] int eliminateOne(SmallFactor<T, N>& factor) {
    SmallFactor<T, N> local = factor;
    const int steps = local.eliminate();
    factor = local;
    return steps;
}

// A singular matrix leaves its finished rows behind, unless the destination is a table of element pointers.
template <int N, class Src, class Dst>
[[gnu::noinline]] Status decomposeOne(Src src, RowIndex index, Dst dst) {
    using T = ElementOf<Src>;
    // The matrix is read completely before anything is stored, so it may be factored in place.
    SmallFactor<T, N> factor;
    ZELM_UNROLL
    for (int r = 0; r < N; ++r)
        factor.rows[r] = loadSmall<1, N>(src.from(r, 0));
    const int steps = eliminateOne(factor);
    const int finished = steps < N && std::is_same_v<Dst, ScatteredObject<T>> ? 0 : steps;
    // The row numbers are set for all k, even when the matrix is singular; only the rows
    // themselves are limited to the finished ones.
    for (int k = 0; k < N; ++k) {
        // Row k of the factor goes back to the place its original row had. If the first pivot came
        // from row 2, index[0] is 2 and the first row of U is stored in row 2.
        const int row = static_cast<int>(factor.numbers[k]);
        index.set(k, row);
        if (k < finished)
            storeSmall(dst.from(row, 0), factor.rows[k]);
    }
    return steps == N ? StatusOk : StatusSingular;
}

// Declines before the first write if any lane lacks a pivot. The group then goes through
// decomposeOne, which finds the singular matrix and reports it.
template <int N, class Src, class Indices, class Dst>
ZELM_INLINE bool decomposeLanes(Src src, Indices indices, Dst dst, Index first) {
    using P = Pack<ElementOf<Src>>;
    const auto a = loadLanes<N, N>(src, first);
    SmallFactor<P, N> factor;
    ZELM_UNROLL
    for (int i = 0; i < N * N; ++i)
        factor.rows[i / N](i % N) = a(i / N, i % N);
    if (factor.eliminate() < N)
        return false;
    ZELM_UNROLL
    for (int k = 0; k < N; ++k) {
        // The numbers of row k must be set in every lane before the row is stored, because
        // FactorRow looks up its destination through them.
        ZELM_UNROLL
        for (int lane = 0; lane < P::width; ++lane)
            indices[first + lane].set(k, static_cast<int>(factor.numbers[k][lane]));
        storeLanes(FactorRow<Dst, Indices>{dst, indices, k}, first, factor.rows[k]);
    }
    return true;
}

template <int N, bool IsArray, class Src, class Dst>
[[gnu::flatten]] Status decomposeFixed(Src src, int* index, Dst dst, Slice slice) {
    const auto indices = denseArray(index, {1, N});
    return inGroups < ElementOf<Src>,
           IsArray && hasPackedRows < Src >>
                          (
                              slice, [&](auto n) ZELM_INLINED { return decomposeLanes<N>(src, indices, dst, n); },
                              [&](Index n) { return decomposeOne<N>(src[n], indices[n], dst[n]); });
}

// Any other order, in the destination itself.
template <class Src, class Dst>
[[gnu::noinline]] Status decomposeAnyOrder(Src src, RowIndex rows, Dst a, Index order) {
    using T = ElementOf<Src>;
    reset(rows, order);
    for (Index r = 0; r < order; ++r)
        for (Index c = 0; c < order; ++c)
            a.set(r, c, src(r, c));

    // The rows of `a` stay where they are, and only their numbers are exchanged, so the result is
    // in the LU format without a final permutation.
    for (Index k = 0; k < order; ++k) {
        const Index best = pivotPosition(a, rows, k, order), pivotRow = rows(best);
        const T pivot = a(pivotRow, k);
        // This limit is not the one of SmallFactor, and here a pivot equal to it fails as well. On
        // failure the steps before k remain in the destination.
        if (epsilon<T> >= magnitude(pivot))
            return StatusSingular;
        // `pivotRow` was read before the exchange and still names the right row afterwards, since
        // it is a place in `a` and not a position in `rows`.
        exchange(rows, k, best);
        const T reciprocal = 1 / pivot;
        for (Index i = k + 1; i < order; ++i) {
            const Index row = rows(i);
            const T multiplier = a(row, k) * reciprocal;
            a.set(row, k, multiplier);
            reduceRow(a, row, pivotRow, multiplier, k, order);
        }
    }
    return StatusOk;
}

template <bool IsArray, class Src, class Dst>
ZELM_INLINE Status decompose(Src src, int* index, Dst dst, Index order, Slice slice) {
    // Passes the order on as a constant where there is a fixed kernel. The other orders take one
    // matrix at a time, without lanes.
    return withOrder(
        order, [&](auto fixed) { return decomposeFixed<fixed, IsArray>(src, index, dst, slice); },
        [&] {
            const auto indices = denseArray(index, {1, order});
            return oneByOne(slice, [&](Index n) { return decomposeAnyOrder(src[n], indices[n], dst[n], order); });
        });
}

} // namespace own::lu

namespace own {

template <class L, class F>
struct LUDecomp {
    Source<L, F> src;
    Dense<int> index;
    Destination<L, F> dst;
    Size order;
    CountOf<F> count{};

    static constexpr auto threadQueries = ThreadQueries::Twice;

    Status check() const { return UsualChecks::run(src, index, dst, order, count); }
    // The measure is the number of matrix elements: 100 matrices of order 4 count as 1600.
    bool wantsThreads() const { return isLargeMatrixWork<L>(Work(order) * order * count, src, dst); }

    // The first singular matrix ends the slice. Those before it are factored, and those after it
    // in the slice are not touched.
    Status run(Slice slice) const {
        const Shape shape{order, order};
        return withViews([&](auto a, auto f) { return lu::decompose<F::isArray>(a, index.pointer, f, order, slice); },
                         shaped(src, shape), shaped(dst, shape));
    }
};

} // namespace own
