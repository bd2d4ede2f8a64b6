// The argument checks. Each argument knows its own share of each check; an operation only names their order.
#pragma once

#include <initializer_list>

#include "core/base.h"

namespace own {

enum class Check {
    Pointers,
    Count,
    Sizes,
    Match,        // the sizes of different operands fit each other
    Strides,      // all of them: the next two together
    InnerStrides, // rowStrides and elementStrides
    ObjectStrides,
    Offsets,
};

constexpr Status failureOf(Check check) {
    switch (check) {
    case Check::Pointers: return StatusNullPointer;
    case Check::Count: return StatusBadCount;
    case Check::Sizes: return StatusBadSize;
    case Check::Match: return StatusSizeMismatch;
    case Check::Offsets: return StatusBadOffset;
    default: return StatusBadStride;
    }
}

// What one raw argument contributes to a check: true unless the check concerns it and it is bad.

ZELM_INLINE bool pointerPasses(Check check, const void* pointer) {
    return check != Check::Pointers || pointer != nullptr;
}

template <class T>
ZELM_INLINE bool stridePasses(Check check, Check kind, int stride) {
    return (check != Check::Strides && check != kind) || (stride > 0 && stride % bytesOf<T> == 0);
}

template <class T>
ZELM_INLINE bool offsetPasses(Check check, int offset) {
    return check != Check::Offsets || (offset >= 0 && offset % bytesOf<T> == 0);
}

// Stands among the arguments for a relation between sizes.
struct SizesMatch {
    bool match;

    ZELM_INLINE bool passes(Check check) const { return check != Check::Match || match; }
};

// An order of checks. run() gives the status of the first check that any of the arguments fails.
template <Check... Order>
struct Checks {
    template <class... Arguments>
    ZELM_INLINE static Status run(const Arguments&... arguments) {
        ZELM_UNROLL
        for (const Check check : {Order...})
            if (!(arguments.passes(check) && ...))
                return failureOf(check);
        return StatusOk;
    }
};

using UsualChecks = Checks<Check::Pointers, Check::Count, Check::Sizes, Check::Match, Check::Strides, Check::Offsets>;

// The orders of the operations that take the count after the sizes: Extract and the symmetric eigenproblem, and
// Copy and LoadIdentity, which test the objectStrides apart (see ThenObjectStrides).
using CountAfterSizes = Checks<Check::Pointers, Check::Sizes, Check::Count, Check::Offsets, Check::Strides>;
using InnerStridesFirst = Checks<Check::Pointers, Check::Sizes, Check::Count, Check::InnerStrides, Check::Offsets>;

// An order of checks followed by the test of the objectStrides, which only a call on more than one object makes.
template <class Order>
struct ThenObjectStrides {
    template <class... Arguments>
    ZELM_INLINE static Status run(int count, const Arguments&... arguments) {
        const Status status = Order::run(arguments...);
        return status == StatusOk && count > 1 ? Checks<Check::ObjectStrides>::run(arguments...) : status;
    }
};

// The orders of those sums and cross products that take the count late.
using CountAfterStrides = Checks<Check::Pointers, Check::Sizes, Check::Strides, Check::Count, Check::Offsets>;
using CountAfterOffsets = Checks<Check::Pointers, Check::Sizes, Check::Strides, Check::Offsets, Check::Count>;

} // namespace own
