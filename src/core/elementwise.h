// The element-wise kernel: d = op(a, b), element by element. op takes two numbers or two packs.
//
// Every path gives the same bits, and d may be a or b.
#pragma once

#include "core/tiles.h"

namespace own {
namespace elementwise {

// Each object is loaded whole before any of it is stored.
template <int R, int C, class Op, class A, class B, class D>
[[gnu::flatten]] void mapTiles(Op op, A a, B b, D d, Slice slice) {
    for (Index n = slice.first; n < slice.end(); ++n) {
        auto tile = loadTile<R, C>(a[n]);
        const auto other = loadTile<R, C>(b[n]);
        ZELM_UNROLL
        for (int r = 0; r < R; ++r) {
            ZELM_UNROLL
            for (int p = 0; p < tile.packsPerRow; ++p)
                tile.packs[r][p] = op(tile.packs[r][p], other.packs[r][p]);
        }
        storeTile(d[n], tile);
    }
}

template <class Op, class A, class B, class D>
ZELM_INLINE void mapRow(Op op, A a, B b, D d, Index row, Index length) {
    Index k = 0;
    if constexpr (A::packing == Packing::Rows && B::packing == Packing::Rows && D::packing == Packing::Rows) {
        constexpr int width = Pack<ElementOf<D>>::width, block = 8;
        for (; k + block <= length; k += block) {
            ZELM_UNROLL
            for (int i = 0; i < block; i += width)
                storePack<width>(d, row, k + i, op(loadPack<width>(a, row, k + i), loadPack<width>(b, row, k + i)));
        }
    }
    for (; k < length; ++k)
        d.set(row, k, op(a(row, k), b(row, k)));
}

template <class Op, class A, class B, class D>
[[gnu::noinline]] void mapRows(Op op, A a, B b, D d, Shape shape, Slice slice) {
    for (Index n = slice.first; n < slice.end(); ++n) {
        const auto first = a[n];
        const auto second = b[n];
        const auto result = d[n];
        for (Index row = 0; row < shape.rows; ++row)
            mapRow(op, first, second, result, row, shape.columns);
    }
}

} // namespace elementwise

template <class Op, class A, class B, class D>
[[gnu::noinline]] void mapVectors(Op op, A a, B b, D d, Index length, Slice slice) {
    const auto anyLength = [&] { elementwise::mapRows(op, a, b, d, {1, length}, slice); };
    if constexpr (D::packing == Packing::Rows)
        withOrder(
            length, [&](auto n) { elementwise::mapTiles<1, n>(op, a, b, d, slice); }, anyLength);
    else
        anyLength();
}

} // namespace own
