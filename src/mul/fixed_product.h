// Products of square matrices of order 3 to 6, in straight-line code. Sums start from their first product.
//
// Both factors are read whole before any of their product is written, so the product may replace either.
#pragma once

#include "core/tiles.h"

namespace own::product {

inline constexpr int largestFixedOrder = 6;

// A copy of the one matrix that multiplies a whole array, safe from the results that may overwrite the original.
template <class T>
using Snapshot = Small<T, largestFixedOrder, largestFixedOrder>;

// The factors of object n, as functions of n. The left one is used element by element, the right one by rows; a
// snapshot is brought into that form once for all objects.

template <int N, class Array>
ZELM_INLINE auto leftFactors(Array array) {
    return [array](Index n) { return array[n]; };
}

template <int N, class T>
ZELM_INLINE auto leftFactors(const Snapshot<T>* snapshot) {
    Small<Pack<T>, N, N> broadcast;
    ZELM_UNROLL
    for (int i = 0; i < N * N; ++i)
        broadcast(i / N, i % N) = (*snapshot)(i / N, i % N);
    return [broadcast](Index) -> const auto& { return broadcast; };
}

template <int N, class Array>
ZELM_INLINE auto rightFactors(Array array) {
    return [array](Index n) { return loadTile<N, N>(array[n]); };
}

template <int N, class T>
ZELM_INLINE auto rightFactors(const Snapshot<T>* snapshot) {
    const auto rows = loadTile<N, N>(denseObject(snapshot->elements[0], largestFixedOrder));
    return [rows](Index) -> const auto& { return rows; };
}

// Row i of a product is the combination of the rows of b whose weights are row i of a.
template <class A, class T, int N>
ZELM_INLINE Tile<T, N, N> times(const A& a, const Tile<T, N, N>& b) {
    Tile<T, N, N> result;
    ZELM_UNROLL
    for (int i = 0; i < N; ++i) {
        ZELM_UNROLL
        for (int k = 0; k < N; ++k) {
            const Pack<T> weight = a(i, k);
            ZELM_UNROLL
            for (int p = 0; p < b.packsPerRow; ++p) {
                const Pack<T> term = weight * b.packs[k][p];
                result.packs[i][p] = k == 0 ? term : result.packs[i][p] + term;
            }
        }
        ZELM_UNROLL
        for (Pack<T>& sum : result.packs[i])
            computeNow(sum);
    }
    return result;
}

// a and b are array views or pointers to snapshots.
template <int N, class A, class B, class D>
[[gnu::flatten, gnu::noinline]] void multiplyFixed(A a, B b, D d, Slice slice) {
    const auto left = leftFactors<N>(a);
    const auto right = rightFactors<N>(b);
    for (Index n = slice.first; n < slice.end(); ++n)
        storeTile(d[n], times(left(n), right(n)));
}

} // namespace own::product
