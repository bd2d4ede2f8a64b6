// Products of matrices of any size, in blocks whose sums stay in registers. Sums start from +0.
//
// The sources are read while the destination is written, so they must not overlap it.
#pragma once

#include "core/sums.h"
#include "core/tiles.h"

namespace own::product {

// A rows x inner matrix times an inner x columns matrix.
struct Sizes {
    Index rows, inner, columns;
};

inline constexpr int blockRows = 4;

// The two ways to compute a block of Lanes columns that starts at (top, left).

template <int Rows>
struct InOrder {
    template <int Lanes, class A, class B, class D>
    ZELM_INLINE static void multiply(A a, B b, D d, Index top, Index left, Index inner) {
        using P = Pack<ElementOf<D>>;
        P sums[Rows] = {};
        for (Index k = 0; k < inner; ++k) {
            const P row = loadPack<Lanes>(b, k, left);
            ZELM_UNROLL
            for (int r = 0; r < Rows; ++r)
                sums[r] += P(a(top + r, k)) * row;
        }
        ZELM_UNROLL
        for (int r = 0; r < Rows; ++r)
            storePack<Lanes>(d, top + r, left, sums[r]);
    }
};

// One row, with its even and its odd terms added apart.
struct EvenOdd {
    template <int Lanes, class A, class B, class D>
    ZELM_INLINE static void multiply(A a, B b, D d, Index top, Index left, Index inner) {
        const auto term = [&](Index k) { return Pack<ElementOf<D>>(a(top, k)) * loadPack<Lanes>(b, k, left); };
        storePack<Lanes>(d, top, left, laneSum<schemes::evenOdd>(term, inner));
    }
};

// Covers the columns with blocks: whole packs, then a pair and a single column as needed.
template <class Block, class A, class B, class D>
ZELM_INLINE void multiplyRows(A a, B b, D d, Index top, Sizes sizes) {
    constexpr int width = Pack<ElementOf<D>>::width;
    Index left = 0;
    for (; left + width <= sizes.columns; left += width)
        Block::template multiply<width>(a, b, d, top, left, sizes.inner);
    if (width > 2 && left + 2 <= sizes.columns)
        Block::template multiply<2>(a, b, d, top, left, sizes.inner);
    if (sizes.columns % 2 != 0)
        Block::template multiply<1>(a, b, d, top, sizes.columns - 1, sizes.inner);
}

// The last evenOddRows rows are summed even/odd. Only contiguous calls have such rows.
template <class A, class B, class D>
[[gnu::flatten, gnu::noinline]] void multiplyBlocked(A a, B b, D d, Sizes sizes, Index evenOddRows, Slice slice) {
    const Index orderedRows = sizes.rows - evenOddRows;
    for (Index n = slice.first; n < slice.end(); ++n) {
        const auto left = a[n];
        const auto right = b[n];
        const auto result = d[n];
        Index row = 0;
        for (; row + blockRows <= orderedRows; row += blockRows)
            multiplyRows<InOrder<blockRows>>(left, right, result, row, sizes);
        for (; row < orderedRows; ++row)
            multiplyRows<InOrder<1>>(left, right, result, row, sizes);
        if constexpr (hasPackedRows<D>)
            for (; row < sizes.rows; ++row)
                multiplyRows<EvenOdd>(left, right, result, row, sizes);
    }
}

} // namespace own::product
