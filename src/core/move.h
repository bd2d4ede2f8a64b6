// Moving elements from one view to another. Callers may rely on the order of reads and writes where the two
// overlap, so nothing here may become a memmove or promise the compiler that they do not.
#pragma once

#include "core/tiles.h"

namespace own::movement {

template <int N, class From, class To>
ZELM_INLINE void moveRow(From from, To to, Index row, Fixed<N>) {
    ZELM_UNROLL
    for (int column = 0; column < N; ++column)
        to.set(row, column, from(row, column));
}

template <class From, class To>
ZELM_INLINE void moveRow(From from, To to, Index row, Index length) {
    Index column = 0;
    for (; column + 1 < length; column += 2)
        moveRow(from.from(row, column), to.from(row, column), 0, Fixed<2>());
    if (column < length)
        to.set(row, column, from(row, column));
}

// Each size is an Index or a Fixed.
template <class From, class To, class Rows, class Columns>
[[gnu::noinline]] void moveRows(From from, To to, Rows rows, Columns columns, Slice slice) {
    for (Index n = slice.first; n < slice.end(); ++n) {
        const auto source = from[n];
        const auto target = to[n];
        for (Index row = 0; row < rows; ++row)
            moveRow(source, target, row, columns);
    }
}

template <class T>
bool hasNoGaps(StridedArray<T> array, Shape shape, Index count) {
    return array.columnStep == bytesOf<T> && isOneRun(array, shape) &&
           (count == 1 || objectsAreBackToBack(array, shape));
}

// Moving a pack at a time differs from moving its elements in turn only if the target starts within the source pack.
inline bool packsWouldShow(const void* source, const void* target) {
    const auto lead = reinterpret_cast<std::uintptr_t>(target) - reinterpret_cast<std::uintptr_t>(source);
    return lead > 0 && lead < sizeof(Pack<float>);
}

template <class T>
[[gnu::noinline]] void moveRun(const std::byte* source, std::byte* target, Index length) {
    constexpr int width = Pack<T>::width, block = 4 * width;
    const PackedObject<const T> from{{}, source, 0, 0};
    const PackedObject<T> to{{}, target, 0, 0};
    Index k = 0;
    for (; k + block <= length; k += block) {
        ZELM_UNROLL
        for (int i = 0; i < block; i += width)
            storePack<width>(to, 0, k + i, loadPack<width>(from, 0, k + i));
    }
    moveRow(from.from(0, k), to.from(0, k), 0, length - k);
}

template <class T>
[[gnu::noinline]] void moveEntries(ScatteredArray<const T> from, ScatteredArray<T> to, Index entries, Slice slice) {
    from.columnStep = to.columnStep = 1; // as they are already; now the compiler knows
    for (Index n = slice.first; n < slice.end(); ++n)
        moveRow(from[n], to[n], 0, entries);
}

// Object by object and row by row, as if each element were read just before it is written.
template <class From, class To>
void moveInOrder(From from, To to, Shape shape, Slice slice) {
    if constexpr (isStridedArray<From> && isStridedArray<To>) {
        const std::byte* source = from[slice.first].origin;
        std::byte* target = to[slice.first].origin;
        if (hasNoGaps(from, shape, slice.count) && hasNoGaps(to, shape, slice.count) && !packsWouldShow(source, target))
            return moveRun<ElementOf<To>>(source, target, shape.elements() * slice.count);
    }
    // Two whole tables in their own order are walked as one row.
    if constexpr (isScatteredArray<From> && isScatteredArray<To>)
        if (from.columnStep == 1 && to.columnStep == 1 && shape.rows > 1)
            return moveEntries(from, to, shape.elements(), slice);
    const auto shortRows = [&](auto columns) {
        if (shape.rows == 1)
            moveRows(from, to, Fixed<1>(), columns, slice);
        else
            moveRows(from, to, shape.rows, columns, slice);
    };
    withOrder(shape.columns, shortRows, [&] { moveRows(from, to, shape.rows, shape.columns, slice); });
}

// The first element of every vector, then the second, and so on, which reads each entry of the table once.
template <class T>
void moveAcrossObjects(ScatteredArray<const T> from, StridedArray<T> to, Index length, Slice slice) {
    for (Index k = 0; k < length; ++k) {
        const StridedObject<const T> sources{{}, from[slice.first].address(0, k), 0, from.objectStep};
        const StridedObject<T> targets{{}, to[slice.first].address(0, k), 0, to.objectStep};
        moveRow(sources, targets, 0, slice.count);
    }
}

} // namespace own::movement
