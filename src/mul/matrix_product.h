// Products of matrices, plain or transposed, single or in arrays: the checks, and which sums a call gets.
#pragma once

#include "core/rows.h"
#include "mul/blocked_product.h"
#include "mul/fixed_product.h"

namespace own {
namespace product {

// The largest order at which an export takes the fixed-order path. Callers see the difference, in the sign of a zero
// and in the rows that the blocked path sums even/odd. The _P layout counts as strided.
struct FixedOrders {
    int contiguous = largestFixedOrder, strided = largestFixedOrder;
};

inline constexpr FixedOrders allOrders{};
inline constexpr FixedOrders contiguousUpTo5{.contiguous = 5};
inline constexpr FixedOrders stridedUpTo5{.strided = 5};
inline constexpr FixedOrders stridedUpTo3{.strided = 3};
inline constexpr FixedOrders stridedOnly{.contiguous = 0};

// How many of the rows left over by whole blocks a contiguous call sums even/odd: all if they are few, else none.
template <class FormA, class FormB>
constexpr Index evenOddRowsOf(Index rows) {
    constexpr Index few = FormA::isTransposed == FormB::isTransposed ? 2 : FormA::isTransposed ? 1 : 0;
    const Index leftOver = rows % blockRows;
    return leftOver <= few ? leftOver : 0;
}

} // namespace product

template <class L, class FormA, class FormB, product::FixedOrders Limits = product::allOrders>
struct MatrixProduct {
    Source<L, FormA> a;
    MatrixSize storedA;
    Source<L, FormB> b;
    MatrixSize storedB;
    Destination<L, ResultForm<2, FormA, FormB>> dst;
    CountOf<FormA, FormB> count{};

    static constexpr auto threadQueries = ThreadQueries::Twice;

    Shape shapeA() const { return FormA::isTransposed ? storedA.shape().transposed() : storedA.shape(); }
    Shape shapeB() const { return FormB::isTransposed ? storedB.shape().transposed() : storedB.shape(); }
    Shape shapeDst() const { return {shapeA().rows, shapeB().columns}; }

    Status check() const {
        return UsualChecks::run(a, storedA, b, storedB, dst, count, SizesMatch{shapeA().columns == shapeB().rows});
    }

    // The work is the number of elements in all operands.
    bool wantsThreads() const {
        const auto elements = [&](Shape shape, bool isArray) {
            return Work(shape.rows) * shape.columns * (isArray ? count : 1);
        };
        const Work work =
            elements(shapeA(), FormA::isArray) + elements(shapeB(), FormB::isArray) + elements(shapeDst(), true);
        return work.isAbove(thresholdByLayout<L>(areContiguous(a, b, dst)));
    }

    // The order of the fixed-order path to take, or 0 for the blocked path.
    Index fixedOrder() const {
        const Index order = shapeA().rows;
        const bool isSquare = shapeA().columns == order && shapeB().columns == order;
        const int limit = areContiguous(a, b, dst) ? Limits.contiguous : Limits.strided;
        return isSquare && isFixedOrder(order) && order <= limit ? order : 0;
    }

    // Whether one matrix is a factor of all the products of an array.
    static constexpr bool sharesA = !FormA::isArray && FormB::isArray;
    static constexpr bool sharesB = FormA::isArray && !FormB::isArray;

    // The call with its path chosen and, at a fixed order, its shared factor read: any slice may overwrite that.
    class Plan {
    public:
        ZELM_INLINE explicit Plan(const MatrixProduct& call) : call_(call), order_(call.fixedOrder()) {
            if constexpr (sharesA)
                takeSnapshot(call.a.view(call.shapeA())[0]);
            if constexpr (sharesB)
                takeSnapshot(call.b.view(call.shapeB())[0]);
        }

        void run(Slice slice) const {
            withViews([&](auto... views) { multiply(views..., slice); }, shaped(call_.a, call_.shapeA()),
                      shaped(call_.b, call_.shapeB()), shaped(call_.dst, call_.shapeDst()));
        }

    private:
        template <class Object>
        ZELM_INLINE void takeSnapshot(Object factor) {
            for (Index row = 0; row < order_; ++row)
                for (Index column = 0; column < order_; ++column)
                    shared_(row, column) = factor(row, column);
        }

        template <class A, class B, class D>
        ZELM_INLINE void multiply(A left, B right, D result, Slice slice) const {
            const auto fixed = [&](auto order) {
                if constexpr (sharesA)
                    product::multiplyFixed<order>(&shared_, right, result, slice);
                else if constexpr (sharesB)
                    product::multiplyFixed<order>(left, &shared_, result, slice);
                else
                    product::multiplyFixed<order>(left, right, result, slice);
            };
            const auto blocked = [&] {
                const product::Sizes sizes{call_.shapeA().rows, call_.shapeA().columns, call_.shapeB().columns};
                const bool isContiguous = hasPackedRows<D>;
                const Index evenOddRows = isContiguous ? product::evenOddRowsOf<FormA, FormB>(sizes.rows) : 0;
                product::multiplyBlocked(left, right, result, sizes, evenOddRows, slice);
            };
            withOrder(order_, fixed, blocked);
        }

        const MatrixProduct& call_;
        Index order_;
        product::Snapshot<typename L::Element> shared_;
    };

    Plan prepare() const { return Plan(*this); }
    void run(Slice slice) const { prepare().run(slice); }
};

} // namespace own
