// Sums and differences of matrices, vectors and constants.
#pragma once

#include "core/elementwise_call.h"

namespace own {

// Where both are NaNs, every path gives a's, as Minus does.
struct Plus {
    ZELM_INLINE auto operator()(auto a, auto b) const { return sumAsWritten(a, b); }
};

struct Minus {
    ZELM_INLINE auto operator()(auto a, auto b) const { return a - b; }
};

// For the shapes that name the minuend first but take it second. Negating a - b would turn +0 into -0.
struct ReversedMinus {
    ZELM_INLINE auto operator()(auto a, auto b) const { return b - a; }
};

namespace addsub {

using StridesBeforeSizes = Checks<Check::Pointers, Check::Count, Check::Strides, Check::Sizes>;

// Work estimates for vectors.
enum class Estimate {
    ElementsTouched,
    ConstantAsVector, // length * (2 * count + 1)
    CountAlone,       // the same as if the length were 1
};

template <class L, Estimate E>
struct VectorThreading {
    static constexpr auto queries = ThreadQueries::Twice;
    static constexpr int threshold = flatThreshold<L>();

    static bool wantsThreads(const auto& call) {
        if constexpr (E == Estimate::ElementsTouched)
            return call.elementsTouched().isAbove(threshold);
        const Work length = E == Estimate::CountAlone ? 1 : call.size.length;
        return (length * (Work(2) * call.count + 1)).isAbove(threshold);
    }
};

template <class L, ThreadQueries Queries>
struct MatrixThreading {
    static constexpr auto queries = Queries;

    static bool wantsThreads(const auto& call) {
        return call.elementsTouched().isAtLeast(thresholdByLayout<L>(call.isContiguous()));
    }
};

} // namespace addsub

template <class Op, class L, class FormA, class FormB, class Order = UsualChecks>
using VectorSum =
    ElementWise<Op, L, FormA, FormB, addsub::VectorThreading<L, addsub::Estimate::ElementsTouched>, Order>;

template <class Op, class L, addsub::Estimate E>
using VectorsAndConstant = ElementWise<Op, L, VectorArray, Constant, addsub::VectorThreading<L, E>>;

template <class L, class FormA, class FormB, class Order = UsualChecks>
using MatrixSum = ElementWise<Plus, L, FormA, FormB, addsub::MatrixThreading<L, ThreadQueries::Once>, Order>;

template <class L, class FormA, class FormB, class Order = UsualChecks>
using MatrixDifference = ElementWise<Minus, L, FormA, FormB, addsub::MatrixThreading<L, ThreadQueries::Twice>, Order>;

} // namespace own
