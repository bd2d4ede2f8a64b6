// What the phases of the general eigenproblem share: thresholds, safe lengths, and matrices held column by column.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "core/orders.h"
#include "core/packs.h"

namespace own::general {

// Anything smaller counts as zero.
template <class T>
inline constexpr T tiny = 2 * smallestNormal<T>;

// The floor of the relative tolerances at order n.
template <class T>
ZELM_INLINE T smallNumber(Index n) {
    return static_cast<T>(n) * (tiny<T> / epsilon<T>);
}

// The roundings in which the exports' iterations differ. The algorithm is the same for all of them.
template <class T>
struct Arithmetic {
    // Divides by the root of a real shift and by the size of a bulge, where the others multiply by the reciprocal,
    // and takes the root's sign from the mean of the shifts.
    bool dividesShifts = false;
    // The shifts of the trailing block are taken as real when their discriminant is above this.
    T realShiftFloor = tiny<T>;
    // Whether a bulge may start at row m is decided by ((|h(m, m)| + |h(m+1, m+1)|) + |h(m-1, m-1)|) eps |q1|, the
    // sum and the left side in doubles, and not by (eps |q1|) (|h(m-1, m-1)| + |h(m, m)| + |h(m+1, m+1)|).
    bool weighsDiagonalFirst = false;
    // Splits a real pair of a block with equal diagonal entries by the product of the two rounded roots, not by their
    // product rounded once.
    bool multipliesRoundedRoots = false;
    // Whether a block whose lower entry is not a number holds a pair, whose imaginary parts are then not numbers
    // either, or two real eigenvalues.
    bool countsUndefinedBlockAsPair = false;
};

// The power of two that brings x into [1, 2), or the nearest that is a normal number.
template <class T>
ZELM_INLINE T unitScale(T x) {
    using Bits = std::conditional_t<isSingle<T>, std::uint32_t, std::uint64_t>;
    constexpr int fractionBits = std::numeric_limits<T>::digits - 1, bias = std::numeric_limits<T>::max_exponent - 1;
    const int exponent = static_cast<int>(std::bit_cast<Bits>(magnitude(x)) >> fractionBits) - bias;
    return std::bit_cast<T>(static_cast<Bits>(bias - std::clamp(exponent, 1 - bias, bias - 1)) << fractionBits);
}

template <class T>
ZELM_INLINE bool isFiniteAndPositive(T x) {
    return x > 0 && x <= std::numeric_limits<T>::max();
}

// Whether a sum of squares led by that of `largest` could overflow or lose digits to underflow.
template <class T>
ZELM_INLINE bool squaresBadly(T largest) {
    constexpr T limit = static_cast<T>(isSingle<T> ? 0x1p50 : 0x1p480);
    return (largest < 1 / limit || largest > limit) && isFiniteAndPositive(largest);
}

// sqrt(u^2 + v^2)
template <class T>
ZELM_INLINE T hypotenuse(T u, T v) {
    u = magnitude(u);
    v = magnitude(v);
    const T larger = u > v ? u : v, smaller = v < u ? v : u; // a NaN ends up in one of the two
    if (smaller == 0)                                        // not tiny: the larger may be hardly more
        return larger;
    T ratio = (smaller * smaller) / (larger * larger);
    if (squaresBadly(larger)) [[unlikely]]
        ratio = (smaller / larger) * (smaller / larger);
    return larger * static_cast<T>(squareRoot(1 + static_cast<double>(ratio)));
}

// The Euclidean length of entry(0) to entry(count - 1).
template <class T, class Entry>
ZELM_INLINE T lengthOf(Index count, Entry entry) {
    T largest = 0, sum = 0;
    for (Index i = 0; i < count; ++i) {
        largest = std::max(largest, magnitude(entry(i)));
        sum += entry(i) * entry(i);
    }
    if (!squaresBadly(largest)) [[likely]]
        return squareRoot(sum);
    const T scale = unitScale(largest);
    sum = 0;
    for (Index i = 0; i < count; ++i)
        sum += (entry(i) * scale) * (entry(i) * scale);
    return squareRoot(sum) / scale;
}

// Consecutive elements that start at any byte address.
template <class T>
struct Column {
    using Cell [[gnu::aligned(1)]] = T;

    T* first;

    ZELM_INLINE Cell& operator[](Index i) const { return *static_cast<Cell*>(first + i); }
};

// A matrix of order n, column after column. Order is Index or Fixed.
template <class T, class Order>
struct Square {
    T* first;
    [[no_unique_address]] Order n;

    ZELM_INLINE Column<T> column(Index j) const { return {first + j * n}; }
    ZELM_INLINE typename Column<T>::Cell& operator()(Index i, Index j) const { return column(j)[i]; }
};

template <int Lanes, class T, class Update, std::size_t... I>
ZELM_INLINE void updateLanes(Index row, Update update, const Column<T> (&columns)[sizeof...(I)],
                             std::index_sequence<I...>) {
    Pack<T> packs[] = {Pack<T>::template load<Lanes>(columns[I].first + row)...};
    update(packs[I]...);
    (packs[I].template store<Lanes>(columns[I].first + row), ...);
}

// Calls update(packs...) on the first n rows of the columns, as many rows at a time as fit, and stores the packs.
template <class T, class Update, class... More>
ZELM_INLINE void updateColumns(Index n, Update update, Column<T> column, More... more) {
    constexpr int width = Pack<T>::width;
    constexpr std::make_index_sequence<1 + sizeof...(More)> each;
    const Column<T> columns[] = {column, more...};
    Index row = 0;
    for (; row + width <= n; row += width)
        updateLanes<width>(row, update, columns, each);
    if (width > 2 && row + 2 <= n) {
        updateLanes<2>(row, update, columns, each);
        row += 2;
    }
    if (row < n)
        updateLanes<1>(row, update, columns, each);
}

template <class T>
ZELM_INLINE void scaleColumn(Column<T> x, Index n, T factor) {
    updateColumns(
        n, [=](Pack<T>& entries) { entries *= factor; }, x);
}

// A plane rotation: (u, v) becomes (cs u + sn v, cs v - sn u).
template <class T>
struct Rotation {
    T cs, sn;

    template <class V>
    ZELM_INLINE void operator()(V& u, V& v) const {
        const V first = cs * u + sn * v;
        v = cs * v - sn * u;
        u = first;
    }
};

} // namespace own::general
