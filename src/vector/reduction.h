// The kernel that reduces each vector, or pair of vectors, to one number: dot products and Euclidean norms.
#pragma once

#include "core/dot_terms.h"

namespace own::reduction {

// What is summed for object n, and what becomes of the sum.

template <class A, class B>
struct DotProducts {
    static constexpr Packing packing = A::packing;

    A a;
    B b;

    ZELM_INLINE auto operator[](Index n) const { return dot::products(a[n], b[n]); }
    ZELM_INLINE static auto finish(auto sum) { return sum; }
};

template <class A>
struct Norms {
    static constexpr Packing packing = A::packing;

    A a;

    ZELM_INLINE auto operator[](Index n) const { return dot::products(a[n], a[n]); }
    ZELM_INLINE static auto finish(auto sum) { return squareRoot(sum); }
};

// The order of summation at lengths other than 3 to 6.
struct LongOrder {
    LaneScheme scheme;
    bool alignsSecondFactor = false; // by a peel, which makes the bits depend on that vector's address
};

// All orders of summation of one kernel. Contiguous vectors of length 3 to 6 are taken in groups, one in each lane
// of a pack, as long as the slice has enough of them; the trees of a group may differ from those of the rest.
template <const SumTrees& Trees, LongOrder Long, const SumTrees& GroupTrees = Trees>
struct Orders {
    static constexpr const SumTrees& trees = Trees;
    static constexpr const SumTrees& groupTrees = GroupTrees;
    static constexpr LongOrder longOrder = Long;
};

// The terms of a group of objects: row k holds term k of each.
template <int N, class T, class Sums>
ZELM_INLINE Tile<T, N, Pack<T>::width> groupTerms(Sums sums, Index first) {
    Tile<T, Pack<T>::width, N> objects;
    ZELM_UNROLL
    for (int lane = 0; lane < Pack<T>::width; ++lane)
        sums[first + lane].template load<N>(objects.packs[lane]);
    return objects.transposed();
}

template <int N, const SumTrees& Trees, const SumTrees& GroupTrees, class Sums, class T>
[[gnu::flatten]] void reduceShort(Sums sums, T* dst, Slice slice) {
    Index n = slice.first;
    if constexpr (hasPackedRows<Sums>)
        for (; n <= slice.end() - Pack<T>::width; n += Pack<T>::width) {
            const auto terms = groupTerms<N, T>(sums, n);
            Sums::finish(treeSum<GroupTrees[N]>([&](int k) { return terms.packs[k][0]; })).store(dst + n);
        }
    for (; n < slice.end(); ++n)
        storeElement(dst + n, Sums::finish(treeSum<Trees[N]>(sums[n])));
}

template <LongOrder Order, class Sums, class T>
[[gnu::noinline, gnu::flatten]] void reduceLong(Sums sums, T* dst, Index length, Slice slice) {
    for (Index n = slice.first; n < slice.end(); ++n) {
        const auto terms = sums[n];
        const Index peel = Order.alignsSecondFactor ? dot::peelOf(terms.b, length) : 0;
        storeElement(dst + n, Sums::finish(laneSum<Order.scheme>(terms, length, peel)));
    }
}

// Contiguous vectors are summed in the first Orders, all others in the second.
template <class Contiguous, class Strided, class Sums, class T>
ZELM_INLINE void reduce(Sums sums, T* dst, Index length, Slice slice) {
    using O = std::conditional_t<hasPackedRows<Sums>, Contiguous, Strided>;
    withOrder(
        length, [&](auto n) { reduceShort<n, O::trees, O::groupTrees>(sums, dst, slice); },
        [&] { reduceLong<O::longOrder>(sums, dst, length, slice); });
}

inline constexpr LongOrder inOrder{schemes::sequential}, evenOdd{schemes::evenOdd}, fourLanes{dot::fourLanes};
inline constexpr LongOrder fourLanesAligned{dot::fourLanes, true}, eightLanesAligned{dot::eightLanes, true};

} // namespace own::reduction
