// The element-wise kernel: d = op(a, b), element by element. op takes two numbers or two packs.
//
// Every path gives the same bits, and d may be a source that is read as stored.
#pragma once

#include "core/tiles.h"

namespace own {
namespace elementwise {

// Marks an array that does not advance, so that its object is loaded, and transposed, only once.
template <class Object>
struct Repeated {
    using Element = ElementOf<Object>;
    static constexpr Packing packing = Object::packing;

    Object object;

    ZELM_INLINE Object operator[](Index) const { return object; }
};

template <class View>
inline constexpr bool isRepeated = false;
template <class Object>
inline constexpr bool isRepeated<Repeated<Object>> = true;

// What can be done for all objects at once

template <class T, int R, int C>
struct HeldTile {
    static constexpr Packing packing = Packing::Rows;

    Tile<T, R, C> tile;

    ZELM_INLINE const Tile<T, R, C>& operator[](Index) const { return tile; }
};

// A scattered array whose table has been looked up.
template <class T, int R, int C>
struct LocatedArray {
    struct Object : Addressed<T, Object> {
        const LocatedArray& array;
        Index distance;

        ZELM_INLINE ByteOf<T>* address(Index row, Index column) const { return array.origins[row][column] + distance; }
    };

    ByteOf<T>* origins[R][C];
    Index objectStep;

    ZELM_INLINE Object at(Index distance) const { return {{}, *this, distance}; }
    ZELM_INLINE Object operator[](Index n) const { return at(n * objectStep); }

