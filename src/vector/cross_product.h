// Cross products. Every path gives the same bits, and reads both vectors before it stores their product.
#pragma once

#include "core/rows.h"
#include "core/tiles.h"

namespace own::cross {

template <class A, class B, class D>
ZELM_INLINE void crossStrided(A first, B second, D d) {
    // Local copies let d overlap an input: without them, storing component 0 could change a(0) or
    // b(0), which the next two lines read.
    const auto a = loadSmall<1, 3>(first), b = loadSmall<1, 3>(second);
    d.set(0, a(1) * b(2) - a(2) * b(1));
    d.set(1, a(2) * b(0) - a(0) * b(2));
    d.set(2, a(0) * b(1) - a(1) * b(0));
}

// The components are named x, y and z, and packs by the components in their lanes.
template <class A, class B, class D>
ZELM_INLINE void crossPacked(A first, B second, D d) {
    if constexpr (isSingle<ElementOf<D>>) {
        const auto a = loadPack<3>(first, 0, 0), b = loadPack<3>(second, 0, 0);
        // The shuffle turns xyz into yzx, so lane 0 holds ax * by - ay * bx, which is z. For (1,
        // 2, 3) and (4, 5, 6) the lanes are (-3, -3, 6), and the last shuffle puts them in order
        // as (-3, 6, -3).
        const auto zxy = a * shuffle<1, 2, 0, 3>(b) - shuffle<1, 2, 0, 3>(a) * b;
        storePack<3>(d, 0, 0, shuffle<1, 2, 0, 3>(zxy));
    } else {
        const auto yz = [](auto v) { return loadPack<2>(v, 0, 1); };
        const auto zx = [](auto v) { return Pack<double>::gather([&](int lane) { return v(lane == 0 ? 2 : 0); }); };
        // Computed before the pack is stored, since z needs the x and y of both inputs, which that
        // store overwrites if d overlaps one.
        const double z = first(0) * second(1) - first(1) * second(0);
        storePack<2>(d, 0, 0, yz(first) * zx(second) - zx(first) * yz(second));
        d.set(2, z);
    }
}

template <class A, class B, class D>
[[gnu::flatten]] void crossAll(A a, B b, D d, Slice slice) {
    const Index end = slice.end();
#pragma GCC unroll 2
    for (Index n = slice.first; n < end; ++n)
        if constexpr (hasPackedRows<D>)
            crossPacked(a[n], b[n], d[n]);
        else
            crossStrided(a[n], b[n], d[n]);
}

// One call on vectors of three. Each product depends on its own index alone, so run can take the
// objects slice by slice.
template <class L, class FormA, class FormB, class Order = UsualChecks>
struct CrossProduct {
    Source<L, FormA> a;
    Source<L, FormB> b;
    Destination<L, ResultForm<1, FormA, FormB>> dst;
    CountOf<FormA, FormB> count{};

    static constexpr auto threadQueries = ThreadQueries::Twice;

    Status check() const { return Order::run(a, b, dst, count); }

    // The work is the number of vectors in all arrays.
    bool wantsThreads() const {
        // The two tests differ at the boundary. If the threshold were 3000, two arrays would want
        // threads from 1001 products (3003), one array from 1500 (exactly 3000).
        constexpr int threshold = flatThreshold<L>();
        if constexpr (FormA::isArray && FormB::isArray)
            return (Work(3) * count).isAbove(threshold);
        else
            return (Work(2) * count).isAtLeast(threshold);
    }

    void run(Slice slice) const {
        constexpr Shape triple{1, 3};
        withViews([&](auto... views) { crossAll(views..., slice); }, shaped(a, triple), shaped(b, triple),
                  shaped(dst, triple));
    }
};

} // namespace own::cross
