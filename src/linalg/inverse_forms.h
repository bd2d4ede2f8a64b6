// Inverses of orders 3 to 6 by Cramer's rule.
//
// A form's invert(a, x) works on numbers or on packs of them, and returns false for a singular matrix. Given packs,
// it also returns false if any lane is merely unusual, and leaves the verdict to a run on numbers.
#pragma once

#include "linalg/minors.h"
#include "linalg/pivoting.h"

namespace own::inverses {

using namespace minors;
using pivoting::toleranceOf;

template <class V>
ZELM_INLINE auto isFinite(V x) {
    return magnitude(x) <= V(std::numeric_limits<ScalarOf<V>>::max());
}

// Whether a value computed from the matrix a is not finite, although all of a is.
template <class T, class Object>
ZELM_INLINE bool hasOverflowed(T value, const Object& a, Index order) {
    if (isFinite(value)) [[likely]]
        return false;
    for (Index r = 0; r < order; ++r)
        for (Index c = 0; c < order; ++c)
            if (!isFinite(a(r, c)))
                return false;
    return true;
}

// The test of a determinant or a pivot of a.
template <class V, int N>
ZELM_INLINE bool isInvertible(V value, const Small<V, N, N>& a, ScalarOf<V> tolerance = toleranceOf<ScalarOf<V>>(N)) {
    if constexpr (std::is_floating_point_v<V>)
        return !(tolerance > magnitude(value)) && !hasOverflowed(value, a, N);
    else
        return all((magnitude(value) >= V(tolerance)) & isFinite(value));
}

template <class V>
ZELM_INLINE V exactReciprocal(V x) {
    return V(ScalarOf<V>(1)) / x;
}

// The processor's estimate after one Newton step. From about 2^126 up there is no estimate but zero.
template <class V>
ZELM_INLINE V refinedReciprocal(V x) {
    const V estimate = reciprocalEstimate(x), refined = (estimate + estimate) - (x * estimate) * estimate;
    const auto flushed = estimate == V(0.0F);
    if (any(flushed)) [[unlikely]]
        return select(flushed, exactReciprocal(x), refined);
    return refined;
}

template <class V, int N, class Entry>
ZELM_INLINE Small<V, N, N> matrixOf(Entry entry) {
    Small<V, N, N> matrix;
    forEachFixed<N * N>([&](auto k) ZELM_INLINED { matrix(k / N, k % N) = entry(Fixed<k / N>(), Fixed<k % N>()); });
    return matrix;
}

// The k-th of the lines other than `line`.
constexpr int skipping(int line, int k) { return k < line ? k : k + 1; }

// The adjugates of contiguous matrices: entry (i, j), and the order in which the determinant adds its terms.

struct DifferencesOfProducts {
    template <class T>
    static constexpr SumTree determinantOrder = isSingle<T> ? SumTree("120") : SumTree("021");

    template <class V>
    ZELM_INLINE static V entry(const Small<V, 3, 3>& a, int i, int j) {
        return twoByTwo(a, (j + 1) % 3, (j + 2) % 3, (i + 1) % 3, (i + 2) % 3);
    }
};

// Each triple product is an element of row j + 2 times a product from the rows j + 1 and j + 3, all modulo 4.
struct AlternateRowProducts {
    template <class T>
    static constexpr SumTree determinantOrder = "(31)(20)";

