// Lays an operand out in any layout, with watched gaps between its elements and a guard page behind the last.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace test {

enum class Layout { Standard, PerObject, PerElement };

// How an operand is spread out. Gaps count elements.
struct Placement {
    int elementGap = 0, rowGap = 0, objectGap = 0;
    // The address of the lowest element modulo 64, or -1 to have the highest one end right at the guard page.
    int address = -1;
    // The least multiple of bytes for the rowStride of a matrix and for the distance between objects.
    int strideMultiple = 1;
};

namespace placements {
inline constexpr Placement dense{};
inline constexpr Placement padded{.rowGap = 1, .objectGap = 3};         // still contiguous
inline constexpr Placement aligned{.address = 0, .strideMultiple = 16}; // likewise
inline constexpr Placement oddAddress{.address = 1};                    // likewise
inline constexpr Placement strided{.elementGap = 1, .rowGap = 2, .objectGap = 1};
inline constexpr Placement all[] = {dense, padded, aligned, oddAddress, strided};
} // namespace placements

// The size of an operand as it is stored. A vector has one row, a constant one element.
struct Extent {
    int count = 1, rows = 1, columns = 1;
};

enum class Role { Pointer, ObjectStride, RowStride, ElementStride, Offset, Size, Count, Integer, Float, Double };

// One argument of a call.
struct Argument {
    Role role = Role::Integer;
    const void* pointer = nullptr;
    int integer = 0;
    float single = 0;
    double real = 0;
    int elementBytes = 0; // of the operand that a stride or an offset belongs to
};

// The memory of an operand, whatever its element type.
class Storage {
public:
    // `form` is the operand's part of a shape code ("m", "ta", "v", "ca", ...), or "" for a plain dense array.
    Storage(std::string_view form, Layout layout, int elementBytes, Extent extent, Placement placement);
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    ~Storage();

    std::byte* address(int n, int row, int column) const {
        // Pointer tables run against the order in memory, so that code which ignores them fails.
        if (listed_)
            n = extent_.count - 1 - n;
        if (scattered_) {
            row = extent_.rows - 1 - row;
            column = extent_.columns - 1 - column;
        }
        return lowest_ + n * objectStep_ + row * rowStep_ + column * elementStep_;
    }

    Extent extent() const { return extent_; }
    std::vector<Argument> arguments() const;

    // Whether no byte outside the elements has changed.
    bool gapsAreIntact() const;

    // All bytes from the lowest element to the highest.
    std::vector<std::byte> snapshot() const { return {lowest_, lowest_ + span_}; }
    void restore(const std::vector<std::byte>& snapshot) { std::memcpy(lowest_, snapshot.data(), span_); }

    // What every byte holds until it is written. Elements made of it are huge negative numbers.
    static constexpr std::byte filler{0xF5};

private:
    int rank_, elementBytes_;
    bool plain_, array_, listed_, scattered_;
    Extent extent_;
    std::ptrdiff_t elementStep_, rowStep_, objectStep_, span_;
    std::size_t blockBytes_;
    std::byte* block_;
    std::byte* lowest_;
    std::vector<const void*> table_;
};

// A typed handle on an operand; copies share the memory. Indices are those of the operand as stored.
template <class T>
class Operand {
public:
    Operand(std::string_view form, Layout layout, Extent extent, Placement placement = {})
        : storage_(std::make_shared<Storage>(form, layout, sizeof(T), extent, placement)),
          transposed_(form.starts_with('t')) {}

    // A plain pointer to exactly so many elements: a dense result, an index array or a scratch buffer.
    static Operand dense(Extent extent, Placement placement = {}) {
        return Operand("", Layout::Standard, extent, {.address = placement.address});
    }
    static Operand dense(int length) { return dense({1, 1, length}); }

    // A single object answers for every n.
    std::byte* address(int n, int row, int column) const {
        return storage_->address(extent().count == 1 ? 0 : n, row, column);
    }
    T operator()(int n, int row, int column) const {
        T value;
        std::memcpy(&value, address(n, row, column), sizeof value);
        return value;
    }
    void set(int n, int row, int column, T value) const { std::memcpy(address(n, row, column), &value, sizeof value); }

    // Element (row, column) as an operation reads it, which differs for the forms "t" and "ta".
    T asRead(int n, int row, int column) const {
        return transposed_ ? (*this)(n, column, row) : (*this)(n, row, column);
    }

    // Whether an element still holds the filler.
    bool isUntouched(int n, int row, int column) const {
        const std::byte* bytes = address(n, row, column);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            if (bytes[i] != Storage::filler)
                return false;
        return true;
    }

    template <class Visit>
    void forEach(Visit visit) const {
        const Extent size = extent();
        for (int n = 0; n < size.count; ++n)
            for (int row = 0; row < size.rows; ++row)
                for (int column = 0; column < size.columns; ++column)
                    visit(n, row, column);
    }

    // Sets every element to value(n, row, column).
    template <class Value>
    Operand fill(Value value) const {
        forEach([&](int n, int row, int column) { set(n, row, column, static_cast<T>(value(n, row, column))); });
        return *this;
    }

    // Sets the elements row after row and object after object, starting the list again when it runs out.
    Operand assign(const std::vector<T>& values) const {
        std::size_t next = 0;
        return fill([&](int, int, int) { return values[next++ % values.size()]; });
    }

    std::vector<T> values() const {
        std::vector<T> all;
        forEach([&](int n, int row, int column) { all.push_back((*this)(n, row, column)); });
        return all;
    }

    Extent extent() const { return storage_->extent(); }
    const std::shared_ptr<Storage>& storage() const { return storage_; }

private:
    std::shared_ptr<Storage> storage_;
    bool transposed_;
};

} // namespace test
