// The arguments, checks and thresholds of the symmetric eigenproblems. A row names the variant for the contiguous
// case and, if it is another, the one for all other calls.
#pragma once

#include "core/rows.h"
#include "eigen/symmetric.h"

namespace own::symmetric {

// Room for one matrix, reused for the next. order is widened before the product, since 50000
// squared is 2.5e9, more than a 32-bit int holds.
template <class T>
std::uint64_t matrixBytes(int order) {
    return static_cast<std::uint64_t>(order) * order * sizeof(T);
}

// Eigenvalues alone. The layout of the source decides between the two variants; values are dense
// in either case.
template <class L, class F, const auto& Contiguous, const auto& General = Contiguous, int ContiguousThreshold = 20000>
struct EigenValuesSym {
    using T = typename L::Element;

    Source<L, F> src;
    Dense<T> buffer, values;
    Size order;
    CountOf<F> count{};

    static constexpr auto threadQueries = ThreadQueries::Once;

    Status check() const { return CountAfterSizes::run(src, buffer, values, order, count); }
    std::uint64_t scratchBytes() const { return matrixBytes<T>(order); }

    bool wantsThreads() const {
        // Order 10 counts 110 for each matrix, so 182 matrices are needed to exceed 20000. The
        // template's threshold applies to contiguous sources only.
        return (Work(order) * (Work(order) + 1) * count).isAbove(src.isContiguous() ? ContiguousThreshold : 20000);
    }

    // Each matrix of order 2 or more is copied to scratch and consumed there, so slices running at
    // the same time need separate scratch.
    Status run(Slice slice, T* scratch) const {
        return solveEach(order, src.view({order, order}), scratch, values.pointer, Absent(),
                         src.isContiguous() ? Contiguous : General, slice);
    }
};

// With eigenvectors, source and vectors must both be contiguous to get the Contiguous variant.
template <class L, class F, const auto& Contiguous, const auto& General = Contiguous>
struct EigenValuesVectorsSym {
    using T = typename L::Element;

    Source<L, F> src;
    Dense<T> buffer;
    Destination<L, F> vectors;
    Dense<T> values;
    Size order;
    CountOf<F> count{};

    static constexpr auto threadQueries = ThreadQueries::Once;

    Status check() const { return CountAfterSizes::run(src, buffer, vectors, values, order, count); }
    std::uint64_t scratchBytes() const { return matrixBytes<T>(order); }
    // Order 4 counts 4 * 9 = 36 for each matrix, so 48 matrices exceed 1700.
    bool wantsThreads() const { return (Work(order) * (Work(2) * order + 1) * count).isAbove(1700); }

    Status run(Slice slice, T* scratch) const {
        const Shape shape{order, order};
        return solveEach(order, src.view(shape), scratch, values.pointer, vectors.view(shape),
                         areContiguous(src, vectors) ? Contiguous : General, slice);
    }
};

} // namespace own::symmetric