    template <class V>
    ZELM_INLINE static V entry(const Small<V, 4, 4>& a, int i, int j) {
        // Of the two triple products with a pair from columns c and d, the one that enters with the given sign.
        const auto product = [&](int c, int d, bool positive) ZELM_INLINED {
            const int k = 6 - i - c - d;
            const bool even = ((c - i) * (k - i) * (d - i) * (k - c) * (d - c) * (d - k) > 0) == (j % 2 == 0);
            const int u = even == positive ? c : d, v = c + d - u;
            return a((j + 2) % 4, k) * (a((j + 1) % 4, u) * a((j + 3) % 4, v));
        };
        const auto p = [&](int c, int d) ZELM_INLINED { return product(c, d, true); };
        const auto n = [&](int c, int d) ZELM_INLINED { return product(c, d, false); };
        switch (i) {
        case 0: return p(2, 3) - n(2, 3) + p(1, 2) - n(1, 2) + p(1, 3) - n(1, 3);
        case 1: return p(2, 3) - n(2, 3) - n(0, 3) + p(0, 3) + p(0, 2) - n(0, 2);
        case 2: return p(0, 1) - (n(1, 3) - p(1, 3) + n(0, 1)) + p(0, 3) - n(0, 3);
        default: return p(0, 1) - (n(1, 2) - p(1, 2)) - n(0, 1) - n(0, 2) + p(0, 2);
        }
    }
};

// The six terms of Leibniz's formula. Each starts from the half of the columns that the minor has whole.
struct LeibnizTerms {
    template <class T>
    static constexpr SumTree determinantOrder = "(02)(13)";

    template <class V>
    ZELM_INLINE static V entry(const Small<V, 4, 4>& a, int i, int j) {
        const auto m = [&](int r, int c) ZELM_INLINED { return a(skipping(j, r), skipping(i, c)); };
        const auto t = [&](int x, int y, int z) ZELM_INLINED {
            return i < 2 ? m(x, 0) * (m(y, 1) * m(z, 2)) : (m(x, 0) * m(y, 1)) * m(z, 2);
        };
        return negatedIf((i + j) % 2 == 1, t(0, 1, 2) - t(0, 2, 1) - t(1, 0, 2) + t(1, 2, 0) + t(2, 0, 1) - t(2, 1, 0));
    }
};

// The adjugate of m times the reciprocal of its determinant, if that passes the test.
template <class Adjugate, class V, int N, class Test>
ZELM_INLINE bool scaleAdjugate(const Small<V, N, N>& m, Small<V, N, N>& x, Test passes) {
    using T = ScalarOf<V>;
    const V determinant = treeSum<Adjugate::template determinantOrder<T>>(
        [&](int r) ZELM_INLINED { return m(r, 0) * Adjugate::entry(m, 0, r); });
    if (!passes(determinant))
        return false;
    V scale;
    if constexpr (isSingle<T>)
        scale = refinedReciprocal(determinant);
    else
        scale = exactReciprocal(determinant);
    x = matrixOf<V, N>([&](int i, int j) ZELM_INLINED { return Adjugate::entry(m, i, j) * scale; });
    return true;
}

// Contiguous matrices of orders 3 and 4. Doubles have twice the usual tolerance here.
template <class Adjugate>
struct ByAdjugate {
    template <class V, int N>
    ZELM_INLINE static bool invert(const Small<V, N, N>& a, Small<V, N, N>& x) {
        using T = ScalarOf<V>;
        constexpr T tolerance = (isSingle<T> ? 1 : 2) * toleranceOf<T>(N);
        return scaleAdjugate<Adjugate>(a, x, [&](V d) ZELM_INLINED { return isInvertible(d, a, tolerance); });
    }
};

// Single matrices and arrays add the terms of some expansions in different orders.
enum class Arrangement { Single, Array };

// Every cofactor by expansion along a column, from minors that the cofactors share. A sum starts with its first
// term as it is, and so holds either a minor or its negative.
template <int N, Arrangement Sums>
struct BySharedMinors {
    // The minors that hold the leftmost columns grow to the right, all others to the left.
    static constexpr bool expandsLast(Lines columns) { return includes(columns, firstLines(N == 4 ? 2 : 3)); }

    static constexpr int expansionPlace(Lines columns) { return expandsLast(columns) ? sizeOf(columns) - 1 : 0; }
    static constexpr int expansionColumn(Lines columns) { return Members(columns).line[expansionPlace(columns)]; }

