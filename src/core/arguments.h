// The arguments of an export, in the groups that belong together.
//
// Every type here is an aggregate whose members stand in the order of the C prototype. An operation is an aggregate
// of these in turn, so initialising it from an export's flat argument list cuts the list into operands.
#pragma once

#include "core/checks.h"
#include "core/views.h"

namespace own {

// Sizes and counts

struct Size {
    int value;

    operator int() const { return value; }
    ZELM_INLINE bool passes(Check check) const { return check != Check::Sizes || value >= 1; }
};

struct MatrixSize {
    Size width, height;

    Shape shape() const { return {height, width}; }
    ZELM_INLINE bool passes(Check check) const { return width.passes(check) && height.passes(check); }
};

struct VectorSize {
    Size length;

    Shape shape() const { return {1, length}; }
    ZELM_INLINE bool passes(Check check) const { return length.passes(check); }
};

struct Count {
    int value;

    operator int() const { return value; }
    ZELM_INLINE bool passes(Check check) const { return check != Check::Count || value >= 1; }
};

// The count of an operation on single objects, for which no argument is passed. It must be the last member.
struct OneObject {
    operator int() const { return 1; }
    static bool passes(Check) { return true; }
};

// Forms: what the letters of a shape code say about an operand

template <int Rank, bool IsArray, bool IsTransposed = false>
struct Form {
    static constexpr int rank = Rank;
    static constexpr bool isArray = IsArray;
    static constexpr bool isTransposed = IsTransposed;
};

using Constant = Form<0, false>;             // c
using ConstantArray = Form<0, true>;         // ca
using Vector = Form<1, false>;               // v
using VectorArray = Form<1, true>;           // va
using Matrix = Form<2, false>;               // m
using MatrixArray = Form<2, true>;           // ma
using Transposed = Form<2, false, true>;     // t
using TransposedArray = Form<2, true, true>; // ta

// A result is an array if any source is.
template <int Rank, class... Sources>
using ResultForm = Form<Rank, (Sources::isArray || ...)>;

template <class... Sources>
using CountOf = std::conditional_t<(Sources::isArray || ...), Count, OneObject>;

template <class F>
using SizeOf = std::conditional_t<F::rank == 2, MatrixSize, VectorSize>;

// Layouts: what the end of an export's name says about all its operands

enum class Addressing { Standard, PerObject, PerElement };

template <class T, Addressing A>
struct Layout {
    using Element = T;
    static constexpr Addressing addressing = A;
    static constexpr bool isStandard = A == Addressing::Standard;
    static constexpr bool isPerElement = A == Addressing::PerElement;
};

template <class T>
using Standard = Layout<T, Addressing::Standard>;
template <class T>
using PerObject = Layout<T, Addressing::PerObject>; // _L
template <class T>
using PerElement = Layout<T, Addressing::PerElement>; // _P

// The argument groups of operands. stored(columns) views the operand as it lies in memory.
namespace group {

template <class T, int Rank>
struct InnerStrides {
    int strides[Rank]; // a matrix's rowStride, then the elementStride

    Index row() const { return Rank == 2 ? strides[0] : 0; }
    Index element() const { return strides[Rank - 1]; }
    bool isContiguous() const { return element() == bytesOf<T>; }
    ZELM_INLINE bool passes(Check check) const {
        return stridePasses<T>(check, Check::InnerStrides, strides[0]) &&
               stridePasses<T>(check, Check::InnerStrides, strides[Rank - 1]);
    }
};

template <class T, int Rank>
struct Object {
    T* base;
    InnerStrides<T, Rank> inner;

    StridedArray<T> stored(Index) const { return {asBytes(base), 0, inner.row(), inner.element()}; }
    bool isContiguous() const { return inner.isContiguous(); }
    ZELM_INLINE bool passes(Check check) const { return pointerPasses(check, base) && inner.passes(check); }
};

template <class T, int Rank>
struct Objects {
    T* base;
    int objectStride;
    InnerStrides<T, Rank> inner;

    StridedArray<T> stored(Index) const { return {asBytes(base), objectStride, inner.row(), inner.element()}; }
    bool isContiguous() const { return inner.isContiguous(); }
    ZELM_INLINE bool passes(Check check) const {
        return pointerPasses(check, base) && stridePasses<T>(check, Check::ObjectStrides, objectStride) &&
               inner.passes(check);
    }
};

template <class T>
struct Table {
    T* const* entries;
    int offset;

    ZELM_INLINE bool passes(Check check) const {
        return pointerPasses(check, entries) && offsetPasses<T>(check, offset);
    }
};

template <class T, int Rank>
struct ListedObjects {
    Table<T> table;
    InnerStrides<T, Rank> inner;

    ListedArray<T> stored(Index) const { return {table.entries, table.offset, inner.row(), inner.element()}; }
    bool isContiguous() const { return inner.isContiguous(); }
    ZELM_INLINE bool passes(Check check) const { return table.passes(check) && inner.passes(check); }
};

template <class T>
struct ScatteredObject {
    Table<T> table;

