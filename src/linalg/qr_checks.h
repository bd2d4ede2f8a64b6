// What QRDecomp and QRBackSubst decide alike before they compute.
#pragma once

#include "core/arguments.h"

namespace own::factor {

// A matrix that is wider than tall is reported last.
template <class... Arguments>
ZELM_INLINE Status checkQR(MatrixSize size, const Arguments&... arguments) {
    using Order = Checks<Check::Pointers, Check::Count, Check::Sizes, Check::Strides, Check::Offsets, Check::Match>;
    return Order::run(arguments..., size, SizesMatch{size.width <= size.height});
}

// The work above which a call uses threads.
template <class L>
inline constexpr int qrThreshold = L::isStandard ? 2800 : 1800;

} // namespace own::factor
