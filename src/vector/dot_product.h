// Dot products.
#pragma once

#include "core/rows.h"
#include "vector/reduction.h"

namespace own::reduction {

using trees::ascending;
// In index order, but four terms in pairs.
inline constexpr SumTrees ascendingButFour{"012", "(01)(23)", "01234", "012345"};
// In index order, but three terms with the outer ones first.
inline constexpr SumTrees ascendingButThree{"021", "0123", "01234", "012345"};
// Even and odd terms apart, as two lanes take them.
inline constexpr SumTrees alternate{"012", "(02)(13)", "((02)(13))4", "(0(24))(1(35))"};
// Running sums that start among the last terms.
inline constexpr SumTrees lastTwoFirst{"012", "3012", "34012", "450123"};
inline constexpr SumTrees lastThenMiddle{"120", "3120", "42301", "534012"};
using trees::tailFirst;

// The _P layout has no contiguous case, so its rows name only one set of orders.
template <class L, class FormA, class FormB, class Strided, class Contiguous = Strided>
struct DotProduct {
    using T = typename L::Element;

    Source<L, FormA> a;
    Source<L, FormB> b;
    Dense<T> dst;
    Size length;
    CountOf<FormA> count{};

    static constexpr auto threadQueries = ThreadQueries::Twice;

    Status check() const { return UsualChecks::run(a, b, dst, length, count); }

    // The work is the number of source elements.
    bool wantsThreads() const {
        const Work vectors = Work(count) + (FormB::isArray ? int{count} : 1);
        const bool startsLate = L::isPerElement ? !isSingle<T> : areContiguous(a, b);
        return (vectors * length).isAbove(startsLate ? 40000 : 20000);
    }

    void run(Slice slice) const {
        const Shape shape{1, length};
        withViews(
            [&]<class A, class B>(A first, B second) {
                reduce<Contiguous, Strided>(DotProducts<A, B>{first, second}, dst.pointer, length, slice);
            },
            shaped(a, shape), shaped(b, shape));
    }
};

// Two standard arrays of floats, where groups of aligned triples have an order of their own.
template <class Strided, class Contiguous>
struct DotProductOfFloatArrays : DotProduct<Standard<float>, VectorArray, VectorArray, Strided, Contiguous> {
    void run(Slice slice) const {
        if (this->length == 3 && slice.count >= 5 && areContiguous(this->a, this->b)) {
            const auto first = this->a.packedView({1, 3}), second = this->b.packedView({1, 3});
            if (isAlignedFrom(first, slice.first) && isAlignedFrom(second, slice.first) &&
                isAligned(this->dst.pointer + slice.first, 16))
                return reduceShort<3, ascending, ascendingButThree>(DotProducts<View, View>{first, second},
                                                                    this->dst.pointer, slice);
        }
        DotProductOfFloatArrays::DotProduct::run(slice);
    }

private:
    using View = StridedArray<const float, Packing::Rows>;

    static bool isAlignedFrom(View array, Index n) {
        return isAligned(array[n].origin, 16) && array.objectStep % 16 == 0;
    }
};

} // namespace own::reduction
