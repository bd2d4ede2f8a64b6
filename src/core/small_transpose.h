// The transpose of contiguous square matrices of orders 3 to 6.
#pragma once

#include "core/tiles.h"

namespace own::movement {

// Elements I and J of a row of packs, in the lower and the upper half of one pack.
template <int I, int J, class T, int N>
ZELM_INLINE Pack<T> pairOf(const Pack<T> (&packs)[N]) {
    constexpr int width = Pack<T>::width, low = I % width, high = width + J % width;
    if constexpr (isSingle<T>)
        return shuffle<low, low, high, high>(packs[I / width], packs[J / width]);
    else
        return shuffle<low, high>(packs[I / width], packs[J / width]);
}

// Where element k of a gapless transpose comes from. Lanes past the end repeat the last element.
constexpr int sourceOf(int k, int order) {
    return k < order * order ? k % order * order + k / order : order * order - 1;
}

// A matrix without gaps is one row of N * N elements. Packs that straddle the ends of its own rows save the partial
// loads and stores of an odd order.
template <int N, class From, class To>
ZELM_INLINE void transposeGapless(From from, To to) {
    using Flat = Tile<ElementOf<To>, 1, N * N>;
    const Flat source = loadTile<1, N * N>(from);
    Flat result;
    forEachFixed<Flat::packsPerRow>([&](auto p) {
        constexpr int k = p * Flat::width;
        auto pack = pairOf<sourceOf(k, N), sourceOf(k + 1, N)>(source.packs[0]);
        if constexpr (Flat::width == 4)
            pack = shuffle<0, 2, 4, 6>(pack, pairOf<sourceOf(k + 2, N), sourceOf(k + 3, N)>(source.packs[0]));
        result.packs[0][p] = k == N * N - 1 ? source.packs[0][p] : pack;
    });
    storeTile(to, result);
}

// Each matrix is loaded whole before any of it is stored. The loop is so short that its speed hangs on how many
// 64-byte lines of code it spans, which the start of a line keeps from depending on the code linked before it.
template <int N, class From, class To>
[[gnu::noinline, gnu::flatten, gnu::aligned(64)]] void transposeTiles(From from, To to, Slice slice) {
    if (N % 2 == 1 && rowsAreBackToBack(from, N) && rowsAreBackToBack(to, N)) {
        for (Index n = slice.first; n < slice.end(); ++n)
            transposeGapless<N>(from[n], to[n]);
    } else {
        for (Index n = slice.first; n < slice.end(); ++n)
            storeTile(to[n], loadTile<N, N>(from[n]).transposed());
    }
}

} // namespace own::movement
