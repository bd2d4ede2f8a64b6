// QRBackSubst: kernels and operation.
#pragma once

#include "core/rows.h"
#include "linalg/householder.h"
#include "linalg/lane_groups.h"
#include "linalg/qr_checks.h"

namespace own::factor {

// Solves least-squares systems from matrices already in the compact QR form. QRBackSubst::run
// opens views and solveSlice chooses a kernel by order and layout: fixed orders go through
// SmallQR, in lanes or singly, and other shapes through solveQR with a scratch buffer. Each path
// gets the reflector scales from the columns of the compact form, then calls solveLeastSquares.
// The kernels have no failure to report, so errors come from check() alone.
inline constexpr SolverSums singleSums{Grouping::Single, Grouping::Single};
inline constexpr SolverSums pairedSums{Grouping::Paired, Grouping::Paired};
inline constexpr SolverSums pairedSubstitution{Grouping::Single, Grouping::Paired};

// A square matrix in compact form, or one in each lane, ready to solve without a scratch buffer.
template <class V, int N>
class SmallQR {
public:
    // load() returns the compact form.
    template <class Load>
    ZELM_INLINE explicit SmallQR(Load load) : qr_(load()) {
        // The last column of a square matrix has nothing below its diagonal and needs no
        // reflector, hence N - 1 scales: order 4 fills scales_(0) to scales_(2).
        ascend(zero, Fixed<N - 1>(),
               [&](auto j) { scales_(j) = reflectorScale<Grouping::Single>(columnOf(qr_, j), j, Fixed<N>()); });
    }

    // Takes b by value because the solver works in it. The factors stay constant, so one object
    // can serve many right-hand sides.
    ZELM_INLINE Small<V, 1, N> solve(Small<V, 1, N> b) const {
        Small<V, 1, N> x;
        solveLeastSquares<singleSums>(qr_, scales_, b, x, Fixed<N>(), Fixed<N>());
        return x;
    }

private:
    Small<V, N, N> qr_;
    Small<V, 1, N - 1> scales_;
};

template <int N, class QR, class B, class X>
[[gnu::noinline, gnu::flatten]] void solveSmallQR(QR qr, B b, X x) {
    // Matrix and right-hand side are both loaded before storeSmall writes, so x may share its
    // memory with b.
    const SmallQR<ElementOf<X>, N> factors([&] { return loadSmall<N, N>(qr); });
    storeSmall(x, factors.solve(loadSmall<1, N>(b)));
}

template <int N, bool SharedMatrix, class QR, class B, class X>
[[gnu::noinline, gnu::flatten]] void solveQRInGroups(QR qr, B b, X x, Slice slice) {
    using T = ElementOf<X>;
    const auto factorsAt = [&](Index first) { return SmallQR<Pack<T>, N>([&] { return loadLanes<N, N>(qr, first); }); };
    const auto solveGroup = [&](const SmallQR<Pack<T>, N>& factors, Index first) {
        storeLanes(x, first, factors.solve(loadLanes<1, N>(b, first)));
        // There is no pivot test here, so a group always counts as done, unlike in
        // decomposeQRInGroups.
        return true;
    };
    // Handles matrices outside a full group. It loads the matrix and computes its scales anew on
    // each call, even when the matrix is shared.
    const auto solveOne = [&](Index n) { solveSmallQR<N>(unpacked(qr[n]), unpacked(b[n]), unpacked(x[n])); };
    if constexpr (SharedMatrix) {
        // A shared matrix is loaded and its scales are computed once, before the loop, and each
        // group reuses them. In the other branch every group has matrices of its own, so the
        // factors are built inside the loop.
        const auto factors = factorsAt(0);
        inGroups<T>(
            slice, [&](Index first) { return solveGroup(factors, first); }, solveOne);
    } else {
        inGroups<T>(
            slice, [&](Index first) { return solveGroup(factorsAt(first), first); }, solveOne);
    }
}

// Leaves Q'b in the buffer.
template <SolverSums Sums, class QR, class B, class X, class T>
[[gnu::noinline, gnu::flatten]] void solveQR(QR qr, B b, X x, T* buffer, Shape shape) {
    auto y = denseObject(buffer, shape.rows);
    // The reflections are applied to this copy, which keeps the caller's b intact. It needs
    // shape.rows elements, while x receives only shape.columns.
    for (Index i = 0; i < shape.rows; ++i)
        y.set(i, b(i));
    // Computed from column j whenever the solver asks for it, where SmallQR keeps a table, so this
    // path needs no storage beyond y.
    const auto scale = [&](Index j) { return reflectorScale<Sums.reflections>(columnOf(qr, j), j, shape.rows); };
    solveLeastSquares<Sums>(qr, scale, y, x, shape.columns, shape.rows);
}

// Sums is the grouping outside square orders 3 to 6, except in calls with gaps between elements, which pair all sums.
template <class L, class MatrixForm, class VectorForm, SolverSums Sums = pairedSubstitution>
struct QRBackSubst {
    using T = typename L::Element;

    Source<L, MatrixForm> qr;
    Dense<T> buffer;
    Source<L, VectorForm> b;
    Destination<L, VectorForm> x;
    MatrixSize size;
    CountOf<VectorForm> count{};

    static constexpr auto threadQueries = ThreadQueries::Once;

    Status check() const { return checkQR(size, qr, buffer, b, x, count); }

    bool wantsThreads() const {
        // A single matrix counts once, however many vectors it serves. With order 4 and 200
        // vectors, an array of matrices gives 3200 + 1600 = 4800, above the standard 2800, but one
        // matrix gives 16 + 1600 = 1616.
        const Work matrices = Work(size.width) * size.height * (MatrixForm::isArray ? count.value : 1);
        return (matrices + (Work(size.width) + size.height) * count).isAbove(qrThreshold<L>);
    }

    std::uint64_t scratchBytes() const { return std::uint64_t{sizeof(T)} * size.height; }

    void run(Slice slice, T* scratch) const {
        withViews([&](auto... views) { solveSlice(views..., scratch, size.shape(), slice); }, shaped(qr, size.shape()),
                  shaped(b, {1, size.height}), shaped(x, {1, size.width}));
    }

    template <class QR, class B, class X>
    ZELM_INLINE static void solveSlice(QR qr, B b, X x, T* scratch, Shape shape, Slice slice) {
        const auto fixedOrder = [&]<int N>(Fixed<N>) {
            // Lanes need an array of vectors, and matrices that are either shared or stored with
            // packed rows. Other combinations, including one matrix with one vector, still use the
            // fixed-order kernel, one system at a time.
            if constexpr (VectorForm::isArray && (!MatrixForm::isArray || hasPackedRows<QR>))
                solveQRInGroups<N, !MatrixForm::isArray>(qr, b, x, slice);
            else
                oneByOne(slice, [&](Index n) { solveSmallQR<N>(unpacked(qr[n]), unpacked(b[n]), unpacked(x[n])); });
        };
        withOrder(shape, fixedOrder, [&] {
            // Sums matters only in this branch, since SmallQR uses singleSums for every fixed
            // order.
            constexpr SolverSums sums = hasElementGaps<X> ? pairedSums : Sums;
            for (Index n = slice.first; n < slice.end(); ++n)
                solveQR<sums>(unpacked(qr[n]), unpacked(b[n]), unpacked(x[n]), scratch, shape);
        });
    }
};

} // namespace own::factor
