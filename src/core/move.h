// Moving elements from one view to another. Callers may rely on the order of reads and writes where the two
// overlap, so nothing here may become a memmove or promise the compiler that they do not.
#pragma once

#include "core/tiles.h"

namespace own::movement {

template <int N, class From, class To>
ZELM_INLINE void moveRow(From from, To to, Index row, Fixed<N>) {
    ZELM_UNROLL
    for (int column = 0; column < N; ++column)
        to.set(row, column, from(row, column));
}

template <class From, class To>
ZELM_INLINE void moveRow(From from, To to, Index row, Index length) {
    Index column = 0;
    for (; column + 1 < length; column += 2)
        moveRow(from.from(row, column), to.from(row, column), 0, Fixed<2>());
    if (column < length)
        to.set(row, column, from(row, column));
}

// Each size is an Index or a Fixed.
template <class From, class To, class Rows, class Columns>
[[gnu::noinline]] void moveRows(From from, To to, Rows rows, Columns columns, Slice slice) {
    for (Index n = slice.first; n < slice.end(); ++n) {
        const auto source = from[n];
        const auto target = to[n];
        for (Index row = 0; row < rows; ++row)
            moveRow(source, target, row, columns);
    }
}

// Object by object and row by row. Each element is read just before it is written.
template <class From, class To>
void moveInOrder(From from, To to, Shape shape, Slice slice) {
    const auto shortRows = [&](auto columns) {
        if (shape.rows == 1)
            moveRows(from, to, Fixed<1>(), columns, slice);
        else
            moveRows(from, to, shape.rows, columns, slice);
    };
    withOrder(shape.columns, shortRows, [&] { moveRows(from, to, shape.rows, shape.columns, slice); });
}

// The first element of every vector, then the second, and so on, which reads each entry of the table once.
template <class T>
void moveAcrossObjects(ScatteredArray<const T> from, StridedArray<T> to, Index length, Slice slice) {
    for (Index k = 0; k < length; ++k) {
        const StridedObject<const T> sources{{}, from[slice.first].address(0, k), 0, from.objectStep};
        const StridedObject<T> targets{{}, to[slice.first].address(0, k), 0, to.objectStep};
        moveRow(sources, targets, 0, slice.count);
    }
}

// Square matrices through registers: each is loaded whole before any of it is stored.
template <int N, class From, class To>
[[gnu::noinline, gnu::flatten]] void moveTiles(From from, To to, Slice slice) {
    for (Index n = slice.first; n < slice.end(); ++n)
        storeTile(to[n], loadTile<N, N>(from[n]));
}

} // namespace own::movement
