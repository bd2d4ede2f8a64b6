// What Trace, FrobNorm, Det, LU and Invert share in going through an array.
#pragma once

#include "core/rows.h"
#include "core/tiles.h"

namespace own {

// Whether an array of matrices is worth a team of threads. Contiguous 32f_L arrays wait for twice the work.
template <class L, class... Operands>
ZELM_INLINE bool isLargeMatrixWork(Work work, const Operands&... operands) {
    return work.isAbove(std::is_same_v<L, PerObject<float>> && areContiguous(operands...) ? 40000 : 20000);
}

template <class Array>
inline constexpr bool isContiguousArray = Array::packing == Packing::Rows;

// Whether every row of a slice starts at a multiple of 16 bytes.
template <class T, Packing P>
ZELM_INLINE bool hasAlignedRows(StridedArray<T, P> array) {
    return isAligned(array.origin, 16) && (array.objectStep | array.rowStep) % 16 == 0;
}

// Calls one(n) for each object of a slice, up to the first that fails.
template <class One>
ZELM_INLINE Status eachMatrix(Slice slice, One one) {
    Status status = StatusOk;
    for (Index n = slice.first; n < slice.end() && status == StatusOk; ++n)
        status = statusOf([&] { return one(n); });
    return status;
}

// The same, but with UseLanes a pack's worth of objects is first offered to lanes(n), which does the same
// arithmetic with one object in each lane. It may decline, with nothing written, and leave them to one().
template <class T, bool UseLanes, class Lanes, class One>
ZELM_INLINE Status eachMatrix(Slice slice, Lanes lanes, One one) {
    if constexpr (UseLanes) {
        constexpr Index width = Pack<T>::width;
        for (Index n = slice.first; n < slice.end(); n += width) {
            const Slice group{n, std::min(width, slice.end() - n)};
            if (group.count == width && lanes(n)) [[likely]]
                continue;
            if (const Status status = eachMatrix(group, one); status != StatusOk)
                return status;
        }
        return StatusOk;
    } else {
        return eachMatrix(slice, one);
    }
}

} // namespace own
