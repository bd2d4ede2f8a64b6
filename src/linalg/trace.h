// The sum of the diagonal.
#pragma once

#include "core/sums.h"
#include "linalg/matrix_work.h"

namespace own::traces {

// The orders of summation for matrices with gaps between their elements. All others add in index order.
using trees::tailFirst;
// Adds up the diagonal of each matrix and writes one result for each. Trace::run opens a view of
// square matrices, and findTraces sends fixed orders to fixedTraces and the rest to a sequential
// loop. Rounding depends on the order of additions, so fixedTraces picks a summation tree by
// layout as well as by order.
inline constexpr SumTrees paired{"012", "0123", "20134", "453012"}; // in a standard array, but for an odd last one

template <SumTree Tree, class Array, class Results>
ZELM_INLINE void sumDiagonals(Array src, Results dst, Slice slice) {
    const Index end = slice.end();
#pragma GCC unroll 4
    for (Index n = slice.first; n < end; ++n)
        dst[n].set(0, treeSum<Tree>([a = src[n]](int k) { return a(k, k); }));
}

template <int N, class Array, class Results>
ZELM_INLINE void fixedTraces(Array src, Results dst, Slice slice) {
    if constexpr (hasPackedRows<Array> || isScatteredArray<Array>) {
        sumDiagonals<trees::ascending[N]>(src, dst, slice);
    } else {
        // A strided array of 7 matrices takes the paired tree for the first 6 and tailFirst for
        // the last. Arrays that are not strided get 0 here and use tailFirst throughout. The
        // parity is that of the slice's own count.
        const Index inPairs = isStridedArray<Array> ? slice.count - slice.count % 2 : 0;
        sumDiagonals<paired[N]>(src, dst, {slice.first, inPairs});
        sumDiagonals<tailFirst[N]>(src, dst, {slice.first + inPairs, slice.count - inPairs});
    }
}

template <class Array, class T>
[[gnu::flatten]] void findTraces(Array src, Index order, T* results, Slice slice) {
    const auto dst = denseArray(results, {1, 1});
    withOrder(
        order, [&](auto fixed) { fixedTraces<fixed>(src, dst, slice); },
        [&] {
            // The index n counts from the start of the array, not of the slice, so separate slices
            // write separate results.
            for (Index n = slice.first; n < slice.end(); ++n)
                dst[n].set(0, laneSum<schemes::sequential>([a = src[n]](Index k) { return a(k, k); }, order));
        });
}

} // namespace own::traces

namespace own {

template <class L, class F>
struct Trace {
    Source<L, F> src;
    Size order;
    Dense<typename L::Element> dst;
    CountOf<F> count{};

    static constexpr auto threadQueries = ThreadQueries::Twice;

    Status check() const { return UsualChecks::run(src, order, dst, count); }
    bool wantsThreads() const { return isLargeMatrixWork<L>(Work(order) * count, src); }

    void run(Slice slice) const {
        withViews([&](auto view) { traces::findTraces(view, order, dst.pointer, slice); }, shaped(src, {order, order}));
    }
};

} // namespace own
