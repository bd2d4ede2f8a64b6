// The sum of the squares of one matrix, in each of the orders that FrobNorm uses.
#pragma once

#include "core/sums.h"
#include "core/tiles.h"

namespace own::frobenius {

template <class V>
ZELM_INLINE V square(V x) {
    return x * x;
}

// Short sums

// Term k is the square of the k-th element in row-major order.
template <SumTree Tree, int Columns, class Object>
ZELM_INLINE auto sumByElements(const Object& a) {
    return treeSum<Tree>([&](int k) ZELM_INLINED { return square(a(k / Columns, k % Columns)); });
}

// The sums of squares down N columns from `column` on, one in each lane.
template <SumTree Rows, int N, class Object>
ZELM_INLINE auto columnSums(Object a, int column = 0) {
    return treeSum<Rows>([&](int r) ZELM_INLINED { return square(loadPack<N>(a, r, column)); });
}

// Sums down the columns, then across them.
template <SumTree Rows, SumTree Columns, int N, class Object>
ZELM_INLINE auto sumByColumns(Object a) {
    using Sums = Tile<ElementOf<Object>, 1, N>;
    Sums sums;
    forEachFixed<Sums::packsPerRow>([&](auto p) ZELM_INLINED {
        sums.packs[0][p] = columnSums<Rows, std::min(Sums::width, N - p * Sums::width)>(a, p * Sums::width);
    });
    return treeSum<Columns>([&](int c) ZELM_INLINED { return sums(0, c); });
}

// Long sums

// The squares of evenly spaced elements: of one row, or of all where the rows lie back to back.
template <class Object>
struct Run {
    using T = ElementOf<Object>;

    Object start;
    Index length;

    ZELM_INLINE T operator()(Index k) const { return square(start(k)); }
    ZELM_INLINE Pack<T> pack(Index k) const { return square(loadPack<Pack<T>::width>(start, 0, k)); }
    ZELM_INLINE auto* address() const { return start.address(0, 0); }
};

// The shape whose rows are the longest runs of a matrix.
template <class Object>
ZELM_INLINE Shape runsOf(Object a, Shape shape) {
    return rowsAreBackToBack(a, shape.columns) ? Shape{1, shape.elements()} : shape;
}

template <class Object>
ZELM_INLINE Run<Object> rowOf(Object a, Shape shape, Index row) {
    return {a.from(row, 0), shape.columns};
}

// Row after row, sum = next(sum, row).
template <class Object, class Next>
ZELM_INLINE auto sumByRows(Object a, Shape shape, Next next) {
    ElementOf<Object> sum = 0;
    for (Index r = 0; r < shape.rows; ++r)
        sum = next(sum, rowOf(a, shape, r));
    return sum;
}

inline constexpr auto noPeel = [](const auto&) { return Index(0); };

// Lanes that are folded at the end of every row.
template <LaneScheme Scheme, class Object, class Peel = decltype(noPeel)>
ZELM_INLINE auto sumFoldingRows(Object a, Shape shape, Peel peel = {}) {
    return sumByRows(a, shape,
                     [&](auto sum, auto row) ZELM_INLINED { return laneSum<Scheme>(row, row.length, peel(row), sum); });
}

// The terms of a run with the middle two of every four exchanged.
template <class Terms>
struct Interleaved {
    Terms terms;

    ZELM_INLINE float operator()(Index k) const { return pack(k - k % 4)[k % 4]; }
    ZELM_INLINE Pack<float> pack(Index k) const { return shuffle<0, 2, 1, 3>(terms.pack(k)); }
};

// One pack of lanes for the whole matrix, fed blocks of two packs. What precedes and follows the blocks of a row
// goes to the first lane.
template <bool Interleave, class Object, class Peel>
ZELM_INLINE auto sumInOnePack(Object a, Shape shape, Peel peel) {
    constexpr int width = Pack<ElementOf<Object>>::width;
    PartialSums<ElementOf<Object>, width> sums;
    for (Index r = 0; r < shape.rows; ++r) {
        const auto row = rowOf(a, shape, r);
        const Index head = std::min(peel(row), row.length), tail = row.length - (row.length - head) % (2 * width);
        sums.first() = addInOrder(sums.first(), row, 0, head);
        if constexpr (Interleave)
            sums.addRounds(Interleaved<Run<Object>>{row}, head, tail);
        else
            sums.addRounds(row, head, tail);
        sums.first() = addInOrder(sums.first(), row, tail, row.length);
    }
    return sums.folded();
}

// That for a contiguous matrix, with the blocks on multiples of 16 bytes. Floats are peeled only in a single run.
template <class Object>
ZELM_INLINE auto sumAlignedBlocks(Object a, Shape shape) {
    const bool oneRun = rowsAreBackToBack(a, shape.columns);
    return sumInOnePack<false>(a, runsOf(a, shape), [&](auto run) ZELM_INLINED -> Index {
        const auto address = reinterpret_cast<std::uintptr_t>(run.address());
        if constexpr (isSingle<ElementOf<Object>>)
            return oneRun ? -(address / 4) % 4 : 0;
        else
            return address % 16 != 0;
    });
}

// Two lanes of the sums of neighbours, for a table of element pointers.
template <class Object>
ZELM_INLINE auto sumOfPairs(Object a, Index elements) {
    const Run<Object> q{a, elements};
    const Index pairs = elements / 4 * 2;
    const auto sum = laneSum<schemes::evenOdd>([&](Index k) ZELM_INLINED { return q(2 * k) + q(2 * k + 1); }, pairs);
    return addInOrder(sum, q, 2 * pairs, elements);
}

// Rows of N elements that lie back to back, each with its last element first.
template <int N, class Object>
ZELM_INLINE auto sumLastColumnFirst(Object a, Shape shape) {
    return sumByRows(a, shape,
                     [](auto sum, auto row) ZELM_INLINED { return addInOrder(sum + row(N - 1), row, 0, N - 1); });
}

// Whether the array forms add a matrix without lanes, and that sum.
constexpr bool isNarrow(Shape shape) { return isFixedOrder(shape.columns) && (shape.columns > 3 || shape.rows == 3); }

template <class Object>
ZELM_INLINE auto sumNarrow(Object a, Shape shape) {
    if (shape.columns == 3)
        return sumByElements<"012345678", 3>(a);
    if (!rowsAreBackToBack(a, shape.columns))
        return sumFoldingRows<schemes::sequential>(a, shape);
    if (shape.columns == 4)
        return sumByRows(a, shape, [](auto sum, auto row) ZELM_INLINED { return sum + treeSum<"0123">(row); });
    return shape.columns == 5 ? sumLastColumnFirst<5>(a, shape) : sumLastColumnFirst<6>(a, shape);
}

// Rows of three elements, the even ones in one sum and the odd ones in another.
template <class Object>
ZELM_INLINE auto sumRowPairs(Object a, Shape shape) {
    const bool oneRun = rowsAreBackToBack(a, shape.columns);
    ElementOf<Object> even = 0, odd = 0;
    for (Index r = 1; r < shape.rows; r += 2) {
        const auto upper = rowOf(a, shape, r - 1);
        even = oneRun ? even + treeSum<"012">(upper) : addInOrder(even, upper, 0, 3);
        odd += treeSum<"012">(rowOf(a, shape, r));
    }
    return addInOrder(even + odd, rowOf(a, shape, shape.rows - 1), 0, shape.rows % 2 * 3);
}

} // namespace own::frobenius
