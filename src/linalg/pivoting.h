// Gaussian elimination with partial pivoting, at any order. Rows never move: they are reached through an index.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

#include "core/packs.h"
#include "core/views.h"

namespace own::pivoting {

// An integer rounded to the significant bits of T, to nearest with ties to even, whatever the caller's mode.
template <class T>
constexpr T roundedToNearest(std::uint64_t m) {
    const int dropped = std::bit_width(m) - std::numeric_limits<T>::digits;
    if (dropped > 0) {
        const std::uint64_t half = std::uint64_t(1) << (dropped - 1), rest = m & ((half << 1) - 1);
        m >>= dropped;
        m += rest > half || (rest == half && m % 2 == 1);
        m <<= dropped;
    }
    // Each half converts exactly, and so does their sum, which now has no more significant bits than T. A 32-bit
    // processor has no instruction for the whole.
    const auto high = static_cast<std::uint32_t>(m >> 32), low = static_cast<std::uint32_t>(m);
    return static_cast<T>(static_cast<double>(high) * 0x1p32 + static_cast<double>(low));
}

// Below this, Det and Invert take a pivot or a determinant for zero. An order above 2^20, whose scratch could never be
// allocated, counts as 2^20, so that 2 n^3 fits in 64 bits.
template <class T>
constexpr T toleranceOf(Index order) {
    const auto n = static_cast<std::uint64_t>(std::min<Index>(order, Index(1) << 20));
    return roundedToNearest<T>(2 * n * n * n) * smallestNormal<T>;
}

// Entry k names the row that serves as the k-th pivot row.
using RowIndex = PackedObject<int>;

ZELM_INLINE void reset(RowIndex rows, Index order) {
    for (Index k = 0; k < order; ++k)
        rows.set(k, static_cast<int>(k));
}

ZELM_INLINE void exchange(RowIndex rows, Index i, Index j) {
    const int row = rows(i);
    rows.set(i, rows(j));
    rows.set(j, row);
}

// The first position from k on with the largest magnitude in column k. A NaN never wins and is never beaten.
template <class Object>
ZELM_INLINE Index pivotPosition(Object a, RowIndex rows, Index k, Index order) {
    Index best = k;
    auto largest = magnitude(a(rows(k), k));
    for (Index i = k + 1; i < order; ++i)
        if (const auto candidate = magnitude(a(rows(i), k)); candidate > largest) {
            best = i;
            largest = candidate;
        }
    return best;
}

// Subtracts a multiple of the pivot row from a row, right of column k.
template <class Object, class T>
ZELM_INLINE void reduceRow(Object a, Index row, Index pivotRow, T multiplier, Index k, Index order) {
    Index c = k + 1;
    if constexpr (hasPackedRows<Object>)
        for (; c + Pack<T>::width <= order; c += Pack<T>::width)
            (Pack<T>::load(a.address(row, c)) - Pack<T>::load(a.address(pivotRow, c)) * multiplier)
                .store(a.address(row, c));
    for (; c < order; ++c)
        a.set(row, c, a(row, c) - a(pivotRow, c) * multiplier);
}

// The scratch buffer of Det and Invert: a working copy of the matrix, then its row index.
template <class T>
struct Workspace {
    ZELM_INLINE Workspace(T* scratch, Index order)
        : matrix(denseObject(scratch, order)),
          rows(denseObject(reinterpret_cast<int*>(scratch + order * order), order)), order(order) {}

    static std::uint64_t bytesPerThread(std::uint64_t order) { return (order * order + order) * sizeof(T); }

    // Starts afresh on the matrix element(row, column), which may be of a lower order. The whole row index starts
    // afresh too, as the caller sees it afterwards.
    template <class Elements>
    ZELM_INLINE void load(Elements element, Index size) const {
        reset(rows, order);
        for (Index r = 0; r < size; ++r)
            for (Index c = 0; c < size; ++c)
                matrix.set(r, c, element(r, c));
    }

    PackedObject<T> matrix;
    RowIndex rows;
    Index order;
};

template <class T>
struct Pivots {
    bool complete; // false if a pivot before the last was below the tolerance
    T product;     // of all but the last
    T last;        // not tested
    T sign;        // of the row exchanges
};

enum class Multipliers { ByDivision, ByReciprocal };

template <Multipliers Kind, class T>
Pivots<T> findPivots(const Workspace<T>& work, Index order, T tolerance) {
    const auto a = work.matrix;
    const auto rows = work.rows;
    T product = 1, sign = 1;
    for (Index k = 0; k < order - 1; ++k) {
        if (const Index best = pivotPosition(a, rows, k, order); best != k) {
            exchange(rows, k, best);
            sign = -sign;
        }
        const Index pivotRow = rows(k);
        const T pivot = a(pivotRow, k);
        if (tolerance > magnitude(pivot))
            return {false, 0, 0, 0};
        const T scale = Kind == Multipliers::ByDivision ? pivot : 1 / pivot;
        for (Index i = k + 1; i < order; ++i) {
            const Index row = rows(i);
            const T multiplier = Kind == Multipliers::ByDivision ? a(row, k) / scale : a(row, k) * scale;
            reduceRow(a, row, pivotRow, multiplier, k, order);
        }
        product *= pivot;
    }
    return {true, product, a(rows(order - 1), order - 1), sign};
}

} // namespace own::pivoting
