// Filling matrices with the identity, matrix by matrix and row by row.
#pragma once

#include "core/tiles.h"

namespace own::movement {

// The order in which rows are stored shows where the caller lets them overlap. Rows::row(order, k) is the k-th row
// that the straight-line path stores.
struct IndexOrder {
    static constexpr int row(int, int k) { return k; }
};

template <int N, class Rows, class To>
[[gnu::flatten]] void fillIdentityTiles(To to, Slice slice) {
    Small<ElementOf<To>, N, N> ones{};
    ZELM_UNROLL
    for (int i = 0; i < N; ++i)
        ones(i, i) = 1;
    const auto identity = loadTile<N, N>(denseObject(&ones(0, 0), N));
    for (Index n = slice.first; n < slice.end(); ++n) {
        const auto matrix = to[n];
        ZELM_UNROLL
        for (int k = 0; k < N; ++k)
            storeTileRow(matrix, identity, Rows::row(N, k));
    }
}

template <class Object>
ZELM_INLINE void clearRow(Object matrix, Index row, Index length) {
    using P = Pack<ElementOf<Object>>;
    Index column = 0;
    for (; column + P::width <= length; column += P::width)
        storePack<P::width>(matrix, row, column, P(ElementOf<Object>(0)));
    for (; column < length; ++column)
        matrix.set(row, column, 0);
}

template <class To>
void fillIdentityRows(To to, Shape shape, Slice slice) {
    for (Index n = slice.first; n < slice.end(); ++n) {
        const auto matrix = to[n];
        for (Index row = 0; row < shape.rows; ++row) {
            clearRow(matrix, row, shape.columns);
            if (row < shape.columns)
                matrix.set(row, row, 1);
        }
    }
}

template <class Rows, class To>
void fillIdentities(To to, Shape shape, Slice slice) {
    const auto anyShape = [&] { fillIdentityRows(to, shape, slice); };
    if constexpr (hasPackedRows<To>)
        withOrder(
            shape, [&](auto order) { fillIdentityTiles<order, Rows>(to, slice); }, anyShape);
    else
        anyShape();
}

} // namespace own::movement
