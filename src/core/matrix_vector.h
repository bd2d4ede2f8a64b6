// The kernels of d = A x and d = A x + y. Element r of d, an "output", sums the terms A(r, k) * x(k).
//
// At square orders 3 to 6 an object is read whole before any of it is stored, so d may be x. At every size d may
// be y.
#pragma once

#include "core/dot_terms.h"

namespace own::matvec {

// Square orders 3 to 6

// The trees that sum the outputs. The last output may have its own.
template <const SumTrees& Outputs, const SumTrees& LastOutput = Outputs>
struct OutputTrees {
    template <int N, bool IsLast, class Terms>
    ZELM_INLINE static auto sum(const Terms& term) {
        return treeSum<(IsLast ? LastOutput : Outputs)[N]>(term);
    }
};

inline constexpr SumTrees interleaved{"012", "(02)(13)", "(024)(13)", "(024)(135)"};
inline constexpr SumTrees interleavedButFifth{"012", "(02)(13)", "(014)(23)", "(024)(135)"};

using Ascending = OutputTrees<trees::ascending>;
using Pairwise = OutputTrees<trees::pairwise>;
// Even and odd terms apart, except in the first four outputs of order 5.
using Interleaved = OutputTrees<interleavedButFifth, interleaved>;

// Whether all objects share one matrix, which is then read only once.
enum class Matrices { One, Many };

// The sums of a tile's columns, for which row k holds term k of every output, plus y.
template <class Trees, class T, int N, class Y>
ZELM_INLINE Tile<T, 1, N> sumTerms(const Tile<T, N, N>& terms, Y y) {
    using Result = Tile<T, 1, N>;
    Result sums;
    forEachFixed<Result::packsPerRow>([&](auto p) {
        // The trees of the last output differ only at orders that give it a pack to itself.
        constexpr bool isLastOutput = decltype(p)::value * Result::width == N - 1;
        sums.packs[0][p] = Trees::template sum<N, isLastOutput>([&](int k) { return terms.packs[k][p]; });
        if constexpr (isPresent<Y>)
            sums.packs[0][p] += loadTile<1, N>(y).packs[0][p];
    });
    return sums;
}

// x(k) in every lane of pack k. Whole packs of x are loaded once and then spread.
template <int N, class X>
ZELM_INLINE auto factorsOf(X x) {
    using P = Pack<ElementOf<X>>;
    Small<P, 1, N> factors;
    forEachFixed<N>([&](auto k) {
        constexpr int lane = decltype(k)::value % P::width, first = decltype(k)::value - lane;
        if constexpr (first + P::width <= N)
            factors(k) = spread<lane>(loadPack<P::width>(x, 0, first));
        else
            factors(k) = P(x(k));
    });
    return factors;
}

// Column k of the matrix, given as row k of a tile, times x(k).
template <class T, int N, class X>
ZELM_INLINE Tile<T, N, N> scaledColumns(Tile<T, N, N> columns, X x) {
    const auto factors = factorsOf<N>(x);
    ZELM_UNROLL
    for (int k = 0; k < N; ++k) {
        ZELM_UNROLL
        for (auto& pack : columns.packs[k])
            pack *= factors(k);
    }
    return columns;
}

// Where rows are packed, it is cheaper to multiply first and transpose the products.
template <int N, class A, class X>
ZELM_INLINE Tile<ElementOf<A>, N, N> termsOf(A a, X x) {
    if constexpr (A::packing == Packing::Columns) {
        return scaledColumns(loadTile<N, N>(a.transposed()), x);
    } else {
        Tile<ElementOf<A>, N, N> rows;
        ZELM_UNROLL
        for (int r = 0; r < N; ++r)
            dot::products(a.from(r, 0), x).template load<N>(rows.packs[r]);
        return rows.transposed();
    }
}

// The function from n to the terms of object n.
template <int N, Matrices M, class A, class X>
ZELM_INLINE auto termsOfEach(A a, X x) {
    if constexpr (M == Matrices::One)
        return [columns = loadTile<N, N>(a[0].transposed()), x](Index n) { return scaledColumns(columns, x[n]); };
    else
        return [a, x](Index n) { return termsOf<N>(a[n], x[n]); };
}

// Contiguous operands: one output in each lane. y is added last.
template <int N, class Trees, Matrices M, class A, class X, class Y, class D>
[[gnu::flatten]] void multiplyPacked(A a, X x, Y y, D d, Slice slice) {
    const auto terms = termsOfEach<N, M>(a, x);
    for (Index n = slice.first; n < slice.end(); ++n)
        storeTile(d[n], sumTerms<Trees>(terms(n), y[n]));
}

// Any strides: one output at a time. The trees say where y is added, by the letter y.
template <int N, class Trees, class A, class X, class Y, class D>
ZELM_INLINE void multiplyObject(const A& a, X x, Y y, D d) {
    constexpr int addendTerm = SumTree("y").indexAt(0);
    const auto factors = loadSmall<1, N>(x);
    Small<ElementOf<D>, 1, N> sums;
    forEachFixed<N>([&](auto r) {
        sums(r) = Trees::template sum<N, decltype(r)::value == N - 1>([&](int k) {
            if constexpr (isPresent<Y>)
                if (k == addendTerm)
                    return y(r);
            return a(r, k) * factors(k);
        });
    });
    storeSmall(d, sums);
}

template <int N, class Trees, Matrices M, class A, class X, class Y, class D>
[[gnu::flatten]] void multiplyStrided(A a, X x, Y y, D d, Slice slice) {
    if constexpr (M == Matrices::One) {
        const auto matrix = loadSmall<N, N>(a[0]);
        for (Index n = slice.first; n < slice.end(); ++n)
            multiplyObject<N, Trees>(matrix, x[n], y[n], d[n]);
    } else {
        for (Index n = slice.first; n < slice.end(); ++n)
            multiplyObject<N, Trees>(a[n], x[n], y[n], d[n]);
    }
}

// Other sizes

// Neighbouring outputs that are summed side by side, so that their additions overlap.
template <class T, int Packs>
struct OutputBlock : Tile<T, 1, Packs * Pack<T>::width> {
    ZELM_INLINE OutputBlock& operator+=(const OutputBlock& other) {
        ZELM_UNROLL
        for (int p = 0; p < Packs; ++p)
            this->packs[0][p] += other.packs[0][p];
        return *this;
    }
};

// One object of any size, whose outputs are summed straight from memory.
template <class A, class X, class Y, class D>
class ObjectSums {
public:
    ObjectSums(A a, X x, Y y, D d, Shape shape) : a_(a), x_(x), y_(y), d_(d), shape_(shape) {}

