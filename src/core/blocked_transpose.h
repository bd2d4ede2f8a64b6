// The transpose of contiguous matrices of any size. `shape` is that of the source.
#pragma once

#include "core/packs.h"
#include "core/views.h"

namespace own::movement {

// Whether an array of float matrices and its transposes together take more than three quarters of the cache.
bool arrayCrowdsCache(Shape shape, Index count);

// Floats are written past the cache if the caller demands it or the two matrices do not fit into it.
void transposeBlocked(PackedObject<const float> from, PackedObject<float> to, Shape shape, bool mustStream);

// Doubles always go through the cache.
void transposeBlocked(PackedObject<const double> from, PackedObject<double> to, Shape shape);

// An array is first judged as a whole, since its matrices may be small and still crowd the cache together.
template <class From, class To>
void transposeEachBlocked(From from, To to, Shape shape, Slice slice, bool isArray) {
    if constexpr (isSingle<ElementOf<To>>) {
        const bool mustStream = isArray && arrayCrowdsCache(shape, slice.count);
        for (Index n = slice.first; n < slice.end(); ++n)
            transposeBlocked(from[n], to[n], shape, mustStream);
    } else {
        for (Index n = slice.first; n < slice.end(); ++n)
            transposeBlocked(from[n], to[n], shape);
    }
}

} // namespace own::movement
