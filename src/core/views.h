// Views say where element (row, column) of object n lies, and nothing else.
//
// An array view, indexed, gives an object view; an object view reads and writes elements. A vector is a matrix of
// one row, a single operand is an array that does not advance, and transposing exchanges two steps. T is const in
// the views of sources. Views are small values: pass them by value, and they stay in registers.
#pragma once

#include <cstdint>

#include "core/base.h"

namespace own {

// Which neighbouring elements are known, at compile time, to lie back to back.
enum class Packing { None, Rows, Columns };

constexpr Packing transposedPacking(Packing packing) {
    return packing == Packing::Rows ? Packing::Columns : packing == Packing::Columns ? Packing::Rows : Packing::None;
}

template <class T>
using ByteOf = std::conditional_t<std::is_const_v<T>, const std::byte, std::byte>;

template <class T>
ZELM_INLINE ByteOf<T>* asBytes(T* pointer) {
    return reinterpret_cast<ByteOf<T>*>(pointer);
}

ZELM_INLINE bool isAligned(const void* address, Index alignment) {
    return reinterpret_cast<std::uintptr_t>(address) % alignment == 0;
}

// Element access for an object view that knows address(row, column).
template <class T, class View>
struct Addressed {
    using Element = std::remove_const_t<T>;

    ZELM_INLINE Element operator()(Index row, Index column) const { return loadElement<Element>(at(row, column)); }
    ZELM_INLINE void set(Index row, Index column, Element value) const { storeElement(at(row, column), value); }

    ZELM_INLINE Element operator()(Index k) const { return (*this)(0, k); }
    ZELM_INLINE void set(Index k, Element value) const { set(0, k, value); }

private:
    ZELM_INLINE auto* at(Index row, Index column) const { return static_cast<const View*>(this)->address(row, column); }
};

// One object at regular byte steps.
template <class T, Packing P = Packing::None>
struct StridedObject : Addressed<T, StridedObject<T, P>> {
    static constexpr Packing packing = P;

    ByteOf<T>* origin;
    Index rowStep, columnStep;

    ZELM_INLINE ByteOf<T>* address(Index row, Index column) const {
        return origin + row * (P == Packing::Columns ? bytesOf<T> : rowStep) +
               column * (P == Packing::Rows ? bytesOf<T> : columnStep);
    }
    ZELM_INLINE StridedObject<T, transposedPacking(P)> transposed() const { return {{}, origin, columnStep, rowStep}; }

    // The part of the object that starts at (row, column).
    ZELM_INLINE StridedObject from(Index row, Index column) const {
        return {{}, address(row, column), rowStep, columnStep};
    }
};

template <class T>
using PackedObject = StridedObject<T, Packing::Rows>;

// One object with a pointer for each element. The steps count entries of the table.
template <class T>
struct ScatteredObject : Addressed<T, ScatteredObject<T>> {
    static constexpr Packing packing = Packing::None;

    T* const* table;
    Index offset, rowStep, columnStep;

    ZELM_INLINE ByteOf<T>* address(Index row, Index column) const {
        return asBytes(table[row * rowStep + column * columnStep]) + offset;
    }
    ZELM_INLINE ScatteredObject transposed() const { return {{}, table, offset, columnStep, rowStep}; }
    ZELM_INLINE ScatteredObject from(Index row, Index column) const {
        return {{}, table + row * rowStep + column * columnStep, offset, rowStep, columnStep};
    }
};

// Objects at regular byte steps. A single operand has an objectStep of 0.
template <class T, Packing P = Packing::None>
struct StridedArray {
    using Element = std::remove_const_t<T>;
    static constexpr Packing packing = P;

    ByteOf<T>* origin;
    Index objectStep, rowStep, columnStep;

    ZELM_INLINE StridedObject<T, P> operator[](Index n) const {
        return {{}, origin + n * objectStep, rowStep, columnStep};
    }
    ZELM_INLINE StridedArray<T, transposedPacking(P)> transposed() const {
        return {origin, objectStep, columnStep, rowStep};
    }
    template <Packing Known>
    ZELM_INLINE StridedArray<T, Known> assuming() const {
        return {origin, objectStep, rowStep, columnStep};
    }
};

// Objects with a pointer each.
template <class T, Packing P = Packing::None>
struct ListedArray {
    using Element = std::remove_const_t<T>;
    static constexpr Packing packing = P;

