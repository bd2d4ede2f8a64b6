// How the contiguous matrix-vector products sum their outputs when no tree does.
//
// The objects of a slice are taken in pairs, and an output's scheme depends on whether its object is the first of a
// pair, the second, or left alone at the end, and on whether the output is among the leftovers of a division into
// blocks: of four in a pair, of eight alone. This decides result bits, so it is part of the interface.
#pragma once

#include "core/matrix_vector.h"

namespace own::matvec {

// The outputs of one object, to be summed from first to last in runs that each have their own scheme.
template <class Sums>
class Outputs {
public:
    explicit Outputs(const Sums& sums) : sums_(sums) {}

    Index count() const { return sums_.outputs(); }

    template <LaneScheme Scheme>
    ZELM_INLINE void next(Index run, Index peel = 0) {
        if (run > 0)
            sums_.template sum<Scheme>(done_, done_ + run, peel);
        done_ += run;
    }

    // All that remain but the last `spared`.
    template <LaneScheme Scheme>
    ZELM_INLINE void allBut(Index spared, Index peel = 0) {
        next<Scheme>(count() - done_ - spared, peel);
    }

private:
    const Sums& sums_;
    Index done_ = 0;
};

// What a rule knows of an object besides its outputs.
struct Place {
    bool isSecond; // of its pair
    Index peel;    // that aligns its vector
};

// The last `split` outputs sum their even and odd terms apart, the others in order.
ZELM_INLINE void splitLast(auto& outputs, Index split) {
    outputs.template allBut<schemes::sequential>(split);
    outputs.template next<schemes::evenOdd>(split);
}

// Rules for the objects of a pair

struct SplitNone {
    static void sum(auto& outputs, Place) { splitLast(outputs, 0); }
};

struct SplitAll {
    static void sum(auto& outputs, Place) { splitLast(outputs, outputs.count()); }
};

struct SplitSingleLeftover {
    static void sum(auto& outputs, Place) { splitLast(outputs, outputs.count() % 4 == 1 ? 1 : 0); }
};

// The leftovers of both objects are summed in order four at a time; those that remain are split.
struct SplitPairLeftovers {
    static void sum(auto& outputs, Place place) {
        const Index leftovers = outputs.count() % 4;
        splitLast(outputs, leftovers == 1 ? 1 : leftovers == 3 && place.isSecond ? 2 : 0);
    }
};

// The first object splits the first two outputs of every block; the second only its last leftovers.
struct SplitLeadingTwo {
    static void sum(auto& outputs, Place place) {
        const Index leftovers = outputs.count() % 4;
        if (place.isSecond)
            return splitLast(outputs, leftovers == 3 ? 1 : leftovers);
        for (Index left = outputs.count(); left > 0; left -= 4) {
            outputs.template next<schemes::evenOdd>(std::min<Index>(left, 2));
            outputs.template next<schemes::sequential>(std::clamp<Index>(left - 2, 0, 2));
        }
    }
};

struct SplitAllAligned {
    static void sum(auto& outputs, Place place) {
        const Index single = outputs.count() % 4 == 1 ? 1 : 0;
        outputs.template allBut<schemes::evenOdd>(single, place.peel);
        outputs.template next<dot::twoLanes>(single, place.peel);
    }
};

// Rules for an object alone

template <int Most>
struct SplitFewLeftovers {
    static void sum(auto& outputs, Place) {
        const Index leftovers = outputs.count() % 8;
        splitLast(outputs, leftovers <= Most ? leftovers : 0);
    }
};

// The fewer the leftovers, the more lanes each gets.
struct WidenFewLeftovers {
    static void sum(auto& outputs, Place place) {
        const Index leftovers = outputs.count() % 8, few = leftovers <= 3 ? leftovers : 0;
        outputs.template allBut<schemes::evenOdd>(few, place.peel);
        if (few == 1)
            outputs.template next<dot::fourLanes>(few, place.peel);
        else
            outputs.template next<dot::twoLanes>(few, place.peel);
    }
};

// A rule for every object, paired or not
struct EightLanesAligned {
    static void sum(auto& outputs, Place place) { outputs.template allBut<dot::eightLanes>(0, place.peel); }
};

// The rule for an object alone follows from the matrix: plain, or transposed in either precision.
template <class Paired, class A>
using AloneRule = std::conditional_t<
    std::is_same_v<Paired, EightLanesAligned>, Paired,
    std::conditional_t<hasPackedRows<A>, SplitFewLeftovers<3>,
                       std::conditional_t<isSingle<ElementOf<A>>, SplitFewLeftovers<2>, WidenFewLeftovers>>>;

// sumsOf(n) gives the sums of object n.
template <class Paired, class Alone, class X, class SumsOf>
ZELM_INLINE void sumInPairs(X x, Index length, Slice slice, SumsOf sumsOf) {
    const auto apply = [&](auto rule, Index n, bool isSecond) {
        const auto sums = sumsOf(n);
        Outputs outputs(sums);
        rule.sum(outputs, Place{isSecond, dot::peelOf(x[n], length)});
    };
    Index n = slice.first;
    for (; n + 1 < slice.end(); n += 2) {
        apply(Paired(), n, false);
        apply(Paired(), n + 1, true);
    }
    if (n < slice.end())
        apply(Alone(), n, false);
}

template <class Paired, class A, class X, class D>
[[gnu::noinline]] void multiplyInPairs(A a, X x, D d, Shape shape, Slice slice) {
    sumInPairs<Paired, AloneRule<Paired, A>>(x, shape.columns, slice,
                                             [&](Index n) { return ObjectSums(a[n], x[n], Absent(), d[n], shape); });
}

inline constexpr SumTrees evenOddTrees{"012", "(02)(13)", "(02)(13)4", "(024)(135)"};

// laneSum() of 3 to 6 terms, which make no block of eight. Without a peel it is a tree that starts from +0.
template <LaneScheme Scheme, int N, class Terms>
ZELM_INLINE auto shortLaneSum(const Terms& term, Index peel) {
    using V = decltype(term(0));
    const auto fromZero = [&](int k) { return k == 0 ? V() + term(0) : term(k); };
    if constexpr (Scheme.block == 2)
        return peel == 0 ? treeSum<evenOddTrees[N]>(fromZero) : laneSum<Scheme>(term, N, peel);
    else
        return treeSum<trees::ascending[N]>(fromZero);
}

// The sums of a square object of order 3 to 6 whose terms are all formed first, so that d may be x.
template <int N, class D>
struct TileSums {
    using T = ElementOf<D>;

    Tile<T, N, N> terms;
    D d;

    static Index outputs() { return N; }

    template <LaneScheme Scheme>
    ZELM_INLINE void sum(Index begin, Index end, Index peel) const {
        Tile<T, 1, N> sums;
        ZELM_UNROLL
        for (int p = 0; p < sums.packsPerRow; ++p)
            sums.packs[0][p] = shortLaneSum<Scheme, N>([&](Index k) { return terms.packs[k][p]; }, peel);
        if (end - begin == N)
            return storeTile(d, sums);
        ZELM_UNROLL
        for (int r = 0; r < N; ++r)
            if (r >= begin && r < end)
                d.set(r, sums(0, r));
    }
};

template <int N, class Paired, Matrices M, class A, class X, class D>
[[gnu::flatten]] void multiplySquaresInPairs(A a, X x, D d, Slice slice) {
    const auto terms = termsOfEach<N, M>(a, x);
    sumInPairs<Paired, AloneRule<Paired, A>>(x, N, slice, [&](Index n) {
        return TileSums<N, decltype(d[n])>{terms(n), d[n]};
    });
}

} // namespace own::matvec
