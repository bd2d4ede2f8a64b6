/*
 * Builds the memory behind a test operand so that stray writes, and reads past the end, can be
 * noticed. The constructor turns form, layout and placement into byte steps, takes a block from a
 * mutex-guarded pool, sets the elements against its end and fills their surroundings with a known
 * byte. Pointer tables follow where the layout needs them. From then on arguments() lists the
 * pointer, offset and strides that describe this memory to a call, and gapsAreIntact() looks for
 * changed filler. The destructor hands the block back for reuse.
 */
#include "support/operands.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <new>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace test {
namespace {

constexpr std::size_t pageBytes = 4096;
constexpr std::ptrdiff_t margin = 64; // watched on either side of an operand
// Table entries point this many bytes before their elements, so a call that ignores the offset
// argument reads the wrong place.
constexpr int tableOffset = 24;

std::ptrdiff_t roundUp(std::ptrdiff_t value, std::ptrdiff_t multiple) {
    return (value + multiple - 1) / multiple * multiple;
}

// Reserves one page more than asked but opens only the first `bytes`, so touching the byte after
// them faults at once.
std::byte* mapWithGuard(std::size_t bytes) {
#ifdef _WIN32
    void* block = VirtualAlloc(nullptr, bytes + pageBytes, MEM_RESERVE, PAGE_NOACCESS);
    const bool mapped = block != nullptr && VirtualAlloc(block, bytes, MEM_COMMIT, PAGE_READWRITE) != nullptr;
#else
    void* block = mmap(nullptr, bytes + pageBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    const bool mapped = block != MAP_FAILED && mprotect(block, bytes, PROT_READ | PROT_WRITE) == 0;
#endif
    if (!mapped)
        throw std::bad_alloc();
    return static_cast<std::byte*>(block);
}

// Blocks with a guard page behind them. They are reused, since mapping is slow under emulation.
class BlockPool {
public:
    std::byte* take(std::size_t bytes) {
        const std::lock_guard lock(mutex_);
        // Only an exact size matches; spares still get reused because the constructor asks for a
        // page times a power of two.
        auto spare = spares_.extract(bytes);
        return spare ? spare.mapped() : mapWithGuard(bytes);
    }
    void giveBack(std::byte* block, std::size_t bytes) {
        const std::lock_guard lock(mutex_);
        spares_.emplace(bytes, block);
    }

private:
    std::mutex mutex_;
    std::multimap<std::size_t, std::byte*> spares_;
} pool;

bool isFiller(const std::byte* from, const std::byte* to) {
    return std::all_of(from, to, [](std::byte b) { return b == Storage::filler; });
}

} // namespace

Storage::Storage(std::string_view form, Layout layout, int elementBytes, Extent extent, Placement placement)
    : rank_(form.starts_with('c')   ? 0
            : form.starts_with('v') ? 1
                                    : 2),
      elementBytes_(elementBytes), plain_(form.empty()), array_(form.ends_with('a')),
      listed_(layout == Layout::PerObject && array_), scattered_(layout == Layout::PerElement && rank_ > 0),
      extent_(extent) {
    // A form for a single object stores one, whatever count was passed.
    if (!array_ && !plain_)
        extent_.count = 1;

    const std::ptrdiff_t size = elementBytes;
    elementStep_ = (1 + placement.elementGap) * size;
    rowStep_ =
        roundUp(extent_.columns * elementStep_ + (rank_ == 2 ? placement.rowGap * size : 0), placement.strideMultiple);
    objectStep_ = roundUp(extent_.rows * rowStep_ + placement.objectGap * size, placement.strideMultiple);
    // Ends with the highest element, without trailing gaps. Two 2x3 float matrices in the strided
    // placement have steps of 8, 32 and 68 bytes, so 68 + 32 + 16 + 4 = 120.
    span_ =
        (extent_.count - 1) * objectStep_ + (extent_.rows - 1) * rowStep_ + (extent_.columns - 1) * elementStep_ + size;

    for (blockBytes_ = pageBytes; blockBytes_ < static_cast<std::size_t>(span_ + 2 * margin);)
        blockBytes_ *= 2;
    block_ = pool.take(blockBytes_);
    lowest_ = block_ + blockBytes_ - span_;
    // Moves down by at most 63 bytes, so the margin below stays inside the block. From 61 modulo
    // 64 to address 1 the shift is 60.
    if (placement.address >= 0)
        lowest_ -= (reinterpret_cast<std::uintptr_t>(lowest_) - placement.address) % 64;
    // A reused block still holds its last operand's data.
    std::fill(lowest_ - margin, block_ + blockBytes_, filler);

    if (listed_)
        for (int n = 0; n < extent_.count; ++n)
            table_.push_back(address(n, 0, 0) - tableOffset);
    // Covers object 0 only; arguments() adds an object stride for the rest.
    if (scattered_)
        for (int entry = 0; entry < extent_.rows * extent_.columns; ++entry)
            table_.push_back(address(0, entry / extent_.columns, entry % extent_.columns) - tableOffset);
    table_.shrink_to_fit(); // so that the sanitizer sees a read past the end
}

Storage::~Storage() { pool.giveBack(block_, blockBytes_); }

std::vector<Argument> Storage::arguments() const {
    std::vector<Argument> list;
    const auto add = [&](Role role, std::ptrdiff_t bytes) {
        list.push_back({.role = role, .integer = static_cast<int>(bytes), .elementBytes = elementBytes_});
    };
    if (listed_ || scattered_) {
        list.push_back({.role = Role::Pointer, .pointer = table_.data()});
        add(Role::Offset, tableOffset);
    } else {
        list.push_back({.role = Role::Pointer, .pointer = lowest_});
    }
    if (array_ && !listed_)
        add(Role::ObjectStride, objectStep_);
    if (!plain_ && !scattered_) {
        if (rank_ == 2)
            add(Role::RowStride, rowStep_);
        if (rank_ >= 1)
            add(Role::ElementStride, elementStep_);
    }
    return list;
}

// Walks in memory order rather than through address(), whose reversed indices would break the
// sweep from one element's end to the next one's start.
bool Storage::gapsAreIntact() const {
    const std::byte* gap = lowest_ - margin;
    // Rows without gaps are passed over in one step.
    const int run = elementStep_ == elementBytes_ ? extent_.columns : 1;
    for (int n = 0; n < extent_.count; ++n)
        for (int row = 0; row < extent_.rows; ++row)
            for (int column = 0; column < extent_.columns; column += run) {
                const std::byte* element = lowest_ + n * objectStep_ + row * rowStep_ + column * elementStep_;
                if (!isFiller(gap, element))
                    return false;
                gap = element + static_cast<std::ptrdiff_t>(run) * elementBytes_;
            }
    return isFiller(gap, block_ + blockBytes_);
}

} // namespace test
