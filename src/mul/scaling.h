// Multiplication of matrices and vectors by constants.
#pragma once

#include "core/elementwise_call.h"

namespace own {
namespace scaling {

struct Times {
    ZELM_INLINE auto operator()(auto a, auto b) const { return a * b; }
};

template <class L>
struct MatrixThreading {
    static constexpr auto queries = ThreadQueries::Twice;

    static bool wantsThreads(const auto& call) {
        const bool stridedFloatList = std::is_same_v<L, PerObject<float>> && !call.isContiguous();
        return call.elementsTouched().isAbove(L::isPerElement ? 17000 : stridedFloatList ? 15000 : 35000);
    }
};

// With an array of constants, the threshold is that of the contiguous case whatever the strides.
template <class L, class Factor>
struct VectorThreading {
    static constexpr auto queries = ThreadQueries::Twice;

    static bool wantsThreads(const auto& call) {
        return call.elementsTouched().isAbove(thresholdByLayout<L>(Factor::isArray || call.isContiguous()));
    }
};

} // namespace scaling

template <class L, class F>
using ScaledMatrix = ElementWise<scaling::Times, L, F, Constant, scaling::MatrixThreading<L>>;

template <class L, class F, class Factor>
using ScaledVector = ElementWise<scaling::Times, L, F, Factor, scaling::VectorThreading<L, Factor>>;

} // namespace own
