// CholeskyDecomp: kernels and operation.
#pragma once

#include "core/rows.h"
#include "linalg/cholesky.h"
#include "linalg/lane_groups.h"

namespace own::factor {

// The largest pivot that a kernel refuses.
enum class PivotFloor {
    // Refuses zero and negative pivots.
    Zero,
    EpsilonAtOrder3,         // 2^-23 in either element type; zero at other orders
    EpsilonOutsideOrders3To5 // 2^-52
};

// Both powers of two are exact in a float, so they widen to double unchanged. With
// EpsilonOutsideOrders3To5, orders 2 and 6 give 2^-52 and order 4 gives 0.
ZELM_INLINE float valueOf(PivotFloor floor, Index order) {
    if (floor == PivotFloor::EpsilonAtOrder3 && order == 3)
        return 0x1p-23F;
    if (floor == PivotFloor::EpsilonOutsideOrders3To5 && (order < 3 || order > 5))
        return 0x1p-52F;
    return 0;
}

// Factors straight into dst, so a failure leaves there the complete rows and the failing row up to
// its pivot. Fewer complete rows than the order means that a pivot was refused.
template <Grouping G, class Src, class Dst>
[[gnu::noinline, gnu::flatten]] Status decomposeCholesky(Src src, Dst dst, Index order, ElementOf<Dst> floor) {
    return factorRows<G>(src, dst, order, floor) == order ? StatusOk : StatusNotPositiveDefinite;
}

// How many elements of the lower triangle, counted row by row, are written when the pivot of `row` fails. The _P
// layout writes whole rows only, and except at order 4 the first two together.
constexpr Index writtenBeforeFailure(Index row, Index order, bool isScattered) {
    // Rows count from 0, so 1 + 2 + ... + row elements lie above. A failure in row 2 has 3 above
    // it and 2 left of its pivot: 5 are written, or 3 in the scattered layout.
    const Index inRowsAbove = row * (row + 1) / 2;
    if (!isScattered)
        return inRowsAbove + row;
    // When row 1 fails, row 0 is held back as well, except at order 4, where its one element is
    // written.
    return row == 1 && order != 4 ? 0 : inRowsAbove;
}

// Factors into a local copy and stores afterwards, which lets the layout decide how much of a
// failed factor becomes visible in dst.
template <int N, class Src, class Dst>
[[gnu::noinline, gnu::flatten]] Status decomposeSmallCholesky(Src src, Dst dst, ElementOf<Dst> floor) {
    using T = ElementOf<Dst>;
    Small<T, N, N> l{};
    // Counts down over the triangle row by row. With 5 elements at N = 3 it stores rows 0 and 1
    // and then (2, 0) and (2, 1), but not the refused pivot at (2, 2).
    const auto storeFirst = [&](Index elements) {
        ascend(zero, Fixed<N>(), [&](auto i) {
            ascend(zero, after(i), [&](Index j) {
                if (elements-- > 0)
                    dst.set(i, j, l(i, j));
            });
        });
    };
    const Index rows = factorRows<Grouping::Single>(src, l, Fixed<N>(), floor);
    if (rows < N) [[unlikely]] {
        storeFirst(writtenBeforeFailure(rows, N, std::is_same_v<Dst, ScatteredObject<T>>));
        return StatusNotPositiveDefinite;
    }
    storeFirst(N * (N + 1) / 2);
    return StatusOk;
}

// Factors one matrix per lane, and hands inGroups a second function that takes a single matrix
// with the caller's own floor.
template <int N, class Src, class Dst, class T>
[[gnu::noinline, gnu::flatten]] Status decomposeCholeskyInGroups(Src src, Dst dst, T floor, Slice slice) {
    // A group also declines a subnormal pivot in single precision.
    const Pack<T> groupFloor = isSingle<T> ? std::max<T>(floor, smallestNormal<float>) : floor;
    const auto group = [&](Index first) {
        Small<Pack<T>, N, N> l;
        loadLowerLanes(l, src, first);
        // One refused lane stops the whole group. It returns before the store, so dst is unchanged
        // and, even in place, the sources are intact for the one-by-one function, which finds the
        // exact status and partial output.
        if (factorRows<Grouping::Single>(l, l, Fixed<N>(), groupFloor) < N)
            return false;
        storeLowerLanes(dst, first, l);
        return true;
    };
    return inGroups<T>(slice, group,
                       [&](Index n) { return decomposeSmallCholesky<N>(unpacked(src[n]), unpacked(dst[n]), floor); });
}

// Chooses the kernel: groups of lanes for arrays with packed rows, a local copy for other fixed
// orders, and the running form in dst for the remaining orders.
template <bool IsArray, class Src, class Dst, class T>
ZELM_INLINE Status decomposeCholeskySlice(Src src, Dst dst, Index order, T floor, Slice slice) {
    const auto fixedOrder = [&]<int N>(Fixed<N>) {
        if constexpr (IsArray && hasPackedRows<Src>)
            return decomposeCholeskyInGroups<N>(src, dst, floor, slice);
        else
            return oneByOne(
                slice, [&](Index n) { return decomposeSmallCholesky<N>(unpacked(src[n]), unpacked(dst[n]), floor); });
    };
    return withOrder(order, fixedOrder, [&] {
        // The grouping of the sums changes the rounding, so this choice is visible in the last
        // bits of the results.
        constexpr Grouping sums = Dst::packing == Packing::Rows ? Grouping::Single : Grouping::Paired;
        return oneByOne(slice, [&](Index n) { return decomposeCholesky<sums>(src[n], dst[n], order, floor); });
    });
}

// GeneralFloor holds unless the call is contiguous.
template <class L, class F, Thresholds Threads = Thresholds{},
          PivotFloor GeneralFloor = L::isPerElement ? PivotFloor::EpsilonAtOrder3 : PivotFloor::Zero>
struct CholeskyDecomp {
    Source<L, F> src;
    Destination<L, F> dst;
    Size order;
    CountOf<F> count{};

    static constexpr auto threadQueries = ThreadQueries::Once;

    Status check() const { return UsualChecks::run(src, dst, order, count); }
    // The work is estimated as order * order * count: 100 matrices of order 10 count as 10000.
    bool wantsThreads() const { return (Work(order) * order * count).isAbove(Threads.of(areContiguous(src, dst))); }

    Status run(Slice slice) const {
        const Shape shape{order, order};
        // The floor is settled once from the whole call, so all slices judge pivots alike. With
        // EpsilonAtOrder3, a pivot of 2^-24 at order 3 is refused in a general layout and accepted
        // in a contiguous one.
        const typename L::Element floor = areContiguous(src, dst) ? 0 : valueOf(GeneralFloor, order);
        return withViews(
            [&](auto... views) { return decomposeCholeskySlice<F::isArray>(views..., order, floor, slice); },
            shaped(src, shape), shaped(dst, shape));
    }
};

} // namespace own::factor
