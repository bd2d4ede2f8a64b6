// What Trace, FrobNorm, Det, LU and Invert share in going through an array.
#pragma once

#include "core/rows.h"
#include "linalg/lane_groups.h"

namespace own {

// Whether an array of matrices is worth a team of threads. Contiguous 32f_L arrays wait for twice the work.
template <class L, class... Operands>
ZELM_INLINE bool isLargeMatrixWork(Work work, const Operands&... operands) {
    return work.isAbove(flatThreshold<L>(areContiguous(operands...)));
}

// Whether every row of a slice starts at a multiple of 16 bytes.
template <class T, Packing P>
ZELM_INLINE bool hasAlignedRows(StridedArray<T, P> array) {
    return isAligned(array.origin, 16) && (array.objectStep | array.rowStep) % 16 == 0;
}

} // namespace own
