// Contiguous floats of orders 5 and 6: one or two steps of elimination with column pivoting leave a block of
// order 4, whose inverse is then bordered with the missing rows and columns.
#pragma once

#include "linalg/inverse_forms.h"

namespace own::inverses {

template <int N>
struct ByBordering {
    static constexpr int steps = N - 4;

    // After a failure the first rows of x, one for each step, hold the elimination as far as it came.
    template <class V>
    ZELM_INLINE static bool invert(const Small<V, N, N>& a, Small<V, N, N>& x) {
        Small<V, N, N> w = a;
        V pivotColumns[steps];
        Small<V, 4, 4> corner;
        if (!eliminate(a, w, pivotColumns) ||
            !scaleAdjugate<AlternateRowProducts>(
                matrixOf<V, 4>([&](int i, int j) ZELM_INLINED { return w(steps + i, steps + j); }), corner,
                [&](V d) ZELM_INLINED { return isInvertible(d, a); })) {
            x = w;
            return false;
        }
        Small<V, N, N> inverse;
        findLowerRows(w, corner, inverse);
        if constexpr (N == 5)
            findTopRow(w, inverse);
        else
            findTopRows(w, inverse);
        ZELM_UNROLL
        for (int k = steps - 1; k >= 0; --k)
            exchangeLines(k, pivotColumns[k], [&](int row, int c) ZELM_INLINED -> V& { return inverse(row, c); });
        x = inverse;
        return true;
    }

private:
    // Exchanges line k with the chosen one. element(line, place) says whether lines are rows or columns.
    template <class V, class Element>
    ZELM_INLINE static void exchangeLines(int k, V chosen, Element element) {
        ZELM_UNROLL
        for (int line = k + 1; line < N; ++line) {
            const auto isChosen = chosen == V(static_cast<float>(line));
            ZELM_UNROLL
            for (int place = 0; place < N; ++place)
                exchangeIf(isChosen, element(k, place), element(line, place));
        }
    }

    // Leaves the reciprocal of each pivot in its place and the multipliers below it.
    template <class V>
    ZELM_INLINE static bool eliminate(const Small<V, N, N>& a, Small<V, N, N>& w, V (&pivotColumns)[steps]) {
        ZELM_UNROLL
        for (int k = 0; k < steps; ++k) {
            // Ties go to the higher column, except that order 5 takes its last only if it must.
            const int first = N == 5 ? 4 : k;
            V largest = magnitude(w(k, first)), column = static_cast<float>(first);
            ZELM_UNROLL
            for (int c = k; c < N; ++c)
                if (c != first) {
                    column = select(magnitude(w(k, c)) >= largest, V(static_cast<float>(c)), column);
                    largest = largerOf(magnitude(w(k, c)), largest);
                }
            if (!isInvertible(largest, a))
                return false;
            pivotColumns[k] = column;
            exchangeLines(k, column, [&](int c, int row) ZELM_INLINED -> V& { return w(row, c); });
            reduceBelow(w, k);
        }
        return true;
    }

    template <class V>
    ZELM_INLINE static void reduceBelow(Small<V, N, N>& w, int k) {
        w(k, k) = refinedReciprocal(w(k, k));
        ZELM_UNROLL
        for (int i = k + 1; i < N; ++i) {
            w(i, k) *= w(k, k);
            ZELM_UNROLL
            for (int c = 0; c < N; ++c)
                if (c != k)
                    w(i, c) -= w(k, c) * w(i, k);
        }
    }

    template <class V>
    ZELM_INLINE static void findLowerRows(const Small<V, N, N>& w, const Small<V, 4, 4>& corner, Small<V, N, N>& x) {
        ZELM_UNROLL
        for (int i = 0; i < 4; ++i) {
            ZELM_UNROLL
            for (int j = 0; j < N; ++j)
                x(steps + i, j) =
                    j >= steps ? corner(i, j - steps)
                               : treeSum<"0123">([&](int k) ZELM_INLINED { return corner(i, k) * -w(steps + k, j); });
        }
    }

    template <class V>
    ZELM_INLINE static void findTopRow(const Small<V, N, N>& w, Small<V, N, N>& x) {
        ZELM_UNROLL
        for (int j = 0; j < N; ++j) {
            const V scaled = treeSum<"1234">([&](int k) ZELM_INLINED { return w(0, k) * x(k, j); }) * w(0, 0);
            x(0, j) = j == 0 ? w(0, 0) - scaled : -scaled;
        }
    }

    // Back substitution into the first two rows of the identity.
    template <class V>
    ZELM_INLINE static void findTopRows(const Small<V, N, N>& w, Small<V, N, N>& x) {
        const auto identity = [](int i, int j) ZELM_INLINED { return V(i == j ? 1.0F : 0.0F); };
        forEachFixed<2 * N>([&](int entry) ZELM_INLINED {
            const int i = 1 - entry / N, j = entry % N;
            const V leading = w(i, i + 1) * x(i + 1, j);
            V sum = j < 2 ? identity(i, j) - leading : -leading;
            ZELM_UNROLL
            for (int k = i + 2; k < N; ++k)
                sum -= w(i, k) * x(k, j);
            if (i == 1 && j < 2)
                sum -= w(1, 0) * identity(0, j);
            x(i, j) = sum * w(i, i);
        });
    }
};

} // namespace own::inverses
