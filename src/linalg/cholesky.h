// Cholesky factors of one matrix, or of one in each lane, and substitution with them.
//
// The factor form holds L below the diagonal and the reciprocals of L's diagonal on it. Nothing here touches an
// element above the diagonal, not even its address.
#pragma once

#include "core/sums.h"
#include "core/tiles.h"
#include "linalg/running_sums.h"

namespace own::factor {

// 1 / sqrt(d) for d > 0; in single precision the processor's estimate after one Newton step. The lanes of a pack of
// floats must not be subnormal.
template <class V>
ZELM_INLINE V reciprocalRoot(V d) {
    if constexpr (isSingle<ScalarOf<V>>) {
        if constexpr (isSingle<V>)
            if (d < smallestNormal<float>) [[unlikely]] // which the estimate takes for zero
                return 1.0F / squareRoot(d);
        const V r = reciprocalRootEstimate(d);
        return r * (d * r * r - 3.0F) * -0.5F;
    } else {
        return 1.0 / squareRoot(d);
    }
}

// Writes the factor of a to l, which may be a, row by row. Stops at a pivot that is at most `floor`, with the rest of
// its row written, and returns the number of complete rows.
template <Grouping G, class Matrix, class Factor>
ZELM_INLINE Index factorRows(const Matrix& a, Factor& l, auto order, ElementOf<Factor> floor) {
    return stepsTaken(order, [&](auto i) {
        const auto reduced = [&](auto j) {
            return subtractTerms<G>(a(i, j), zero, j, [&](Index k) { return l(i, k) * l(j, k); });
        };
        ascend(zero, i, [&](auto j) { l.set(i, j, reduced(j) * l(j, j)); });
        const auto pivot = reduced(i);
        if (any(pivot <= floor))
            return false;
        l.set(i, i, reciprocalRoot(pivot));
        return true;
    });
}

// Solves L y = b. y may be b.
template <Grouping G, class Factor, class B, class Y>
ZELM_INLINE void substituteForward(const Factor& l, const B& b, Y& y, auto order) {
    ascend(zero, order, [&](auto i) {
        y.set(i, subtractTerms<G>(b(i), zero, i, [&](Index k) { return l(i, k) * y(k); }) * l(i, i));
    });
}

// The same for packed floats. From the first element of y at a multiple of 16 bytes, whole blocks of eight terms go
// to eight partial sums.
template <class Factor, class B, class Y>
ZELM_INLINE void substituteForwardInBlocks(Factor l, B b, Y y, Index order) {
    const Index peel = peelToAlign<float>(y.address(0, 0), order);
    for (Index i = 0; i < order; ++i) {
        const auto term = [&](Index k) { return l(i, k) * y(k); };
        const auto fourTerms = [&](Index k) { return loadPack<4>(l, i, k) * loadPack<4>(y, 0, k); };
        float sum = b(i);
        Index k = 0;
        if (i - peel >= 8) {
            sum = subtractTerms<Grouping::Single>(sum, zero, peel, term);
            Pack<float> low = Pack<float>::load<1>(&sum), high = 0.0F;
            for (k = peel; i - k >= 8; k += 8) {
                low -= fourTerms(k);
                high -= fourTerms(k + 4);
            }
            const Pack<float> lanes = low + high;
            sum = treeSum<"(02)(13)">([&](int lane) { return lanes[lane]; });
        }
        y.set(i, subtractTerms<Grouping::Single>(sum, k, i, term) * l(i, i));
    }
}

// Solves L' x = y in place, with paired sums that take the last unknown first.
template <class Factor, class X>
ZELM_INLINE void substituteBackward(Factor l, X x, Index order) {
    const Index last = order - 1;
    descend(order, [&](Index i) {
        const auto term = [&](Index k) { return l(last - k, i) * x(last - k); };
        x.set(i, subtractTerms<Grouping::Paired>(x(i), zero, last - i, term) * l(i, i));
    });
}

// The order in which the backward sums of orders 3 to 6 take those unknowns that they have.
struct UnknownOrder {
    int unknowns[5];
};
inline constexpr UnknownOrder lastUnknownFirst{{5, 4, 3, 2, 1}};
inline constexpr UnknownOrder mixedUnknowns{{5, 2, 1, 3, 4}};

// Solves L L' x = b with one running value for each sum.
template <UnknownOrder Backward, class Factor, class V, int N>
ZELM_INLINE Small<V, 1, N> substituteSmall(const Factor& l, Small<V, 1, N> x) {
    substituteForward<Grouping::Single>(l, x, x, Fixed<N>());
    descend(Fixed<N>(), [&](Index i) {
        ascend(zero, Fixed<5>(), [&](Index place) {
            if (const int k = Backward.unknowns[place]; i < k && k < N)
                x(i) -= l(k, i) * x(k);
        });
        x(i) *= l(i, i);
    });
    return x;
}

// Lower triangles, one in each lane

// One row of each matrix of an array, as an array of vectors.
template <class Array>
struct RowArray {
    using Element = ElementOf<Array>;
    static constexpr Packing packing = Array::packing;

    Array matrices;
    Index row;

    ZELM_INLINE auto operator[](Index n) const { return matrices[n].from(row, 0); }
};

template <class T, int N, class Array>
ZELM_INLINE void loadLowerLanes(Small<Pack<T>, N, N>& lower, Array array, Index first) {
    forEachFixed<N>([&]<int I>(Fixed<I>) {
        const auto row = loadLanes<1, I + 1>(RowArray<Array>{array, I}, first);
        ascend(zero, Fixed<I + 1>(), [&](Index j) { lower(I, j) = row(j); });
    });
}

template <class T, int N, class Array>
ZELM_INLINE void storeLowerLanes(Array array, Index first, const Small<Pack<T>, N, N>& lower) {
    forEachFixed<N>([&]<int I>(Fixed<I>) {
        Small<Pack<T>, 1, I + 1> row;
        ascend(zero, Fixed<I + 1>(), [&](Index j) { row(j) = lower(I, j); });
        storeLanes(RowArray<Array>{array, I}, first, row);
    });
}

// The work above which a call uses threads.
struct Thresholds {
    int contiguous = 0, general = contiguous;

    int of(bool isContiguous) const { return isContiguous ? contiguous : general; }
};

} // namespace own::factor