    ZELM_INLINE LocatedArray<T, 1, C> row(int r) const {
        LocatedArray<T, 1, C> part{{}, objectStep};
        ZELM_UNROLL
        for (int c = 0; c < C; ++c)
            part.origins[0][c] = origins[r][c];
        return part;
    }
};

template <int R, int C, class Array>
ZELM_INLINE Array hoisted(const Array& array) {
    return array;
}

template <int R, int C, class Object>
ZELM_INLINE HeldTile<ElementOf<Object>, R, C> hoisted(Repeated<Object> array) {
    return {loadTile<R, C>(array.object)};
}

template <int R, int C, class T>
ZELM_INLINE LocatedArray<T, R, C> hoisted(ScatteredArray<T> array) {
    LocatedArray<T, R, C> located;
    for (int r = 0; r < R; ++r) {
        ZELM_UNROLL
        for (int c = 0; c < C; ++c)
            located.origins[r][c] = array[0].address(r, c);
    }
    located.objectStep = array.objectStep;
    return located;
}

// Straight-line code for one object of R rows and C columns

// H rows of W elements, at most a pack, from (top, left) on.
template <int H, int W, class Object>
ZELM_INLINE auto loadBlock(const Object& object, int top, int left) {
    if constexpr (isUniform<Object>)
        return loadTile<H, W>(object);
    else
        return loadTile<H, W>(object.from(top, left));
}

template <int H, int W, class T, int R, int C>
ZELM_INLINE Tile<T, H, W> loadBlock(const Tile<T, R, C>& tile, int top, int left) {
    Tile<T, H, W> block;
    ZELM_UNROLL
    for (int r = 0; r < H; ++r)
        block.packs[r][0] = tile.packs[top + r][left / Pack<T>::width];
    return block;
}

// Goes by blocks one pack wide and BandRows high, so that eight registers are enough.
template <int R, int C, int BandRows, int Top = 0, int Left = 0, class Op, class A, class B, class D>
ZELM_INLINE void mapBlocks(const Op& op, const A& a, const B& b, D d) {
    constexpr int rows = std::min(BandRows, R - Top), columns = std::min(Pack<ElementOf<D>>::width, C - Left);
    const auto first = loadBlock<rows, columns>(a, Top, Left);
    const auto second = loadBlock<rows, columns>(b, Top, Left);
    ZELM_UNROLL
    for (int r = 0; r < rows; ++r)
        storePack<columns>(d, Top + r, Left, op(first.packs[r][0], second.packs[r][0]));

    if constexpr (Left + columns < C)
        mapBlocks<R, C, BandRows, Top, Left + columns>(op, a, b, d);
    else if constexpr (Top + rows < R)
        mapBlocks<R, C, BandRows, Top + rows, 0>(op, a, b, d);
}

template <int Length, class Op, class A, class B, class D>
ZELM_INLINE void mapInOrder(const Op& op, A a, B b, D d) {
    ZELM_UNROLL
    for (int k = 0; k < Length; ++k)
        d.set(k, op(a(k), b(k)));
}

// Reads everything before it writes anything, so the pointer table of d may name the sources' elements in any order.
template <int R, int C, class T, class Op, class A, class B, class D>
ZELM_INLINE void mapWhole(const Op& op, A a, B b, D d) {
    Small<T, R, C> result;
    ZELM_UNROLL
    for (int k = 0; k < R * C; ++k)
        result(k / C, k % C) = op(a(k / C, k % C), b(k / C, k % C));
    storeSmall(d, result);
}

// The same for located arrays with one objectStep. Takes a row of many objects at a time, so that the row's pointers
// stay in registers. The lower rows of the results wait in a buffer until the top row too has been read.
template <int R, int C, class T, class Op, class A, class D>
ZELM_INLINE void mapWholeInBatches(const Op& op, const A& a, const A& b, const D& d, Slice slice) {
    constexpr Index batch = 3072 / sizeof(T[R - 1][C]); // the buffer takes 3 KB of stack
    Small<T, 1, C> waiting[R - 1][batch];
    for (Index n = slice.first; n < slice.end(); n += batch) {
        const auto forEachObject = [count = std::min(batch, slice.end() - n), n, step = d.objectStep](auto body) {
            for (Index i = 0, distance = n * step; i < count; ++i, distance += step)
                body(i, distance);
        };
        for (int r = 1; r < R; ++r)
            forEachObject([&, x = a.row(r), y = b.row(r)](Index i, Index distance) {
                mapInOrder<C>(op, x.at(distance), y.at(distance), denseObject(&waiting[r - 1][i](0), C));
            });
        forEachObject([&, x = a.row(0), y = b.row(0), z = d.row(0)](Index, Index distance) {
            mapWhole<1, C, T>(op, x.at(distance), y.at(distance), z.at(distance));
        });
        for (int r = 1; r < R; ++r)
            forEachObject(
                [&, z = d.row(r)](Index i, Index distance) { storeSmall(z.at(distance), waiting[r - 1][i]); });
    }
}

// Moves a strided view on. The empty statement hides where the new origin comes from, or else the compiler would
// keep a running address for every element and run out of registers.
template <class Object>
ZELM_INLINE void advance(Object& object, int rows, int columns) {
    if constexpr (!isUniform<Object>) {
        object.origin = object.address(rows, columns);
        asm("" : "+r"(object.origin));
    }
}

template <int Length, class Op, class A, class B, class D>
ZELM_INLINE void mapStridedRow(const Op& op, A a, B b, D d) {
    mapInOrder<std::min(Length, 2)>(op, a, b, d);
    if constexpr (Length > 2) {
        advance(a, 0, 2), advance(b, 0, 2), advance(d, 0, 2);
        mapStridedRow<Length - 2>(op, a, b, d);
    }
}

template <int R, int C, class Op, class A, class B, class D>
ZELM_INLINE void mapStrided(const Op& op, A a, B b, D d) {
    mapStridedRow<C>(op, a, b, d);
    if constexpr (R > 1) {
        advance(a, 1, 0), advance(b, 1, 0), advance(d, 1, 0);
        mapStrided<R - 1, C>(op, a, b, d);
    }
}

// The functions that are not inlined take their views by reference: copying them from call to call costs more than
// a small object does. The loops work on copies, which no store can change; were the copies const, GCC
// would keep them in memory.
template <int R, int C, class Op, class A, class B, class D>
[[gnu::noinline, gnu::flatten]] void mapFixed(Op op, const A& a, const B& b, const D& d, Slice slice) {
    using T = ElementOf<D>;
    auto first = hoisted<R, C>(a);
    auto second = hoisted<R, C>(b);
    auto result = hoisted<R, C>(d);
    if constexpr (R > 1 && isScatteredArray<A> && isScatteredArray<B>)
        if (slice.count >= 16 && d.objectStep != 0 && a.objectStep == d.objectStep && b.objectStep == d.objectStep)
            return mapWholeInBatches<R, C, T>(op, first, second, result, slice);

    Index n = slice.first;
    if constexpr (R == 1 && C <= 16 && (isRepeated<A> || isRepeated<B>)) // too little work for a turn of the loop
        for (; n + 1 < slice.end(); n += 2) {
            mapBlocks<R, C, 1>(op, first[n], second[n], result[n]);
            mapBlocks<R, C, 1>(op, first[n + 1], second[n + 1], result[n + 1]);
        }
    for (; n < slice.end(); ++n) {
        if constexpr (hasPackedRows<D>) {
            constexpr bool transposes =
                decltype(first)::packing == Packing::Columns || decltype(second)::packing == Packing::Columns;
            mapBlocks<R, C, (transposes ? Pack<T>::width : 1)>(op, first[n], second[n], result[n]);
        } else if constexpr (!isScatteredArray<D>) {
            mapStrided<R, C>(op, first[n], second[n], result[n]);
        } else if constexpr (R > 1) {
            mapWhole<R, C, T>(op, first[n], second[n], result[n]);
        } else {
            mapInOrder<C>(op, first[n], second[n], result[n]);
        }
    }
}

// Loops for any size

template <int Packs, class Op, class A, class B, class D>
ZELM_INLINE void mapPacks(const Op& op, A a, B b, D d, Index row, Index column) {
    constexpr int width = Pack<ElementOf<D>>::width;
    ZELM_UNROLL
    for (int p = 0; p < Packs; ++p, column += width)
        storePack<width>(d, row, column, op(loadPack<width>(a, row, column), loadPack<width>(b, row, column)));
}

template <class Op, class A, class B, class D>
ZELM_INLINE void mapRow(const Op& op, A a, B b, D d, Index row, Index length) {
    Index k = 0;
    if constexpr (hasPackedRows<A, B, D>) {
        constexpr int width = Pack<ElementOf<D>>::width, unrolled = 8;
        for (; k <= length - unrolled * width; k += unrolled * width)
            mapPacks<unrolled>(op, a, b, d, row, k);
        for (; k <= length - width; k += width)
            mapPacks<1>(op, a, b, d, row, k);
    }
    for (; k < length; ++k)
        d.set(row, k, op(a(row, k), b(row, k)));
}

template <class Op, class A, class B, class D>
[[gnu::noinline, gnu::flatten]] void mapRows(Op op, const A& a, const B& b, const D& d, Shape shape, Slice slice) {
    for (Index n = slice.first; n < slice.end(); ++n) {
        const auto first = a[n];
        const auto second = b[n];
        const auto result = d[n];
        for (Index row = 0; row < shape.rows; ++row)
            mapRow(op, first, second, result, row, shape.columns);
    }
}

// Packed rows that lie back to back are one longer row

template <class Array>
ZELM_INLINE bool rowsAdjoin(const Array& array, Shape shape) {
    if constexpr (isUniform<Array>)
        return true;
    else
        return rowsAreBackToBack(array[0], shape.columns);
}

template <class Array>
inline constexpr bool canBeOneRun = isUniform<Array> || (isStridedArray<Array> && hasPackedRows<Array>);

template <class Array>
ZELM_INLINE bool objectsAdjoin(const Array& array, Index length) {
    if constexpr (isUniform<Array>)
        return true;
    else
        return objectsAreBackToBack(array, {1, length});
}

// Maps several objects of one row each as a single run, if they lie back to back in all operands.
template <class Op, class A, class B, class D>
ZELM_INLINE bool mapAsOneRun(const Op& op, const A& a, const B& b, const D& d, Index length, Slice slice) {
    if constexpr (canBeOneRun<A> && canBeOneRun<B> && canBeOneRun<D>) {
        if (slice.count > 1 && objectsAdjoin(a, length) && objectsAdjoin(b, length) && objectsAdjoin(d, length)) {
            mapRows(op, a, b, d, {1, length * slice.count}, {slice.first, 1});
            return true;
        }
    }
    return false;
}

template <class Op, class A, class B, class D>
ZELM_INLINE void mapJoinedRows(const Op& op, const A& a, const B& b, const D& d, Shape shape, Slice slice) {
    const Shape oneRow{1, shape.elements()};
    if (!mapAsOneRun(op, a, b, d, oneRow.columns, slice))
        withOrder(
            shape, [&](auto n) { mapFixed<1, n * n>(op, a, b, d, slice); },
            [&] { mapRows(op, a, b, d, oneRow, slice); });
}

// Strided arrays whose elements all follow each other at the same step are one run too, with one offset for all

template <class Op, class A, class B, class D>
ZELM_INLINE bool mapAsStridedRun(const Op& op, const A& a, const B& b, const D& d, Shape shape, Slice slice) {
    if constexpr (isStridedArray<A> && isStridedArray<B> && D::packing == Packing::None) {
        const Index step = d.columnStep;
        const auto isRun = [&](const auto& array) {
            return array.columnStep == step && isOneRun(array, shape) && objectsAreBackToBack(array, shape);
        };
        if (step != 0 && isRun(a) && isRun(b) && isRun(d)) {
            using T = ElementOf<D>;
            auto next = [op, step, x = a.origin, y = b.origin, z = d.origin,
                         at = slice.first * d.objectStep]() mutable {
                storeElement(z + at, op(loadElement<T>(x + at), loadElement<T>(y + at)));
                at += step;
                asm("" : "+r"(at)); // as in advance()
            };
            Index left = slice.count * shape.elements();
            for (; left >= 4; left -= 4)
                next(), next(), next(), next();
            for (; left > 0; --left)
                next();
            return true;
        }
    }
    return false;
}

// A repeated matrix of fixed order that is read transposed becomes a plain one by a copy

template <class Array>
inline constexpr bool isRepeatedTransposed = isRepeated<Array>&& Array::packing == Packing::Columns;

template <class T, class Object>
[[gnu::noinline]] Repeated<PackedObject<const T>> copyInto(T* buffer, const Repeated<Object>& array, Index order) {
    withOrder(
        order, [&](auto n) { storeTile(denseObject(buffer, n), loadTile<n, n>(array.object)); }, [] {});
    return {denseObject<const T>(buffer, order)};
}

} // namespace elementwise

template <class Op, class A, class B, class D>
[[gnu::noinline]] void mapVectors(Op op, const A& a, const B& b, const D& d, Index length, Slice slice) {
    using namespace elementwise;
    const Shape shape{1, length};
    if (!mapAsOneRun(op, a, b, d, length, slice) && !mapAsStridedRun(op, a, b, d, shape, slice))
        withOrder(
            length, [&](auto n) { mapFixed<1, n>(op, a, b, d, slice); }, [&] { mapRows(op, a, b, d, shape, slice); });
}

// The slice comes by reference because a copy on the stack, read back in one piece, stalls the call.
template <class Op, class A, class B, class D>
[[gnu::noinline]] void mapMatrices(Op op, const A& a, const B& b, const D& d, Shape shape, const Slice& slice) {
    using namespace elementwise;
    const auto anyShape = [&] { mapRows(op, a, b, d, shape, slice); };
    if constexpr (isRepeatedTransposed<A> || isRepeatedTransposed<B>) {
        ElementOf<D> buffer[6 * 6];
        if (shape.rows != shape.columns || !isFixedOrder(shape.rows))
            anyShape();
        else if constexpr (isRepeated<A>)
            mapMatrices(op, copyInto(buffer, a, shape.rows), b, d, shape, slice);
        else
            mapMatrices(op, a, copyInto(buffer, b, shape.rows), d, shape, slice);
    } else {
        if constexpr (hasPackedRows<A, B, D>)
            if (rowsAdjoin(a, shape) && rowsAdjoin(b, shape) && rowsAdjoin(d, shape))
                return mapJoinedRows(op, a, b, d, shape, slice);
        if (!mapAsStridedRun(op, a, b, d, shape, slice))
            withOrder(
                shape, [&](auto n) { mapFixed<n, n>(op, a, b, d, slice); }, anyShape);
    }
}

} // namespace own