    T* const* table;
    Index offset, rowStep, columnStep;

    ZELM_INLINE StridedObject<T, P> operator[](Index n) const {
        return {{}, asBytes(table[n]) + offset, rowStep, columnStep};
    }
    ZELM_INLINE ListedArray<T, transposedPacking(P)> transposed() const { return {table, offset, columnStep, rowStep}; }
    template <Packing Known>
    ZELM_INLINE ListedArray<T, Known> assuming() const {
        return {table, offset, rowStep, columnStep};
    }
};

// Objects that share one table of element pointers and lie objectStep bytes apart.
template <class T>
struct ScatteredArray {
    using Element = std::remove_const_t<T>;
    static constexpr Packing packing = Packing::None;

    T* const* table;
    Index offset, objectStep, rowStep, columnStep;

    ZELM_INLINE ScatteredObject<T> operator[](Index n) const {
        return {{}, table, offset + n * objectStep, rowStep, columnStep};
    }
    ZELM_INLINE ScatteredArray transposed() const { return {table, offset, objectStep, columnStep, rowStep}; }
};

// One value in every element of every object. It is its own object view.
template <class T>
struct Uniform {
    using Element = T;
    static constexpr Packing packing = Packing::Rows;

    T value;

    ZELM_INLINE Uniform operator[](Index) const { return *this; }
    ZELM_INLINE T operator()(Index, Index = 0) const { return value; }
};

// Object n has one value, read when the object is taken, in all its elements.
template <class Values>
struct UniformPerObject {
    using Element = typename Values::Element;
    static constexpr Packing packing = Packing::Rows;

    Values values;

    ZELM_INLINE Uniform<Element> operator[](Index n) const { return {values[n](0)}; }
};

// Stands for an operand that a kernel can do without, such as the addend of a plain product.
struct Absent {
    Absent operator[](Index) const { return {}; }
};

template <class View>
inline constexpr bool isPresent = !std::is_same_v<View, Absent>;

// A plain C array as objects of the given shape, row after row and object after object.
template <class T>
ZELM_INLINE StridedArray<T, Packing::Rows> denseArray(T* first, Shape shape) {
    return {asBytes(first), shape.elements() * bytesOf<T>, shape.columns * bytesOf<T>, bytesOf<T>};
}

template <class T>
ZELM_INLINE PackedObject<T> denseObject(T* first, Index columns) {
    return {{}, asBytes(first), columns * bytesOf<T>, bytesOf<T>};
}

template <class View>
using ElementOf = typename View::Element;

// Whether the elements of each row are known to lie back to back. For the views of a call that is the contiguous case.
template <class... Views>
inline constexpr bool hasPackedRows = ((Views::packing == Packing::Rows) && ...);

// Runs: elements that follow each other at one step. The products may not fit an Index.

// Whether each row of an object begins one element step after the last element of the row before. Arrays and
// object views with rowStep and columnStep can tell.
template <class View>
ZELM_INLINE bool rowsAreBackToBack(const View& view, Index columns) {
    return view.rowStep == std::int64_t{columns} * view.columnStep;
}

// Whether all elements of an object are one run: its rows are back to back, or it has only one.
template <class View>
ZELM_INLINE bool isOneRun(const View& view, Shape shape) {
    return shape.rows == 1 || rowsAreBackToBack(view, shape.columns);
}

// Whether each object of an array that is one run continues the run of the object before.
template <class Array>
ZELM_INLINE bool objectsAreBackToBack(const Array& array, Shape shape) {
    return array.objectStep == std::int64_t{shape.rows} * shape.columns * array.columnStep;
}

// Whether a view is an instance of one of the templates above.
template <class View>
inline constexpr bool isUniform = std::is_same_v<View, Uniform<ElementOf<View>>>;
template <class View>
inline constexpr bool isStridedArray = false;
template <class T, Packing P>
inline constexpr bool isStridedArray<StridedArray<T, P>> = true;
template <class View>
inline constexpr bool isScatteredArray = false;
template <class T>
inline constexpr bool isScatteredArray<ScatteredArray<T>> = true;

} // namespace own
