// Determinants of orders 3 to 6 by expansion in minors. A form's of(a) works on numbers or on packs of them.
#pragma once

#include "linalg/minors.h"

namespace own::determinants {

using namespace minors;

ZELM_INLINE double throughFloat(double x) { return static_cast<float>(x); }
ZELM_INLINE Pack<double> throughFloat(Pack<double> x) { return widened(roundedTo<float>(x)); }

// Along the first row of every minor, in double precision whatever the element type T.
template <class T>
struct AlongFirstRow {
    // Which minors of a matrix of floats are rounded to float before they are used. Column 0 is the rightmost bit.
    static constexpr bool isRounded(int order, Lines columns) {
        const auto isNoneOf = [&](auto... sets) { return ((columns != Lines(sets)) && ...); };
        if (!isSingle<T> || sizeOf(columns) > order - 2)
            return false;
        return order == 4   ? columns == 0b0011
               : order == 5 ? isNoneOf(0b00011, 0b00101, 0b11000, 0b00111, 0b11001)
                            : isNoneOf(0b110000, 0b000111, 0b001011, 0b110001, 0b001111, 0b110011);
    }

    // The minors of the last Size rows.
    template <int Size, class V, int N>
    ZELM_INLINE static Table<V, N> lastRows(const Small<V, N, N>& a) {
        if constexpr (Size == 1) {
            return tabulate<V, N, 1>([&](auto columns) ZELM_INLINED { return a(N - 1, membersOf<columns>.line[0]); });
        } else {
            const auto smaller = lastRows<Size - 1>(a);
            return tabulate<V, N, Size>([&](auto columns) ZELM_INLINED {
                constexpr SumTree order = Size == 2 ? SumTree("01") : trees::ascending[Size];
                const V minor = treeSum<order>([&](int j) ZELM_INLINED {
                    const int c = membersOf<decltype(columns)::value>.line[j];
                    return negatedIf(j % 2 == 1, a(N - Size, c) * smaller[without(columns, c)]);
                });
                constexpr bool rounded = isRounded(N, columns);
                return rounded ? throughFloat(minor) : minor;
            });
        }
    }

    template <class V, int N>
    ZELM_INLINE static V of(const Small<V, N, N>& a) {
        if constexpr (N > 3)
            return lastRows<N>(a)[firstLines(N)];
        else if constexpr (isSingle<T>)
            return (twoByTwo(a, 1, 2, 2, 0) * a(0, 1) + twoByTwo(a, 1, 2, 0, 1) * a(0, 2)) +
                   twoByTwo(a, 1, 2, 1, 2) * a(0, 0);
        else // down the first column instead
            return (twoByTwo(a, 0, 1, 1, 2) * a(2, 0) + twoByTwo(a, 1, 2, 1, 2) * a(0, 0)) +
                   twoByTwo(a, 2, 0, 1, 2) * a(1, 0);
    }
};

// Along the last row of every minor, in the element type. The _P layout has its own final sum at order 4.
template <bool PerElement>
struct AlongLastRow {
    static constexpr SumTree termOrder(int order, Lines columns) {
        const bool hasLast = includes(columns, 1U << (order - 1));
        switch (sizeOf(columns)) {
        case 3: return order > 4 && hasLast ? SumTree("012") : SumTree("210");
        case 4:
            if (order == 4)
                return PerElement ? SumTree("3201") : SumTree("0123");
            if (order == 5)
                return hasLast ? SumTree("3012") : SumTree("0123");
            return hasLast ? SumTree("0123") : SumTree("3210");
        case 5: return order == 5 ? SumTree("03124") : hasLast ? SumTree("40123") : SumTree("01234");
        default: return "041235";
        }
    }

    // The minors of the first Size rows.
    template <int Size, class V, int N>
    ZELM_INLINE static Table<V, N> firstRows(const Small<V, N, N>& a) {
        if constexpr (Size == 2) {
            return tabulate<V, N, 2>([&](auto columns) ZELM_INLINED {
                return twoByTwo(a, 0, 1, membersOf<columns>.line[0], membersOf<columns>.line[1]);
            });
        } else {
            const auto smaller = firstRows<Size - 1>(a);
            return tabulate<V, N, Size>([&](auto columns) ZELM_INLINED {
                return treeSum<termOrder(N, columns)>([&](int j) ZELM_INLINED {
                    const int c = membersOf<decltype(columns)::value>.line[j];
                    const V element = a(Size - 1, c), minor = smaller[without(columns, c)];
                    if (j == 0 && Size % 2 == 0)
                        return Size == N ? fromZero(element) * minor : fromZero(element * minor);
                    return negatedIf((j + Size) % 2 == 0, element * minor);
                });
            });
        }
    }

    template <class V, int N>
    ZELM_INLINE static V of(const Small<V, N, N>& a) {
        return firstRows<N>(a)[firstLines(N)];
    }
};

// Order 4, with each cofactor of the first row as a sum of six triple products.
struct ByTripleProducts {
    template <class V>
    ZELM_INLINE static V of(const Small<V, 4, 4>& a) {
        return treeSum<"(02)(13)">([&](int j) ZELM_INLINED {
            const int u = j ^ 1, v = j ^ 2, w = j ^ 3;
            const V p1 = a(2, v) * (a(1, u) * a(3, w)), p2 = a(3, v) * (a(1, w) * a(2, u));
            const V p3 = a(1, v) * (a(3, u) * a(2, w)), p4 = a(1, v) * (a(3, w) * a(2, u));
            const V p5 = a(3, v) * (a(1, u) * a(2, w)), p6 = a(2, v) * (a(1, w) * a(3, u));
            return a(0, j) * ((p1 + ((p2 + (p3 - p4)) - p5)) - p6);
        });
    }
};

} // namespace own::determinants
