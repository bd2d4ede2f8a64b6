// How the contiguous matrix-vector products sum their outputs when no tree does.
//
// The objects of a slice are taken in pairs, and an output's scheme depends on whether its object is the first of a
// pair, the second, or left alone at the end, and on whether the output is among the leftovers of a division into
// blocks: of four in a pair, of eight alone. This decides result bits, so it is part of the interface.
#pragma once

#include "core/matrix_vector.h"

namespace own::matvec {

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
    std::conditional_t<A::packing == Packing::Rows, SplitFewLeftovers<3>,
                       std::conditional_t<isSingle<ElementOf<A>>, SplitFewLeftovers<2>, WidenFewLeftovers>>>;

template <class Paired, class A, class X, class D>
[[gnu::noinline]] void multiplyInPairs(A a, X x, D d, Shape shape, Slice slice) {
    // The exports without trees come here at square orders 3 to 6 too, where d may be x.
    const bool copiesVector = shape.rows == shape.columns && isFixedOrder(shape.rows);
    ElementOf<X> copy[6];
    for (Index i = 0; i < slice.count; ++i) {
        const Index n = slice.first + i;
        auto vector = x[n];
        const Place place{i % 2 == 1, dot::peelOf(vector, shape.columns)};
        if (copiesVector) {
            for (Index k = 0; k < shape.columns; ++k)
                copy[k] = vector(k);
            vector.origin = asBytes(copy);
        }
        Outputs outputs(a[n], vector, NoAddend(), d[n], shape);
        if (place.isSecond || i + 1 < slice.count)
            Paired::sum(outputs, place);
        else
            AloneRule<Paired, A>::sum(outputs, place);
    }
}

} // namespace own::matvec
