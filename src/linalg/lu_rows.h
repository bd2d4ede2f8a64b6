// The LU format: row k of L and U lies in row index[k] of the factor, and the unit diagonal of L is not stored.
#pragma once

#include "core/views.h"

namespace own::lu {

// Row k of the L and U of each factor in an array.
template <class Array, class Indices>
struct FactorRow {
    using Element = ElementOf<Array>;
    static constexpr Packing packing = Array::packing;

    Array factors;
    Indices indices;
    Index k;

    ZELM_INLINE auto operator[](Index n) const { return factors[n].from(indices[n](k), 0); }
};

} // namespace own::lu
