#include "core/blocked_transpose.h"

#include "core/driver.h"
#include "core/tiles.h"
#include "zelcore.h"

namespace own::movement {
namespace {

// The source lines of a band stay in the cache until all their columns have been written out.
constexpr Index bandRows = 64;
constexpr Index floatsPerLine = 16;

// Up to these sizes it is not worth asking for the size of the cache.
constexpr Index smallSide = 128;
constexpr int smallArrayBytes = 131072;

// 0 if it is unknown.
int largestCacheBytes() {
    int bytes = 0;
    zelGetMaxCacheSizeB(&bytes);
    return bytes;
}

// Of a float matrix and its transpose together.
Work bytesMoved(Shape shape) { return Work(2 * bytesOf<float>) * shape.rows * shape.columns; }

bool exceedsCache(Shape shape) {
    if (std::min(shape.rows, shape.columns) <= smallSide)
        return false;
    const int cache = largestCacheBytes();
    return cache != 0 && bytesMoved(shape).isAbove(cache);
}

// The ways to write a pack or an element.

struct ThroughCache {
    ZELM_INLINE static void write(std::byte* address, auto value) { storeElement(address, value); }
};

struct Streaming {
    ZELM_INLINE static void write(std::byte* address, float value) { streamElement(address, value); }
    ZELM_INLINE static void write(std::byte* address, Pack<float> pack) {
        if (isAligned(address, sizeof pack))
            return pack.stream(address);
        ZELM_UNROLL
        for (int lane = 0; lane < pack.width; ++lane)
            write(address + lane * bytesOf<float>, pack[lane]);
    }
};

// The first C columns of a band become the first C rows of the destination.
template <class Store, int C, class T>
ZELM_INLINE void transposeColumns(PackedObject<const T> from, PackedObject<T> to, Index rows) {
    constexpr int width = Pack<T>::width;
    Index row = 0;
    for (; row + width <= rows; row += width) {
        const auto block = loadTile<width, C>(from.from(row, 0)).transposed();
        ZELM_UNROLL
        for (int c = 0; c < C; ++c)
            Store::write(to.address(c, row), block.packs[c][0]);
    }
    for (; row < rows; ++row) {
        ZELM_UNROLL
        for (int c = 0; c < C; ++c)
            Store::write(to.address(c, row), from(row, c));
    }
}

template <class Store, class T>
[[gnu::flatten]] void transposeBands(PackedObject<const T> from, PackedObject<T> to, Shape shape, Index bandHeight) {
    constexpr int group = 4;
    for (Index top = 0, rows; top < shape.rows; top += rows) {
        rows = std::min(bandHeight, shape.rows - top);
        Index column = 0;
        for (; column + group <= shape.columns; column += group)
            transposeColumns<Store, group>(from.from(top, column), to.from(column, top), rows);
        for (; column < shape.columns; ++column)
            transposeColumns<Store, 1>(from.from(top, column), to.from(column, top), rows);
    }
}

} // namespace

bool arrayCrowdsCache(Shape shape, Index count) {
    const Work bytes = bytesMoved(shape) * count;
    if (!bytes.isAbove(smallArrayBytes))
        return false;
    const int cache = largestCacheBytes();
    return cache != 0 && bytes.isAbove(cache - cache / 4);
}

void transposeBlocked(PackedObject<const float> from, PackedObject<float> to, Shape shape, bool mustStream) {
    if (mustStream || exceedsCache(shape)) {
        transposeBands<Streaming>(from, to, shape, shape.columns % floatsPerLine == 0 ? bandRows : shape.rows);
        finishStreaming();
    } else {
        transposeBands<ThroughCache>(from, to, shape, bandRows);
    }
}

void transposeBlocked(PackedObject<const double> from, PackedObject<double> to, Shape shape) {
    transposeBands<ThroughCache>(from, to, shape, bandRows);
}

} // namespace own::movement
