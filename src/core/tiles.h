// Objects of compile-time size, held in registers. There are three ways to hold them:
//   Small<T, R, C>        one number per element, for scalar arithmetic on one object
//   Tile<T, R, C>         rows as packs, for packed arithmetic along the rows of one object
//   Small<Pack<T>, R, C>  one object per lane, for the scalar arithmetic on several objects at once
// Loads and stores work on any view, touch the object's elements only, and use packs where the packing allows.
#pragma once

#include <algorithm>

#include "core/orders.h"
#include "core/packs.h"
#include "core/views.h"

namespace own {

template <class V, int R, int C>
struct Small {
    using Element = V;

    V elements[R][C];

    ZELM_INLINE V& operator()(Index row, Index column) { return elements[row][column]; }
    ZELM_INLINE V operator()(Index row, Index column) const { return elements[row][column]; }
    ZELM_INLINE V& operator()(Index k) { return elements[0][k]; }
    ZELM_INLINE V operator()(Index k) const { return elements[0][k]; }

    // With this, an algorithm runs on a Small as it does on an object view.
    ZELM_INLINE void set(Index row, Index column, V value) { elements[row][column] = value; }
    ZELM_INLINE void set(Index k, V value) { elements[0][k] = value; }
};

template <int R, int C, class Object>
ZELM_INLINE auto loadSmall(Object object) {
    Small<ElementOf<Object>, R, C> small;
    ZELM_UNROLL
    for (int r = 0; r < R; ++r) {
        ZELM_UNROLL
        for (int c = 0; c < C; ++c)
            small(r, c) = object(r, c);
    }
    return small;
}

template <class Object, class T, int R, int C>
ZELM_INLINE void storeSmall(Object object, const Small<T, R, C>& small) {
    ZELM_UNROLL
    for (int r = 0; r < R; ++r) {
        ZELM_UNROLL
        for (int c = 0; c < C; ++c)
            object.set(r, c, small(r, c));
    }
}

// N elements of a row, from (row, column) on.
template <int N, class Object>
ZELM_INLINE Pack<ElementOf<Object>> loadPack(Object object, Index row, Index column) {
    using P = Pack<ElementOf<Object>>;
    if constexpr (isUniform<Object>)
        return P(object.value);
    else if constexpr (hasPackedRows<Object>)
        return P::template load<N>(object.address(row, column));
    else
        return P::template gather<N>([&](int lane) { return object(row, column + lane); });
}

template <int N, class Object, class T>
ZELM_INLINE void storePack(Object object, Index row, Index column, Pack<T> pack) {
    if constexpr (hasPackedRows<Object>) {
        pack.template store<N>(object.address(row, column));
    } else {
        ZELM_UNROLL
        for (int lane = 0; lane < N; ++lane)
            object.set(row, column + lane, pack[lane]);
    }
}

template <class T, int R, int C>
struct Tile {
    static constexpr int width = Pack<T>::width;
    static constexpr int packsPerRow = (C + width - 1) / width;
    static constexpr int lastLanes = C - (packsPerRow - 1) * width; // in use in the last pack of a row

    Pack<T> packs[R][packsPerRow];

    ZELM_INLINE T operator()(int row, int column) const { return packs[row][column / width][column % width]; }

    ZELM_INLINE Tile<T, C, R> transposed() const {
        Tile<T, C, R> result;
        ZELM_UNROLL
        for (int top = 0; top < R; top += width) {
            ZELM_UNROLL
            for (int left = 0; left < C; left += width) {
                Pack<T> block[width];
                ZELM_UNROLL
                for (int i = 0; i < width; ++i)
                    block[i] = packs[std::min(top + i, R - 1)][left / width];
                transpose(block);
                ZELM_UNROLL
                for (int i = 0; i < width; ++i)
                    if (left + i < C)
                        result.packs[left + i][top / width] = block[i];
            }
        }
        return result;
    }
};

template <int R, int C, class Object>
ZELM_INLINE Tile<ElementOf<Object>, R, C> loadTile(Object object) {
    using Result = Tile<ElementOf<Object>, R, C>;
    if constexpr (Object::packing == Packing::Columns) {
        return loadTile<C, R>(object.transposed()).transposed();
    } else {
        constexpr int last = Result::packsPerRow - 1;
        Result tile;
        ZELM_UNROLL
        for (int r = 0; r < R; ++r) {
            ZELM_UNROLL
            for (int p = 0; p < last; ++p)
                tile.packs[r][p] = loadPack<Result::width>(object, r, p * Result::width);
            tile.packs[r][last] = loadPack<Result::lastLanes>(object, r, last * Result::width);
        }
        return tile;
    }
}

template <class Object, class T, int R, int C>
ZELM_INLINE void storeTileRow(Object object, const Tile<T, R, C>& tile, int row) {
    using Stored = Tile<T, R, C>;
    constexpr int last = Stored::packsPerRow - 1;
    ZELM_UNROLL
    for (int p = 0; p < last; ++p)
        storePack<Stored::width>(object, row, p * Stored::width, tile.packs[row][p]);
    storePack<Stored::lastLanes>(object, row, last * Stored::width, tile.packs[row][last]);
}

template <class Object, class T, int R, int C>
ZELM_INLINE void storeTile(Object object, const Tile<T, R, C>& tile) {
    ZELM_UNROLL
    for (int r = 0; r < R; ++r)
        storeTileRow(object, tile, r);
}

namespace detail {
// One row of consecutive objects of an array, seen as a matrix with a row for each object.
template <class Array>
struct RowOfEach {
    using Element = ElementOf<Array>;
    static constexpr Packing packing = Packing::Rows;

    Array array;
    Index first, row;

    ZELM_INLINE auto* address(Index object, Index column) const { return array[first + object].address(row, column); }
};
} // namespace detail

// Objects first, first + 1, ... of an array, one in each lane.
template <int R, int C, class Array>
ZELM_INLINE Small<Pack<ElementOf<Array>>, R, C> loadLanes(Array array, Index first) {
    using P = Pack<ElementOf<Array>>;
    Small<P, R, C> lanes;
    ZELM_UNROLL
    for (int r = 0; r < R; ++r) {
        if constexpr (hasPackedRows<Array>) {
            const auto columns = loadTile<P::width, C>(detail::RowOfEach<Array>{array, first, r}).transposed();
            ZELM_UNROLL
            for (int c = 0; c < C; ++c)
                lanes(r, c) = columns.packs[c][0];
        } else {
            ZELM_UNROLL
            for (int c = 0; c < C; ++c)
                lanes(r, c) = P::gather([&](int lane) { return array[first + lane](r, c); });
        }
    }
    return lanes;
}

template <class Array, class T, int R, int C>
ZELM_INLINE void storeLanes(Array array, Index first, const Small<Pack<T>, R, C>& lanes) {
    constexpr int width = Pack<T>::width;
    ZELM_UNROLL
    for (int r = 0; r < R; ++r) {
        Tile<T, C, width> columns;
        ZELM_UNROLL
        for (int c = 0; c < C; ++c)
            columns.packs[c][0] = lanes(r, c);
        if constexpr (hasPackedRows<Array>) {
            storeTile(detail::RowOfEach<Array>{array, first, r}, columns.transposed());
        } else {
            ZELM_UNROLL
            for (int i = 0; i < width * C; ++i)
                array[first + i / C].set(r, i % C, columns(i % C, i / C));
        }
    }
}

} // namespace own
