// Euclidean norms. The squares are summed as they are, without scaling.
#pragma once

#include "core/rows.h"
#include "vector/reduction.h"

namespace own::reduction {

using trees::pairwise;
// The even terms in order, plus the odd terms in order.
inline constexpr SumTrees evensThenOdds{"021", "(02)(13)", "(024)(13)", "(024)(135)"};
// Arrays of floats, where a vector of five is summed differently in a group of four and after the last group.
inline constexpr SumTrees floatsAlone{"012", "0123", "((01)(23))4", "(024)(135)"};
inline constexpr SumTrees floatsGrouped{"012", "0123", "((02)(13))4", "(024)(135)"};

// Vectors that are not contiguous all have the same trees, so a row names only their order at other lengths.
template <class L, class F, LongOrder StridedLong, class Contiguous = void>
struct L2Norm {
    Source<L, F> a;
    Dense<typename L::Element> dst;
    Size length;
    CountOf<F> count{};

    static constexpr auto threadQueries = ThreadQueries::Twice;

    Status check() const { return UsualChecks::run(a, dst, length, count); }

    bool wantsThreads() const { return (Work(length) * count).isAbove(20000); }

    void run(Slice slice) const {
        using Strided = Orders<trees::lastFirst, StridedLong>;
        withViews([&]<class A>(A view) { reduce<Contiguous, Strided>(Norms<A>{view}, dst.pointer, length, slice); },
                  shaped(a, {1, length}));
    }
};

} // namespace own::reduction