    ScatteredArray<T> stored(Index columns) const { return {table.entries, table.offset, 0, columns, 1}; }
    static bool isContiguous() { return false; }
    ZELM_INLINE bool passes(Check check) const { return table.passes(check); }
};

template <class T>
struct ScatteredObjects {
    Table<T> table;
    int objectStride;

    ScatteredArray<T> stored(Index columns) const { return {table.entries, table.offset, objectStride, columns, 1}; }
    static bool isContiguous() { return false; }
    ZELM_INLINE bool passes(Check check) const {
        return table.passes(check) && stridePasses<T>(check, Check::ObjectStrides, objectStride);
    }
};

template <class T>
struct Value {
    std::remove_const_t<T> value;

    Uniform<std::remove_const_t<T>> stored(Index) const { return {value}; }
    static bool isContiguous() { return true; }
    static bool passes(Check) { return true; }
};

template <class T>
struct Values {
    T* base;
    int objectStride;

    UniformPerObject<StridedArray<T>> stored(Index) const { return {{asBytes(base), objectStride, 0, 0}}; }
    static bool isContiguous() { return true; }
    ZELM_INLINE bool passes(Check check) const {
        return pointerPasses(check, base) && stridePasses<T>(check, Check::ObjectStrides, objectStride);
    }
};

template <class T>
struct ListedValues {
    Table<T> table;

    UniformPerObject<ListedArray<T>> stored(Index) const { return {{table.entries, table.offset, 0, 0}}; }
    static bool isContiguous() { return true; }
    ZELM_INLINE bool passes(Check check) const { return table.passes(check); }
};

// The group by which an operand of form F is passed.
template <class T, Addressing A, class F>
auto choose() {
    constexpr bool listed = A == Addressing::PerObject && F::isArray;
    if constexpr (F::rank == 0)
        return std::conditional_t<listed, ListedValues<T>, std::conditional_t<F::isArray, Values<T>, Value<T>>>();
    else if constexpr (A == Addressing::PerElement)
        return std::conditional_t<F::isArray, ScatteredObjects<T>, ScatteredObject<T>>();
    else if constexpr (listed)
        return ListedObjects<T, F::rank>();
    else
        return std::conditional_t<F::isArray, Objects<T, F::rank>, Object<T, F::rank>>();
}

} // namespace group

// A matrix, vector or constant operand. Its views show it as the operation reads it: `shape` is the shape after any
// transposition.
template <class T, Addressing A, class F>
struct Operand : decltype(group::choose<T, A, F>()) {
    static constexpr bool canBeContiguous = A != Addressing::PerElement;

    ZELM_INLINE auto view(Shape shape) const {
        if constexpr (F::isTransposed)
            return this->stored(shape.rows).transposed();
        else
            return this->stored(shape.columns);
    }

    // The same view with its packing in the type. Requires isContiguous().
    ZELM_INLINE auto packedView(Shape shape) const {
        if constexpr (F::rank == 0)
            return view(shape);
        else
            return view(shape).template assuming<(F::isTransposed ? Packing::Columns : Packing::Rows)>();
    }
};

template <class L, class F>
using Source = Operand<const typename L::Element, L::addressing, F>;
template <class L, class F>
using Destination = Operand<typename L::Element, L::addressing, F>;

// A plain pointer in every layout: a dense result array, an index array or a scratch buffer.
template <class T>
struct Dense {
    static constexpr bool canBeContiguous = true;

    T* pointer;

    ZELM_INLINE auto view(Shape shape) const { return denseArray(pointer, shape); }
    ZELM_INLINE auto packedView(Shape shape) const { return view(shape); }
    static bool isContiguous() { return true; }
    ZELM_INLINE bool passes(Check check) const { return pointerPasses(check, pointer); }
};

// The contiguous case: every elementStride is the size of an element. The _P layout has none.
template <class... Operands>
ZELM_INLINE bool areContiguous(const Operands&... operands) {
    return (operands.isContiguous() && ...);
}

// An operand together with its shape, for withViews().
template <class Op>
struct Shaped {
    const Op& operand;
    Shape shape;
};

template <class Op>
ZELM_INLINE Shaped<Op> shaped(const Op& operand, Shape shape) {
    return {operand, shape};
}

// Calls kernel(views...) with packed views in the contiguous case and with general views otherwise, so that a
// kernel tells the two cases apart by the packing of its views.
template <class Kernel, class... Ops>
ZELM_INLINE auto withViews(Kernel kernel, Shaped<Ops>... operands) {
    if constexpr ((Ops::canBeContiguous && ...))
        if (areContiguous(operands.operand...))
            return kernel(operands.operand.packedView(operands.shape)...);
    return kernel(operands.operand.view(operands.shape)...);
}

} // namespace own
