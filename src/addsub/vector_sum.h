// Sums and differences of vectors and constants.
#pragma once

#include "core/elementwise.h"
#include "core/rows.h"

namespace own {

struct Plus {
    ZELM_INLINE auto operator()(auto a, auto b) const { return a + b; }
};

struct Minus {
    ZELM_INLINE auto operator()(auto a, auto b) const { return a - b; }
};

// For the shapes that name the minuend first but take it second. Negating a - b would turn +0 into -0.
struct ReversedMinus {
    ZELM_INLINE auto operator()(auto a, auto b) const { return b - a; }
};

template <class Op, class L, class FormA, class FormB, class Order = UsualChecks>
struct VectorSum {
    Source<L, FormA> a;
    Source<L, FormB> b;
    Destination<L, ResultForm<1, FormA, FormB>> dst;
    Size length;
    CountOf<FormA, FormB> count{};

    static constexpr auto threadQueries = ThreadQueries::Twice;

    Status check() const { return Order::run(a, b, dst, length, count); }

    bool wantsThreads() const {
        constexpr int threshold = std::is_same_v<L, PerObject<float>> ? 40000 : 20000;
        return (Work(length) * (Work(2) * count + 1)).isAbove(threshold);
    }

    void run(Slice slice) const {
        const Shape shape{1, length};
        withViews([&](auto... views) { mapVectors(Op(), views..., length, slice); }, shaped(a, shape), shaped(b, shape),
                  shaped(dst, shape));
    }
};

} // namespace own
