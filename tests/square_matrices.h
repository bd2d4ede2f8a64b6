// Test matrices for Trace, FrobNorm, Det, LU and Invert.
#pragma once

#include <cmath>
#include <limits>

#include "support/fixture.h"

namespace test::square {

template <class T>
constexpr T smallest = std::numeric_limits<T>::min();
template <class T>
constexpr T epsilon = std::numeric_limits<T>::epsilon();

// One whole group of lanes and a rest, in either element type.
constexpr int groupAndRest = 7;

inline std::string matrixForm(const Export& function) {
    return function.name().find("_ma") != std::string::npos ? "ma" : "m";
}

template <class T>
Operand<T> matricesFor(const Export& function, int count, int order, Placement placement = {}) {
    return Operand<T>(matrixForm(function), function.layout(), {count, order, order}, placement);
}

// The exports of an operation on single matrices and on arrays.
template <class T>
std::vector<Export> bothShapes(const std::string& operation) {
    auto exports = exportsOf<T>(operation + "_m");
    for (const Export& function : exportsOf<T>(operation + "_ma"))
        exports.push_back(function);
    return exports;
}

// Well-conditioned matrices that need pivoting: each row has one large element, in a random column of its own.
template <class T>
Operand<T> fillRegular(const Operand<T>& a) {
    const int order = a.extent().rows;
    Random random(order);
    std::vector<int> large(order);
    return a.fill([&](int, int row, int column) {
        for (int k = 0; k < order && row + column == 0; ++k) {
            large[k] = k;
            std::swap(large[k], large[random.integer(0, k)]);
        }
        return random.real() + (column == large[row] ? order + 1 : 0);
    });
}

// The elements of a diagonal matrix. The last value stands for all that follow it.
template <class T>
std::vector<T> diagonal(int order, const std::vector<T>& values) {
    std::vector<T> elements(order * order);
    for (int k = 0; k < order; ++k)
        elements[k * order + k] = values[std::min<std::size_t>(k, values.size() - 1)];
    return elements;
}

template <class T>
int orderOf(const std::vector<T>& elements) {
    return static_cast<int>(std::lround(std::sqrt(elements.size())));
}

template <class T>
Operand<T> scratchFor(int order) {
    return Operand<T>::dense(order * order + (order * 4 + sizeof(T) - 1) / sizeof(T));
}

// The rows of object n that have been written, one bit for each.
template <class T>
int writtenRows(const Operand<T>& a, int n) {
    int rows = 0;
    for (int r = 0; r < a.extent().rows; ++r)
        for (int c = 0; c < a.extent().columns; ++c)
            rows |= a.isUntouched(n, r, c) ? 0 : 1 << r;
    return rows;
}

// The count at which an array is first threaded.
inline int firstThreaded(const Export& function, int workPerObject, bool contiguous = true) {
    return (contiguous && function.name().ends_with("32f_L") ? 40000 : 20000) / workPerObject + 1;
}

} // namespace test::square
