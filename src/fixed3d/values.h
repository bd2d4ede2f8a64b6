// The values of the 3D helpers, and how a pure function of them becomes an export.
#pragma once

#include "core/rows.h"
#include "core/tiles.h"

namespace own::fixed3d {

using Quad = Pack<float>;

ZELM_INLINE Quad quad(float x, float y, float z, float w) { return Quad::Numbers{x, y, z, w}; }

// A vector of 2, 3 or 4 floats. The lanes beyond N mean nothing and are never stored.
template <int N>
struct Vec {
    Quad lanes;

    static Vec load(const void* address) { return {Quad::load<N>(address)}; }
    void store(void* address) const { lanes.store<N>(address); }

    float operator[](int i) const { return lanes[i]; }

    friend Vec operator+(Vec a, Vec b) { return {a.lanes + b.lanes}; }
    friend Vec operator-(Vec a, Vec b) { return {a.lanes - b.lanes}; }
    friend Vec operator*(Vec a, float factor) { return {a.lanes * factor}; }
    friend Vec operator/(Vec a, float divisor) { return {a.lanes / divisor}; }
};

using Vec3 = Vec<3>;
using Vec4 = Vec<4>;

// Row-major. Points are row vectors, so row 3 holds the translation.
struct Mat4 {
    Quad rows[4];

    static Mat4 load(const float* address) {
        return {Quad::load(address), Quad::load(address + 4), Quad::load(address + 8), Quad::load(address + 12)};
    }
    void store(float* address) const {
        ZELM_UNROLL
        for (Index r = 0; r < 4; ++r)
            rows[r].store(address + 4 * r);
    }

    float operator()(int row, int column) const { return rows[row][column]; }
};

namespace detail {

template <class Value>
struct Passing {
    using Source = const float*;
    using Destination = float*;

    static Value load(Source source) { return Value::load(source); }
    static void store(Destination destination, const Value& value) { value.store(destination); }
};

template <class Number>
requires std::is_arithmetic_v<Number>
struct Passing<Number> {
    using Source = Number;
    using Destination = Number*;

    static Number load(Source source) { return source; }
    static void store(Destination destination, Number value) { storeElement(destination, value); }
};

template <auto Function, class = decltype(Function)>
struct Binding;

template <auto Function, class Result, class... Values>
struct Binding<Function, Result (*)(Values...)> {
    template <class Value>
    using Passed = Passing<std::remove_cvref_t<Value>>;

    [[gnu::flatten]] static void call(typename Passed<Values>::Source... sources,
                                      typename Passing<Result>::Destination destination) {
        Passing<Result>::store(destination, Function(Passed<Values>::load(sources)...));
    }
};

} // namespace detail

// A pure function in the form of an export: vectors and matrices come by pointer, numbers by value, and the result
// goes through one more pointer. All is read before anything is written, so any overlap is harmless.
template <auto Function>
inline constexpr auto exported = &detail::Binding<Function>::call;

} // namespace own::fixed3d