    Index outputs() const { return shape_.rows; }

    // Sums and stores outputs r to end - 1.
    template <LaneScheme Scheme>
    [[gnu::noinline, gnu::flatten]] void sum(Index r, Index end, Index peel) const {
        const ObjectSums local = *this; // which no store through d can change
        if constexpr (Scheme.block <= 2) {
            for (; r + 2 * width <= end; r += 2 * width)
                local.template sumBlock<Scheme, 2>(r, peel);
            for (; r + width <= end; r += width)
                local.template sumBlock<Scheme, 1>(r, peel);
        }
        for (; r < end; ++r)
            local.template sumOne<Scheme>(r, peel);
    }

private:
    using T = ElementOf<D>;
    static constexpr int width = Pack<T>::width;

    template <LaneScheme Scheme, int Packs>
    ZELM_INLINE void sumBlock(Index r, Index peel) const {
        const auto columns = a_.from(r, 0).transposed();
        const auto term = [&](Index k) {
            const Pack<T> factor(x_(k));
            OutputBlock<T, Packs> block;
            ZELM_UNROLL
            for (int p = 0; p < Packs; ++p)
                block.packs[0][p] = loadPack<width>(columns, k, p * width) * factor;
            return block;
        };
        auto sums = laneSum<Scheme>(term, shape_.columns, peel);
        if constexpr (isPresent<Y>)
            sums += {loadTile<1, Packs * width>(y_.from(0, r))};
        storeTile(d_.from(0, r), sums);
    }

    template <LaneScheme Scheme>
    ZELM_INLINE void sumOne(Index r, Index peel) const {
        T sum = laneSum<Scheme>(dot::products(a_.from(r, 0), x_), shape_.columns, peel);
        if constexpr (isPresent<Y>)
            sum += y_(r);
        d_.set(r, sum);
    }

    A a_;
    X x_;
    Y y_;
    D d_;
    Shape shape_;
};

// Every output is the plain sum from +0, plus y.
template <class A, class X, class Y, class D>
[[gnu::noinline]] void multiplyInOrder(A a, X x, Y y, D d, Shape shape, Slice slice) {
    for (Index n = slice.first; n < slice.end(); ++n)
        ObjectSums(a[n], x[n], y[n], d[n], shape).template sum<schemes::sequential>(0, shape.rows, 0);
}

} // namespace own::matvec
