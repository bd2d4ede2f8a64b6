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

// The block of Rows rows and Lanes columns at (top, left), each element summed in index order.
template <int Rows, int Lanes, class A, class B, class D>
ZELM_INLINE void multiplyBlock(A a, B b, D d, Index top, Index left, Index inner) {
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

// Covers a row's columns with visit(lanes, left): whole packs, then a pair and a single column as needed.
template <class T, class Visit>
ZELM_INLINE void forEachPack(Index columns, Visit visit) {
    constexpr int width = Pack<T>::width;
    Index left = 0;
    for (; left + width <= columns; left += width)
        visit(Fixed<width>(), left);
    if constexpr (width > 2)
        if (left + 2 <= columns)
            visit(Fixed<2>(), left);
    if (columns % 2 != 0)
        visit(Fixed<1>(), columns - 1);
}

template <int Rows, class A, class B, class D>
ZELM_INLINE void multiplyRows(A a, B b, D d, Index top, Sizes sizes) {
    forEachPack<ElementOf<D>>(
        sizes.columns, [&](auto lanes, Index left) { multiplyBlock<Rows, lanes>(a, b, d, top, left, sizes.inner); });
}

template <class A, class B, class D>
ZELM_INLINE void multiplyRowEvenOdd(A a, B b, D d, Index row, Sizes sizes) {
    using T = ElementOf<D>;
    forEachPack<T>(sizes.columns, [&](auto lanes, Index left) {
        constexpr int count = lanes;
        const auto term = [&](Index k) { return Pack<T>(a(row, k)) * loadPack<count>(b, k, left); };
        storePack<count>(d, row, left, laneSum<schemes::evenOdd>(term, sizes.inner));
    });
}

// The last evenOddRows rows add their even and their odd terms apart. Only contiguous calls have such rows.
template <class A, class B, class D>
[[gnu::flatten, gnu::noinline]] void multiplyBlocked(A a, B b, D d, Sizes sizes, Index evenOddRows, Slice slice) {
    const Index orderedRows = sizes.rows - evenOddRows;
    for (Index n = slice.first; n < slice.end(); ++n) {
        const auto left = a[n];
        const auto right = b[n];
        const auto result = d[n];
        Index row = 0;
        for (; row + blockRows <= orderedRows; row += blockRows)
            multiplyRows<blockRows>(left, right, result, row, sizes);
        for (; row < orderedRows; ++row)
            multiplyRows<1>(left, right, result, row, sizes);
        if constexpr (D::packing == Packing::Rows)
            for (; row < sizes.rows; ++row)
                multiplyRowEvenOdd(left, right, result, row, sizes);
    }
}

} // namespace own::product
