// Orders of summation, as data. They decide the last bits of results and so are part of the interface.
//
// The terms of a sum are a function from an index to a number or to a pack with one object in each lane.
#pragma once

#include "core/packs.h"
#include "core/views.h"

namespace own {

// The order of a short sum, written out: "(01)(23)" is (t0 + t1) + (t2 + t3), "3012" is ((t3 + t0) + t1) + t2.
// Terms and groups are added from left to right, with no leading zero. Indices from 10 on are letters.
struct SumTree {
    char text[64] = {};
    int length = 0;

    consteval SumTree(const char* order) {
        for (; order[length] != '\0'; ++length)
            text[length] = order[length];
    }

    // Where the term or group that ends before `end` begins.
    constexpr int startOfLast(int end) const {
        int depth = 0;
        do {
            --end;
            depth += text[end] == ')' ? 1 : text[end] == '(' ? -1 : 0;
        } while (depth > 0);
        return end;
    }

    constexpr int indexAt(int position) const {
        return text[position] <= '9' ? text[position] - '0' : text[position] - 'a' + 10;
    }
};

template <SumTree Tree, int Begin = 0, int End = Tree.length, class Terms>
ZELM_INLINE auto treeSum(const Terms& term) {
    constexpr int last = Tree.startOfLast(End);
    if constexpr (last != Begin)
        return treeSum<Tree, Begin, last>(term) + treeSum<Tree, last, End>(term);
    else if constexpr (End - Begin > 1)
        return treeSum<Tree, Begin + 1, End - 1>(term);
    else
        return term(Tree.indexAt(Begin));
}

// A tree for each of the lengths 3 to 6.
struct SumTrees {
    SumTree three, four, five, six;

    constexpr SumTree operator[](int terms) const {
        return terms == 3 ? three : terms == 4 ? four : terms == 5 ? five : six;
    }
};

namespace trees {
// In index order.
inline constexpr SumTrees ascending{"012", "0123", "01234", "012345"};
// Neighbours first.
inline constexpr SumTrees pairwise{"012", "(01)(23)", "((01)(23))4", "((01)(23))(45)"};
// In index order, but from four terms on the last one leads.
inline constexpr SumTrees lastFirst{"012", "3012", "40123", "501234"};
// A running sum that starts with the last two terms.
inline constexpr SumTrees tailFirst{"120", "2310", "34201", "453012"};
} // namespace trees

// Continues a sum with terms begin to end - 1, one after the other.
template <class V, class Terms>
ZELM_INLINE V addInOrder(V sum, const Terms& term, Index begin, Index end) {
    for (Index k = begin; k < end; ++k)
        sum += term(k);
    return sum;
}

// Partial sums that start at +0 and take consecutive terms in turn. Terms that also offer pack(k), the terms from k
// on as a pack, are added with packed arithmetic where the lanes fill whole packs.
template <class V, int Lanes>
class PartialSums {
public:
    ZELM_INLINE V& first() { return lanes_[0]; }

    // end - begin is a multiple of Lanes.
    template <class Terms>
    ZELM_INLINE void addRounds(const Terms& term, Index begin, Index end) {
        if constexpr (requires { term.pack(begin); } && sizeof lanes_ % 16 == 0)
            addRoundsPacked(term, begin, end);
        else
            for (Index k = begin; k < end; k += Lanes) {
                ZELM_UNROLL
                for (int lane = 0; lane < Lanes; ++lane)
                    lanes_[lane] += term(k + lane);
            }
    }

    // Adds the upper half of the lanes to the lower until one is left: (l0 + l2) + (l1 + l3) for four.
    ZELM_INLINE V folded() const {
        PartialSums sums = *this;
        ZELM_UNROLL
        for (int half = Lanes / 2; half > 0; half /= 2) {
            ZELM_UNROLL
            for (int lane = 0; lane < half; ++lane)
                sums.lanes_[lane] += sums.lanes_[lane + half];
        }
        return sums.lanes_[0];
    }

private:
    template <class Terms>
    ZELM_INLINE void addRoundsPacked(const Terms& term, Index begin, Index end) {
        constexpr int width = Pack<V>::width;
        Pack<V> packs[Lanes / width];
        ZELM_UNROLL
        for (int p = 0; p < Lanes / width; ++p)
            packs[p] = Pack<V>::gather([&](int lane) { return lanes_[p * width + lane]; });
        for (Index k = begin; k < end; k += Lanes) {
            ZELM_UNROLL
            for (int p = 0; p < Lanes / width; ++p)
                packs[p] += term.pack(k + p * width);
        }
        ZELM_UNROLL
        for (int lane = 0; lane < Lanes; ++lane)
            lanes_[lane] = packs[lane / width][lane % width];
    }

    V lanes_[Lanes] = {};
};

// The order of a long sum: after `peel` leading terms, which go to the first lane, whole blocks of terms are dealt
// out to the lanes; the lanes are folded, and the remaining terms follow in order. Without a whole block that is
// the plain sum from +0.
struct LaneScheme {
    int lanes, block;
};

namespace schemes {
inline constexpr LaneScheme sequential{1, 1};
inline constexpr LaneScheme evenOdd{2, 2};
} // namespace schemes

// A sum that continues an earlier one has that as `start`, in place of the first lane's +0.
template <LaneScheme Scheme, class Terms, class V = std::invoke_result_t<Terms, Index>>
ZELM_INLINE V laneSum(const Terms& term, Index count, Index peel = 0, V start = V()) {
    if (count < peel + Scheme.block)
        return addInOrder(start, term, 0, count);
    const Index tail = count - (count - peel) % Scheme.block;
    PartialSums<V, Scheme.lanes> sums;
    sums.first() = addInOrder(start, term, 0, peel);
    sums.addRounds(term, peel, tail);
    return addInOrder(sums.folded(), term, tail, count);
}

// The peel that brings a run of `count` elements to a multiple of 16 bytes: all of them if no element lies on one.
template <class T>
ZELM_INLINE Index peelToAlign(const void* address, Index count) {
    const auto gap = static_cast<Index>(-reinterpret_cast<std::uintptr_t>(address) % 16);
    return gap % bytesOf<T> == 0 ? gap / bytesOf<T> : count;
}

} // namespace own
