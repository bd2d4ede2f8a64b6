// The terms of a dot product, and the orders in which long ones are summed.
#pragma once

#include "core/sums.h"
#include "core/tiles.h"

namespace own::dot {

// Whole blocks of eight terms, dealt out to two, four or eight lanes.
inline constexpr LaneScheme twoLanes{2, 8}, fourLanes{4, 8}, eightLanes{8, 8};

// The products a(k) * b(k) along the first rows of two objects.
template <class A, class B>
struct Products {
    using T = ElementOf<A>;

    A a;
    B b;

    ZELM_INLINE T operator()(Index k) const { return a(k) * b(k); }

    template <int N = Pack<T>::width>
    ZELM_INLINE Pack<T> pack(Index k) const {
        return loadPack<N>(a, 0, k) * loadPack<N>(b, 0, k);
    }

    // The first N products as the row of a tile.
    template <int N>
    ZELM_INLINE void load(Pack<T> (&packs)[Tile<T, 1, N>::packsPerRow]) const {
        using Row = Tile<T, 1, N>;
        constexpr int last = Row::packsPerRow - 1;
        ZELM_UNROLL
        for (int p = 0; p < last; ++p)
            packs[p] = pack(p * Row::width);
        packs[last] = pack<Row::lastLanes>(last * Row::width);
    }
};

template <class A, class B>
ZELM_INLINE Products<A, B> products(A a, B b) {
    return {a, b};
}

// The peel that brings a contiguous vector to a multiple of 16 bytes.
template <class Object>
ZELM_INLINE Index peelOf(Object vector, Index length) {
    return peelToAlign<ElementOf<Object>>(vector.address(0, 0), length);
}

} // namespace own::dot
