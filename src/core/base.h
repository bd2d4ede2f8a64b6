// The few words that all of the library's code uses.
#pragma once

#include <cfloat>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "zelm/base.h"

static_assert(FLT_EVAL_METHOD == 0, "result bits are part of the interface: compute in SSE2, not on the x87");

// Straight-line code comes from small functions that always inline and loops of constant length that always
// unroll. Sanitized builds go without: they check the same accesses and compile many times faster.
#ifdef __SANITIZE_ADDRESS__
#define ZELM_INLINE inline
#define ZELM_INLINED
#define ZELM_UNROLL
#else
#define ZELM_INLINE [[gnu::always_inline]] inline
#define ZELM_INLINED __attribute__((always_inline)) // for a lambda, after its parameters
#define ZELM_UNROLL _Pragma("GCC unroll 36")
#endif

namespace own {

using Status = ZelmStatus;

// Indices and byte steps have the width of a pointer, so that no address wraps.
using Index = std::ptrdiff_t;

template <class T>
inline constexpr Index bytesOf = sizeof(T);

// The size of one object. A vector has one row.
struct Shape {
    Index rows, columns;

    constexpr Shape transposed() const { return {columns, rows}; }
    constexpr Index elements() const { return rows * columns; }
};

// The consecutive objects of an array that one call of a kernel works on.
struct Slice {
    Index first, count;

    constexpr Index end() const { return first + count; }
};

// An element may lie at any byte address.
template <class T>
ZELM_INLINE T loadElement(const void* address) {
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}

template <class T>
ZELM_INLINE void storeElement(void* address, T value) {
    std::memcpy(address, &value, sizeof value);
}

// The status of work that either returns one or cannot fail.
template <class Work>
ZELM_INLINE Status statusOf(Work work) {
    if constexpr (std::is_void_v<decltype(work())>) {
        work();
        return StatusOk;
    } else {
        return work();
    }
}

} // namespace own
