// d = A x + y.
#pragma once

#include "core/matrix_vector.h"
#include "core/rows.h"

namespace own::matvec {

// The orders of summation outside the contiguous case, at square orders 3 to 6.
inline constexpr SumTrees addendLast{"012y", "3012y", "40123y", "501234y"};
// Terms are added from left to right, y being the addend. In floats, with term 0 = 16777216, term
// 1 = 1, term 2 = 0 and y = -16777216, this order gives 1 while addendLast loses the 1 and gives
// 0.
inline constexpr SumTrees addendSecond{"0y12", "3y012", "4y0123", "5y01234"};
// Equals addendLast at order 3 and addendSecond from order 4 on.
inline constexpr SumTrees addendSecondFromFour{"012y", "3y012", "4y0123", "5y01234"};

using AddendEarly = OutputTrees<addendSecond>;
using AddendEarlyInLastRow = OutputTrees<addendLast, addendSecondFromFour>;

// One matrix serves all objects. FormX also shapes dst and count, so there is one result per x,
// while y may be shared or an array.
template <class L, class FormX, class FormY, class StridedTrees>
struct Gaxpy {
    Source<L, Matrix> a;
    MatrixSize size;
    Source<L, FormX> x;
    Size xLength;
    Source<L, FormY> y;
    Size yLength;
    Destination<L, FormX> dst;
    CountOf<FormX> count{};

    static constexpr auto threadQueries = ThreadQueries::Twice;

    Status check() const {
        const SizesMatch match{size.width == xLength && size.height == yLength};
        return UsualChecks::run(a, size, x, xLength, y, yLength, dst, count, match);
    }

    // The work is the number of elements in all vectors.
    bool wantsThreads() const {
        // A shared y counts once. With both lengths 4, an array of y passes 5000 at 417 objects
        // (5004), a shared y at 625 (5004).
        const Work addends = FormY::isArray ? int{count} : 1;
        return ((Work(xLength) + yLength) * count + addends * yLength).isAbove(5000);
    }

    void run(Slice slice) const {
        // The vectors get their lengths from the matrix, which relies on check having matched
        // xLength and yLength to it.
        const Shape shape = size.shape(), output{1, shape.rows};
        withViews([&](auto... views) { multiplyAdd(shape, slice, views...); }, shaped(a, shape),
                  shaped(x, {1, shape.columns}), shaped(y, output), shaped(dst, output));
    }

private:
    using PackedTrees = std::conditional_t<isSingle<typename L::Element>, Interleaved, Pairwise>;
    // Chosen by the form of x, as the matrix is a single one either way.
    static constexpr auto matrices = FormX::isArray ? Matrices::One : Matrices::Many;

    template <class A, class... Vectors>
    ZELM_INLINE static void multiplyAdd(Shape shape, Slice slice, A a, Vectors... vectors) {
        const auto fixedOrder = [&](auto n) {
            if constexpr (hasPackedRows<A>)
                multiplyPacked<n, PackedTrees, matrices>(a, vectors..., slice);
            else
                multiplyStrided<n, StridedTrees, matrices>(a, vectors..., slice);
        };
        // The fallback takes no trees, so StridedTrees and PackedTrees matter only for the fixed
        // orders.
        withOrder(shape, fixedOrder, [&] { multiplyInOrder(a, vectors..., shape, slice); });
    }
};

} // namespace own::matvec
