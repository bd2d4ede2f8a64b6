// CholeskyBackSubst: kernels and operation.
#pragma once

#include "core/rows.h"
#include "linalg/cholesky.h"
#include "linalg/lane_groups.h"

namespace own::factor {

// Where an export departs from the usual sums: single ones at orders 3 to 6, paired ones at all others.
struct SubstitutionSums {
    // Applies to the fixed-order kernels when x has packed rows; other layouts take the last
    // unknown first.
    UnknownOrder contiguousBackward = lastUnknownFirst;
    bool contiguousForwardInBlocks = false;
    bool pairedAtOrder6 = false;
};
inline constexpr SubstitutionSums usualSums{};
inline constexpr SubstitutionSums forwardBlocks{.contiguousForwardInBlocks = true};
// At order 4 the sum for unknown 0 skips the places that order lacks and takes unknowns 2, 1, 3
// instead of 3, 2, 1.
inline constexpr SubstitutionSums forwardBlocksMixedBackward{mixedUnknowns, true};
inline constexpr SubstitutionSums pairedFromOrder6{.pairedAtOrder6 = true};

using CountLastChecks = Checks<Check::Pointers, Check::Strides, Check::Offsets, Check::Sizes, Check::Count>;

// The right side is loaded whole and solved in a local, so x may be b.
template <int N, UnknownOrder Backward, class Factor, class B, class X>
[[gnu::noinline, gnu::flatten]] void solveSmallCholesky(Factor l, B b, X x) {
    storeSmall(x, substituteSmall<Backward>(l, loadSmall<1, N>(b)));
}

// Solves one system per lane. A shared factor is loaded once, ahead of the groups; otherwise each
// group loads its own.
template <int N, UnknownOrder Backward, bool SharedFactor, class Factor, class B, class X>
[[gnu::noinline, gnu::flatten]] void solveCholeskyInGroups(Factor l, B b, X x, Slice slice) {
    using T = ElementOf<X>;
    Small<Pack<T>, N, N> lanes;
    if constexpr (SharedFactor)
        loadLowerLanes(lanes, l, 0);
    const auto group = [&](Index first) {
        if constexpr (!SharedFactor)
            loadLowerLanes(lanes, l, first);
        // No group is ever declined: the factor already holds reciprocals on its diagonal, so
        // there is no pivot to test.
        storeLanes(x, first, substituteSmall<Backward>(lanes, loadLanes<1, N>(b, first)));
        return true;
    };
    inGroups<T>(slice, group,
                [&](Index n) { solveSmallCholesky<N, Backward>(unpacked(l[n]), unpacked(b[n]), unpacked(x[n])); });
}

// The forward pass leaves y in x, and the backward pass then turns it into the solution in place,
// so their order is fixed.
template <bool ForwardInBlocks, class Factor, class B, class X>
[[gnu::noinline, gnu::flatten]] void solveCholesky(Factor l, B b, X x, Index order) {
    if constexpr (ForwardInBlocks)
        substituteForwardInBlocks(l, b, x, order);
    else
        substituteForward<Grouping::Paired>(l, b, x, order);
    substituteBackward(l, x, order);
}

// The forms of the factor and of the vectors are separate parameters, so one factor can serve an
// array of right sides. Order is the list of checks to run, not the matrix order, which is the
// field of that name in lower case.
template <class L, class MatrixForm, class VectorForm, Thresholds Threads = Thresholds{},
          SubstitutionSums Sums = usualSums, class Order = UsualChecks>
struct CholeskyBackSubst {
    Source<L, MatrixForm> factor;
    Source<L, VectorForm> b;
    Destination<L, VectorForm> x;
    Size order;
    CountOf<VectorForm> count{};

    static constexpr auto threadQueries = ThreadQueries::Once;

    Status check() const { return Order::run(factor, b, x, order, count); }

    bool wantsThreads() const {
        // Times the order below, this is order * order for each factor plus 2 * order for each
        // vector. At order 10 with 100 vectors, one shared factor gives (10 + 200) * 10 = 2100,
        // and 100 factors give (1000 + 200) * 10 = 12000.
        const Work rows = Work(order) * (MatrixForm::isArray ? count.value : 1) + Work(2) * count;
        return (rows * order).isAbove(Threads.of(areContiguous(factor, b, x)));
    }

    // Returns no status, since substitution has nothing to refuse; errors come from check.
    void run(Slice slice) const {
        withViews([&](auto... views) { solveSlice(views..., order, slice); }, shaped(factor, {order, order}),
                  shaped(b, {1, order}), shaped(x, {1, order}));
    }

    template <class Factor, class B, class X>
    ZELM_INLINE static void solveSlice(Factor l, B b, X x, Index order, Slice slice) {
        // Known at compile time from the layout of x alone, unlike the areContiguous test above,
        // which looks at the operands of the call.
        constexpr bool contiguous = X::packing == Packing::Rows;
        const auto anyOrder = [&] {
            for (Index n = slice.first; n < slice.end(); ++n)
                solveCholesky<(contiguous && Sums.contiguousForwardInBlocks)>(l[n], b[n], x[n], order);
        };
        const auto fixedOrder = [&]<int N>(Fixed<N>) {
            constexpr UnknownOrder backward = contiguous ? Sums.contiguousBackward : lastUnknownFirst;
            // Tested first, so that it overrides the fixed-order kernels, whose sums are single.
            // The general kernel supplies the paired ones.
            if constexpr (N == 6 && Sums.pairedAtOrder6)
                anyOrder();
            else if constexpr (VectorForm::isArray && (!MatrixForm::isArray || hasPackedRows<Factor>))
                solveCholeskyInGroups<N, backward, !MatrixForm::isArray>(l, b, x, slice);
            else
                oneByOne(slice, [&](Index n) { solveSmallCholesky<N, backward>(l[n], b[n], x[n]); });
        };
        withOrder(order, fixedOrder, anyOrder);
    }
};

} // namespace own::factor
