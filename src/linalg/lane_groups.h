// How the kernels of linear algebra walk an array: a pack's worth of objects at once, one in each lane, and single
// objects otherwise. Both ways do the same arithmetic, so no result depends on an object's place in the array.
#pragma once

#include "core/tiles.h"

namespace own {

// Calls one(n) for each object of a slice, up to the first that fails.
template <class One>
ZELM_INLINE Status oneByOne(Slice slice, One one) {
    for (Index n = slice.first; n < slice.end(); ++n)
        if (const Status status = statusOf([&] { return one(n); }); status != StatusOk)
            return status;
    return StatusOk;
}

// The same, but with UseLanes whole groups are first offered to group(first). That may decline by returning false,
// with nothing written.
template <class T, bool UseLanes = true, class Group, class One>
ZELM_INLINE Status inGroups(Slice slice, Group group, One one) {
    if constexpr (!UseLanes) {
        return oneByOne(slice, one);
    } else {
        constexpr Index width = Pack<T>::width;
        Index n = slice.first;
        while (n < slice.end()) {
            while (slice.end() - n >= width && group(n))
                n += width;
            const Slice rest{n, std::min(width, slice.end() - n)};
            if (const Status status = oneByOne(rest, one); status != StatusOk)
                return status;
            n = rest.end();
        }
        return StatusOk;
    }
}

// A view without its packing, for code that gains nothing from it and is better compiled once.
template <class T, Packing P>
ZELM_INLINE StridedObject<T> unpacked(StridedObject<T, P> object) {
    return {{}, object.origin, object.rowStep, object.columnStep};
}
template <class T>
ZELM_INLINE ScatteredObject<T> unpacked(ScatteredObject<T> object) {
    return object;
}

// Whether an array is of the standard or the _L layout and the call is not contiguous.
template <class Array>
inline constexpr bool hasElementGaps = Array::packing == Packing::None && !isScatteredArray<Array>;

} // namespace own
