// Products of matrices, plain or transposed, with vectors.
#pragma once

#include "core/rows.h"
#include "mul/pair_rules.h"

namespace own::matvec {

inline constexpr SumTrees pairwiseButFifth{"012", "(01)(23)", "(014)(23)", "((01)(23))(45)"};

// Neighbours first, but at order 5 the last term joins the first two.
using NearlyPairwise = OutputTrees<pairwiseButFifth>;

// In place of trees: square orders 3 to 6 follow the pair rule like all other sizes.
struct NoTrees;

// Trees and Paired give the orders of summation in the contiguous case. All other calls sum in index order.
template <class L, class FormA, class FormX, class Trees = Ascending, class Paired = SplitNone>
struct MatrixVectorProduct {
    Source<L, FormA> a;
    MatrixSize stored;
    Source<L, FormX> x;
    Size length;
    Destination<L, ResultForm<1, FormA, FormX>> dst;
    CountOf<FormA, FormX> count{};

    static constexpr auto threadQueries = ThreadQueries::Twice;

    Shape shape() const { return FormA::isTransposed ? stored.shape().transposed() : stored.shape(); }

    Status check() const {
        return UsualChecks::run(a, stored, x, length, dst, count, SizesMatch{shape().columns == length});
    }

    // The work is the number of elements in all operands.
    bool wantsThreads() const {
        const Work matrices = FormA::isArray ? int{count} : 1, vectors = FormX::isArray ? int{count} : 1;
        const Work work = matrices * stored.width * stored.height + vectors * length + Work(count) * shape().rows;
        return work.isAbove(thresholdByLayout<L>(areContiguous(a, x, dst)));
    }

    void run(Slice slice) const {
        const Shape size = shape();
        withViews([&](auto... views) { multiply(views..., size, slice); }, shaped(a, size),
                  shaped(x, {1, size.columns}), shaped(dst, {1, size.rows}));
    }

private:
    static constexpr auto matrices = !FormA::isArray && FormX::isArray ? Matrices::One : Matrices::Many;

    template <class A, class X, class D>
    ZELM_INLINE static void multiply(A a, X x, D d, Shape size, Slice slice) {
        const auto fixedOrder = [&](auto n) {
            if constexpr (D::packing == Packing::None)
                multiplyStrided<n, Ascending, matrices>(a, x, Absent(), d, slice);
            else if constexpr (std::is_same_v<Trees, NoTrees>)
                multiplySquaresInPairs<n, Paired, matrices>(a, x, d, slice);
            else
                multiplyPacked<n, Trees, matrices>(a, x, Absent(), d, slice);
        };
        const auto anySize = [&] {
            if constexpr (D::packing == Packing::None)
                multiplyInOrder(a, x, Absent(), d, size, slice);
            else
                multiplyInPairs<Paired>(a, x, d, size, slice);
        };
        withOrder(size, fixedOrder, anySize);
    }
};

} // namespace own::matvec