    static constexpr SumTree termOrder(Lines rows, Lines columns) {
        const bool lastRowLast = Sums == Arrangement::Array && includes(rows, 1U << (N - 1));
        switch (sizeOf(rows)) {
        case 3: return "210";
        case 4: return lastRowLast && expandsLast(columns) ? SumTree("2103") : SumTree("0321");
        default: return lastRowLast && includes(columns, firstLines(4)) ? SumTree("03214") : SumTree("43210");
        }
    }

    // Bit k says that the k-th row's element times the sum held for its minor enters the expansion negated.
    static constexpr unsigned negativeTerms(Lines rows, Lines columns) {
        const Lines rest = without(columns, expansionColumn(columns));
        unsigned signs = 0;
        for (int k = 0; k < sizeOf(rows); ++k)
            if (((k + expansionPlace(columns)) % 2 == 1) != holdsNegative(without(rows, Members(rows).line[k]), rest))
                signs |= 1U << k;
        return signs;
    }

    static constexpr bool holdsNegative(Lines rows, Lines columns) {
        return sizeOf(rows) > 2 && includes(negativeTerms(rows, columns), 1U << termOrder(rows, columns).indexAt(0));
    }

    // The sums for some columns and every choice of as many rows.
    template <Lines Columns, class V>
    ZELM_INLINE static Table<V, N> sumsOf(const Small<V, N, N>& a) {
        if constexpr (sizeOf(Columns) == 2) {
            return tabulate<V, N, 2>([&](auto rows) ZELM_INLINED {
                constexpr Members r(rows), c(Columns);
                return twoByTwo(a, r.line[0], r.line[1], c.line[0], c.line[1]);
            });
        } else {
            constexpr int column = expansionColumn(Columns);
            const auto smaller = sumsOf<without(Columns, column)>(a);
            return tabulate<V, N, sizeOf(Columns)>([&](auto rows) ZELM_INLINED {
                constexpr unsigned subtracted = negativeTerms(rows, Columns) ^ (holdsNegative(rows, Columns) ? ~0U : 0);
                return treeSum<termOrder(rows, Columns)>([&](int k) ZELM_INLINED {
                    const int row = membersOf<decltype(rows)::value>.line[k];
                    return negatedIf(includes(subtracted, 1U << k), a(row, column) * smaller[without(rows, row)]);
                });
            });
        }
    }

    template <int J, class V>
    ZELM_INLINE static void findRow(const Small<V, N, N>& a, V scale, Small<V, N, N>& x) {
        const auto sums = sumsOf<without(firstLines(N), J)>(a);
        forEachFixed<N>([&](auto i) ZELM_INLINED {
            constexpr Lines rows = without(firstLines(N), i);
            constexpr bool negative = ((i + J) % 2 == 1) != holdsNegative(rows, without(firstLines(N), J));
            const V sum = sums[rows];
            x(J, i) = !negative ? sum * scale : J == 0 ? fromZero(sum * scale) : fromZero(sum) * scale;
        });
    }

    template <class V>
    ZELM_INLINE static bool invert(const Small<V, N, N>& a, Small<V, N, N>& x) {
        constexpr SumTrees single{"210", "3210", "43210", "543210"}, array{"210", "3012", "40123", "501234"};
        const auto minors = sumsOf<without(firstLines(N), 0)>(a);
        const V determinant = treeSum<(Sums == Arrangement::Single ? single : array)[N]>([&](int r) ZELM_INLINED {
            const V term = a(r, 0) * minors[without(firstLines(N), r)];
            return r % 2 == 0 ? term : r == N - 1 ? fromZero(term) : -term;
        });
        if (!isInvertible(determinant, a))
            return false;
        const V scale = exactReciprocal(determinant);
        forEachFixed<N>([&](auto j) ZELM_INLINED { findRow<j>(a, scale, x); });
        return true;
    }
};

} // namespace own::inverses
