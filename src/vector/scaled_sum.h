// Saxpy and linear combinations. A scale always multiplies, even if it is 0 or 1.
#pragma once

#include "core/elementwise.h"
#include "core/rows.h"

namespace own::scaled {

template <class T>
struct ScaleFirstAndAdd {
    // This is one scale for the whole call, applied to a alone; b is added as it stands.
    T scale;

    ZELM_INLINE auto operator()(auto a, auto b) const { return a * scale + b; }
};

template <class T>
struct ScaleBothAndAdd {
    T firstScale, secondScale;

    ZELM_INLINE auto operator()(auto a, auto b) const { return a * firstScale + b * secondScale; }
};

// The number of elements in all three operands of a call on arrays.
template <class FormA, class FormB>
ZELM_INLINE Work workOf(int length, int count) {
    // Counts dst and every array operand count times and a single vector once. With length 3 and
    // count 100, two arrays give (200 + 100) * 3 = 900 and an array with a vector gives (200 + 1)
    // * 3 = 603.
    return (Work(2) * count + (FormA::isArray && FormB::isArray ? count : 1)) * length;
}

template <class Op, class Call>
ZELM_INLINE void combine(Op op, const Call& call, Slice slice) {
    // A vector is treated as a matrix of one row, so length becomes the number of columns.
    const Shape shape{1, call.length};
    withViews([&](auto... views) { mapVectors(op, views..., shape.columns, slice); }, shaped(call.a, shape),
              shaped(call.b, shape), shaped(call.dst, shape));
}

template <class L, class FormA, class FormB>
struct Saxpy {
    using T = typename L::Element;

    Source<L, FormA> a;
    T scale;
    Source<L, FormB> b;
    Destination<L, ResultForm<1, FormA, FormB>> dst;
    Size length;
    // The initializer lets an aggregate list stop at length.
    CountOf<FormA, FormB> count{};

    static constexpr auto threadQueries = ThreadQueries::Twice;

    Status check() const { return UsualChecks::run(a, b, dst, length, count); }
    // For two arrays of 3-vectors this is 9 * count, so 4445 vectors are the first to pass 40000.
    bool wantsThreads() const { return workOf<FormA, FormB>(length, count).isAbove(40000); }
    void run(Slice slice) const { combine(ScaleFirstAndAdd<T>{scale}, *this, slice); }
};

template <class L, class FormA, class FormB>
struct LComb {
    using T = typename L::Element;

    Source<L, FormA> a;
    T aScale;
    Source<L, FormB> b;
    T bScale;
    // The result and the count take their form from a alone, so the array operand has to come
    // first.
    Destination<L, FormA> dst;
    Size length;
    CountOf<FormA> count{};

    static constexpr auto threadQueries = ThreadQueries::Twice;

    Status check() const { return UsualChecks::run(a, b, dst, length, count); }

    bool wantsThreads() const {
        // The limit depends on the layout and on whether all three operands are contiguous.
        return workOf<FormA, FormB>(length, count).isAbove(flatThreshold<L>(areContiguous(a, b, dst)));
    }

    void run(Slice slice) const { combine(ScaleBothAndAdd<T>{aScale, bScale}, *this, slice); }
};

} // namespace own::scaled
