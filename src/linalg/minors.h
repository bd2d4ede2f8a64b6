// Tables of minors, for the closed forms of Det and Invert. All indices are known at compile time, so a table is
// only a set of names for values, and what two tables have in common is computed once.
#pragma once

#include <bit>

#include "core/sums.h"
#include "core/tiles.h"

namespace own::minors {

// A set of rows or of columns, one bit for each.
using Lines = unsigned;

constexpr Lines firstLines(int count) { return (1U << count) - 1; }
constexpr Lines without(Lines lines, int line) { return lines & ~(1U << line); }
constexpr bool includes(Lines lines, Lines part) { return (lines & part) == part; }
constexpr int sizeOf(Lines lines) { return std::popcount(lines); }

// The members in ascending order.
struct Members {
    int line[6] = {};

    constexpr explicit Members(Lines lines) {
        for (int k = 0; lines != 0; lines &= lines - 1)
            line[k++] = std::countr_zero(lines);
    }
};

template <Lines Set>
inline constexpr Members membersOf(Set);

// The k-th lowest set of a given size, and how many there are among n lines.
constexpr Lines subset(int size, int k) {
    Lines lines = 0;
    while (sizeOf(lines) != size || k-- > 0)
        ++lines;
    return lines;
}
constexpr int subsetCount(int n, int size) { return size == 0 ? 1 : subsetCount(n - 1, size - 1) * n / size; }

// A value for each set of Size out of N lines.
template <class V, int N>
struct Table {
    V values[1 << N];

    ZELM_INLINE V operator[](Lines lines) const { return values[lines]; }
};

template <class V, int N, int Size, class Minor>
ZELM_INLINE Table<V, N> tabulate(Minor minor) {
    Table<V, N> table;
    forEachFixed<subsetCount(N, Size)>([&](auto k) ZELM_INLINED {
        constexpr Lines lines = subset(Size, k);
        table.values[lines] = minor(std::integral_constant<Lines, lines>());
    });
    return table;
}

template <class V, int N>
ZELM_INLINE V twoByTwo(const Small<V, N, N>& a, int upper, int lower, int left, int right) {
    return a(upper, left) * a(lower, right) - a(upper, right) * a(lower, left);
}

// Adding the result is the same as adding or subtracting x.
template <class V>
ZELM_INLINE V negatedIf(bool negative, V x) {
    return negative ? -x : x;
}

} // namespace own::minors
