// The operation behind every export that combines two sources element by element.
#pragma once

#include "core/elementwise.h"
#include "core/rows.h"

namespace own {

// Threading has the `queries` for the thread count and says by wantsThreads(call) whether a call is worth a team.
template <class Op, class L, class FormA, class FormB, class Threading, class Order = UsualChecks>
struct ElementWise {
    using Result = ResultForm<FormA::rank, FormA, FormB>;

    Source<L, FormA> a;
    Source<L, FormB> b;
    Destination<L, Result> dst;
    SizeOf<Result> size;
    CountOf<FormA, FormB> count{};

    static constexpr ThreadQueries threadQueries = Threading::queries;

    Status check() const { return Order::run(a, b, dst, size, count); }
    bool wantsThreads() const { return Threading::wantsThreads(*this); }
    bool isContiguous() const { return areContiguous(a, b, dst); }

    // The usual work estimate: how many elements the call reads or writes in memory.
    Work elementsTouched() const { return elementsOf<FormA>() + elementsOf<FormB>() + elementsOf<Result>(); }

    [[gnu::noinline]] void run(Slice slice) const {
        const Shape shape = size.shape();
        const auto kernel = [&](const auto& first, const auto& second, const auto& result) {
            if constexpr (Result::rank == 2)
                mapMatrices(Op(), asRead<FormA>(first), asRead<FormB>(second), result, shape, slice);
            else
                mapVectors(Op(), asRead<FormA>(first), asRead<FormB>(second), result, shape.columns, slice);
        };
        withViews(kernel, shaped(a, shape), shaped(b, shape), shaped(dst, shape));
    }

private:
    template <class F>
    Work elementsOf() const {
        const Shape shape = size.shape();
        const Work objects = F::isArray ? count : 1;
        if constexpr (F::rank == 0)
            return F::isArray ? objects : 0;
        else
            return objects * shape.rows * shape.columns;
    }

    // Settles how often a source is read. In the _P layout a constant of an array is read anew for every element,
    // which shows if it lies in its own destination. A packed single operand is read once for the whole array.
    template <class F, class View>
    ZELM_INLINE static auto asRead(const View& view) {
        if constexpr (L::isPerElement && std::is_same_v<F, ConstantArray>)
            return view.values;
        else if constexpr (Result::isArray && !F::isArray && F::rank > 0 && View::packing != Packing::None)
            return elementwise::Repeated<decltype(view[0])>{view[0]};
        else
            return view;
    }
};

} // namespace own
