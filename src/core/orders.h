// From run-time sizes to compile-time ones.
#pragma once

#include <utility>

#include "core/base.h"

namespace own {

// A number known at compile time. It converts to int, also in template arguments.
template <int N>
using Fixed = std::integral_constant<int, N>;

// Orders and lengths 3 to 6 get straight-line code.
constexpr bool isFixedOrder(Index order) { return order >= 3 && order <= 6; }

// Calls fixed(Fixed<order>()) for orders 3 to 6 and general() for all others.
template <class FixedPath, class GeneralPath>
ZELM_INLINE auto withOrder(Index order, FixedPath fixed, GeneralPath general) {
    switch (order) {
    case 3: return fixed(Fixed<3>());
    case 4: return fixed(Fixed<4>());
    case 5: return fixed(Fixed<5>());
    case 6: return fixed(Fixed<6>());
    default: return general();
    }
}

// The same for a matrix, which has an order only if it is square.
template <class FixedPath, class GeneralPath>
ZELM_INLINE auto withOrder(Shape shape, FixedPath fixed, GeneralPath general) {
    return withOrder(shape.rows == shape.columns ? shape.rows : 0, fixed, general);
}

namespace detail {
template <class Body, int... I>
ZELM_INLINE void forEachOf(Body& body, std::integer_sequence<int, I...>) {
    (body(Fixed<I>()), ...);
}
} // namespace detail

// A loop from 0 to N - 1 whose index can be a template argument. Where it need not be, ZELM_UNROLL on a plain loop
// reads better; where it must, mark the kernel [[gnu::flatten]] so that the body inlines.
template <int N, class Body>
ZELM_INLINE void forEachFixed(Body body) {
    detail::forEachOf(body, std::make_integer_sequence<int, N>());
}

} // namespace own
