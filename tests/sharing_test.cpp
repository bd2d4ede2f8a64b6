// Sources that share memory. A call only reads its sources and pointer tables, so a matrix given twice, vectors that
// slide over each other and tables that repeat their entries must give the bits of separate copies.
#include <algorithm>
#include <map>
#include <variant>

#include "support/fixture.h"

namespace test {
namespace {

// Where the elements of a source lie, counted in elements from the start of a memory aligned to 64 bytes.
struct Spread {
    std::string form; // as in a shape code ("m", "t", "va", "ca"), or "f" and "fa" for the helpers of fixed size
    Layout layout = Layout::Standard;
    Extent extent;
    int objectStride = 0, rowStride = 0, elementStride = 1;
    std::vector<int> entries; // _L: the first element of each object; _P: each element of the first object
    int start = 0;            // the first element in the standard layout

    bool isArray() const { return form.ends_with('a'); }
    bool isFixed() const { return form.starts_with('f'); }
    int rank() const { return form.starts_with('c') ? 0 : form.starts_with('v') || isFixed() ? 1 : 2; }

    int at(int n, int row, int column) const {
        if (layout == Layout::PerObject)
            return entries[n] + row * rowStride + column * elementStride;
        if (layout == Layout::PerElement)
            return entries[row * extent.columns + column] + n * objectStride;
        return start + n * objectStride + row * rowStride + column * elementStride;
    }

    // The positions of the elements of the first `objects` objects.
    std::vector<int> positions(int objects) const {
        std::vector<int> all;
        for (int n = 0; n < objects; ++n)
            for (int row = 0; row < extent.rows; ++row)
                for (int column = 0; column < extent.columns; ++column)
                    all.push_back(at(n, row, column));
        return all;
    }
    std::vector<int> positions() const { return positions(extent.count); }
    int end() const { return std::ranges::max(positions()) + 1; }
};

bool repeats(std::vector<int> positions) {
    std::ranges::sort(positions);
    return std::ranges::adjacent_find(positions) != positions.end();
}

// The same source without overlap, in memory of its own. Every element keeps its address modulo 64: a stride that
// made the source overlap itself grows by multiples of 64 bytes, and the objects or elements of a table move apart by
// such multiples. Whether rows or objects lie back to back stays as it was.
Spread apart(const Spread& source, int elementBytes) {
    const int line = 64 / elementBytes;
    const Extent e = source.extent;
    const auto keepsRun = [](int stride, int oldStride, int run) { return (stride == run) == (oldStride == run); };
    Spread copy = source;
    if (source.layout != Layout::PerElement)
        while (repeats(copy.positions(1)) ||
               (e.rows > 1 && !keepsRun(copy.rowStride, source.rowStride, e.columns * copy.elementStride)))
            copy.rowStride += line;
    if (source.layout == Layout::Standard) {
        while (repeats(copy.positions()) || (e.count > 1 && !keepsRun(copy.objectStride, source.objectStride,
                                                                      e.rows * e.columns * copy.elementStride)))
            copy.objectStride += line;
        return copy;
    }
    // Each object of a _L table, or the run of objects behind each entry of a _P table, gets its own lines.
    const int span = source.layout == Layout::PerObject ? copy.positions(1).back() - copy.entries[0] + 1
                                                        : (e.count - 1) * copy.objectStride + 1;
    int free = 0;
    for (int& entry : copy.entries) {
        entry = (free + line - 1) / line * line + entry % line;
        free = entry + span;
    }
    return copy;
}

// A result, scratch buffer or index array: an operand of the test's own, the same in both calls.
struct Out {
    std::string form; // "" for a plain dense array
    Layout layout = Layout::Standard;
    Extent extent;
    Placement placement = {};
    bool integers = false;
};

Out dense(int length, Placement placement = {}) { return {"", Layout::Standard, {1, 1, length}, placement}; }
Out indices(int length) { return {"", Layout::Standard, {1, 1, length}, {}, true}; }
Out result(std::string form, Layout layout, Extent extent) { return {std::move(form), layout, extent}; }

// Row indices for the back substitutions, read like any source but never shared.
struct Indices {
    std::vector<int> values;
};

using Item = std::variant<Spread, Out, Indices, Size, Count, int, float, double>;

// The value of the element at a position of the shared memory.
double noise(int position) { return Random(position + 1).real(); }
double hilbert(int position) { return 1.0 / (position + 1); } // a Hankel matrix of these is positive definite

struct Case {
    std::string name; // of the export, after "zelm"
    std::vector<Item> items;
    int threads = 1;
    double (*value)(int) = noise;
};

// The memory of the sources of one call: one block that all share, or a block for each.
template <class T>
class Memory {
public:
    static constexpr int tableOffset = 24;

    Memory(bool shared, const Case& call) : shared_(shared), value_(call.value) {
        if (shared) {
            int end = 0;
            for (const Item& item : call.items)
                if (const auto* spread = std::get_if<Spread>(&item))
                    end = std::max(end, spread->end());
            T* origin = block(end);
            for (int position = 0; position < end; ++position)
                origin[position] = static_cast<T>(value_(position));
        }
    }

    // The arguments that pass a source, after its elements have been written.
    std::vector<Argument> pass(const Spread& source) {
        const Spread spread = shared_ ? source : apart(source, sizeof(T));
        T* origin = shared_ ? origins_.front() : block(spread.end());
        if (!shared_)
            for (int n = 0; n < spread.extent.count; ++n)
                for (int row = 0; row < spread.extent.rows; ++row)
                    for (int column = 0; column < spread.extent.columns; ++column)
                        origin[spread.at(n, row, column)] = static_cast<T>(value_(source.at(n, row, column)));

        std::vector<Argument> list;
        const auto add = [&](Role role, int elements) {
            list.push_back(
                {.role = role, .integer = elements * static_cast<int>(sizeof(T)), .elementBytes = sizeof(T)});
        };
        const bool listed = spread.layout == Layout::PerObject && spread.isArray(),
                   scattered = spread.layout == Layout::PerElement && spread.rank() > 0;
        if (listed || scattered) {
            list.push_back({.role = Role::Pointer, .pointer = table(spread, origin)});
            list.push_back({.role = Role::Offset, .integer = tableOffset, .elementBytes = sizeof(T)});
        } else {
            list.push_back({.role = Role::Pointer, .pointer = origin + spread.start});
        }
        if (spread.isFixed()) {
            if (spread.isArray())
                list.push_back({.role = Role::Integer, .integer = spread.objectStride * static_cast<int>(sizeof(T))});
            return list;
        }
        if (spread.isArray() && !listed)
            add(Role::ObjectStride, spread.objectStride);
        if (!scattered && spread.rank() == 2)
            add(Role::RowStride, spread.rowStride);
        if (!scattered && spread.rank() >= 1)
            add(Role::ElementStride, spread.elementStride);
        return list;
    }

    // Whether every block still holds what it held before the call.
    bool isUnchanged() const {
        for (std::size_t i = 0; i < blocks_.size(); ++i)
            if (blocks_[i] != before_[i])
                return false;
        return true;
    }

    void keep() { before_ = blocks_; }

private:
    T* block(int elements) {
        // A line in front for the offsets of tables, and the origin on a multiple of 64.
        auto& bytes = blocks_.emplace_back((elements + 1) * sizeof(T) + 128, std::byte{0});
        const auto address = reinterpret_cast<std::uintptr_t>(bytes.data()) + 64;
        origins_.push_back(reinterpret_cast<T*>(address + (64 - address % 64) % 64));
        return origins_.back();
    }

    // A source that repeats a table of the shared call passes the same table.
    const void* table(const Spread& spread, T* origin) {
        const auto key = std::pair(spread.layout, spread.entries);
        if (shared_)
            if (const auto found = shared_tables_.find(key); found != shared_tables_.end())
                return found->second->data();
        auto& entries = tables_.emplace_back(std::make_unique<std::vector<const void*>>());
        for (const int entry : spread.entries)
            entries->push_back(reinterpret_cast<const std::byte*>(origin + entry) - tableOffset);
        if (shared_)
            shared_tables_[key] = entries.get();
        return entries->data();
    }

    bool shared_;
    double (*value_)(int);
    std::vector<std::vector<std::byte>> blocks_, before_;
    std::vector<T*> origins_;
    std::vector<std::unique_ptr<std::vector<const void*>>> tables_;
    std::map<std::pair<Layout, std::vector<int>>, const std::vector<const void*>*> shared_tables_;
};

struct Outcome {
    ZelmStatus status;
    std::vector<std::vector<std::byte>> results;
    bool sourcesUnchanged;
    int threadQueries;
};

template <class T>
Outcome run(const Case& call, bool shared) {
    Memory<T> memory(shared, call);
    Arguments arguments;
    for (const Item& item : call.items)
        std::visit(
            [&]<class I>(const I& value) {
                if constexpr (std::is_same_v<I, Spread>) {
                    const auto group = memory.pass(value);
                    arguments.list.insert(arguments.list.end(), group.begin(), group.end());
                } else if constexpr (std::is_same_v<I, Out>) {
                    if (value.integers)
                        arguments.add(Operand<int>::dense(value.extent, value.placement));
                    else if (value.form.empty())
                        arguments.add(Operand<T>::dense(value.extent, value.placement));
                    else
                        arguments.add(Operand<T>(value.form, value.layout, value.extent, value.placement));
                } else if constexpr (std::is_same_v<I, Indices>) {
                    arguments.add(Operand<int>::dense(static_cast<int>(value.values.size())).assign(value.values));
                } else {
                    arguments.add(value);
                }
            },
            item);
    memory.keep();
    const ScriptedCore core(call.threads);
    Outcome outcome{Export("zelm" + call.name).call(arguments), {}, memory.isUnchanged(), core.threadQueries()};
    for (const auto& operand : arguments.operands)
        outcome.results.push_back(operand->snapshot());
    return outcome;
}

// Builders, in elements. A dense source has no gaps; a strided one names its strides.
Spread packed(std::string form, Extent e, int start = 0) {
    return {std::move(form), Layout::Standard, e, e.rows * e.columns, e.columns, 1, {}, start};
}
Spread strided(std::string form, Extent e, int objectStride, int rowStride, int elementStride, int start = 0) {
    return {std::move(form), Layout::Standard, e, objectStride, rowStride, elementStride, {}, start};
}
Spread listed(std::string form, Extent e, std::vector<int> entries, int rowStride = 0) {
    return {std::move(form), Layout::PerObject, e, 0, rowStride, 1, std::move(entries)};
}
Spread scattered(std::string form, Extent e, std::vector<int> entries, int objectStride = 0) {
    return {std::move(form), Layout::PerElement, e, objectStride, 0, 1, std::move(entries)};
}
Spread fixed(int length, int start) { return {"f", Layout::Standard, {1, 1, length}, 0, 0, 1, {}, start}; }
Spread points(int count, int stride, int start) {
    return {"fa", Layout::Standard, {count, 1, 3}, stride, 0, 1, {}, start};
}

std::vector<int> ramp(int length, int step = 1, int first = 0) {
    std::vector<int> entries;
    for (int k = 0; k < length; ++k)
        entries.push_back(first + k * step);
    return entries;
}

// Entries that run through `values` again and again.
std::vector<int> cycle(int length, const std::vector<int>& values) {
    std::vector<int> entries;
    for (int k = 0; k < length; ++k)
        entries.push_back(values[k % values.size()]);
    return entries;
}

constexpr Layout S = Layout::Standard, L = Layout::PerObject, P = Layout::PerElement;

const Spread m4 = packed("m", {1, 4, 4}), m3t = packed("t", {1, 3, 3}), m3 = packed("m", {1, 3, 3});

// Each case gives a source twice, lets sources overlap one another, or lets one overlap itself.
const Case cases[] = {
    // Element-wise sums and scaling
    {"Add_mm_32f", {m4, m4, result("m", S, {1, 4, 4}), Size{4}, Size{4}}},
    {"Sub_tm_32f", {m3t, m3, result("m", S, {1, 3, 3}), Size{3}, Size{3}}},
    {"Sub_vava_64f",
     {packed("va", {5, 1, 7}), packed("va", {5, 1, 7}, 1), result("va", S, {5, 1, 7}), Size{7}, Count{5}}},
    {"Add_vav_32f",
     {strided("va", {3000, 1, 4}, 1, 0, 1), packed("v", {1, 1, 4}, 2), result("va", S, {3000, 1, 4}), Size{4},
      Count{3000}},
     4},
    {"Add_mama_32f_L",
     {listed("ma", {400, 4, 4}, cycle(400, {0, 13, 26, 39, 52}), 4),
      listed("ma", {400, 4, 4}, cycle(400, {0, 13, 26, 39, 52}), 4), result("ma", L, {400, 4, 4}), Size{4}, Size{4},
      Count{400}},
     4},
    {"Add_mm_32f_P",
     {scattered("m", {1, 4, 4}, cycle(16, {0, 5, 10, 4, 9, 3, 8, 2, 7, 1, 6})),
      scattered("m", {1, 4, 4}, ramp(16, -1, 15)), result("m", P, {1, 4, 4}), Size{4}, Size{4}}},
    {"Sub_mama_64f_P",
     {scattered("ma", {3, 3, 3}, ramp(9, 2), 1), scattered("ma", {3, 3, 3}, ramp(9, 2), 1), result("ma", P, {3, 3, 3}),
      Size{3}, Size{3}, Count{3}}},
    {"Mul_mac_32f",
     {strided("ma", {2000, 3, 3}, 2, 1, 1), 1.5F, result("ma", S, {2000, 3, 3}), Size{3}, Size{3}, Count{2000}},
     4},
    {"Mul_vac_64f_P", {scattered("va", {10, 1, 5}, ramp(5), 1), 2.5, result("va", P, {10, 1, 5}), Size{5}, Count{10}}},
    {"Mul_vaca_32f",
     {strided("va", {6, 1, 5}, 1, 0, 1), strided("ca", {6, 1, 1}, 1, 0, 0, 2), result("va", S, {6, 1, 5}), Size{5},
      Count{6}}},

    // Products
    {"Mul_mm_32f", {m4, Size{4}, Size{4}, m4, Size{4}, Size{4}, result("m", S, {1, 4, 4})}},
    {"Mul_mm_32f",
     {packed("m", {1, 7, 7}), Size{7}, Size{7}, packed("m", {1, 7, 7}), Size{7}, Size{7}, result("m", S, {1, 7, 7})}},
    {"Mul_mt_64f",
     {packed("m", {1, 3, 7}), Size{7}, Size{3}, packed("m", {1, 3, 7}), Size{7}, Size{3}, result("m", S, {1, 3, 3})}},
    {"Mul_mam_32f",
     {strided("ma", {3000, 4, 4}, 4, 4, 1), Size{4}, Size{4}, packed("m", {1, 4, 4}, 8), Size{4}, Size{4},
      result("ma", S, {3000, 4, 4}), Count{3000}},
     4},
    {"Mul_mama_64f_L",
     {listed("ma", {6, 3, 3}, cycle(6, {0, 9, 3}), 3), Size{3}, Size{3},
      listed("ma", {6, 3, 3}, cycle(6, {0, 9, 3}), 3), Size{3}, Size{3}, result("ma", L, {6, 3, 3}), Count{6}}},
    {"Mul_mv_32f", {m4, Size{4}, Size{4}, packed("v", {1, 1, 4}, 4), Size{4}, result("v", S, {1, 1, 4})}},
    {"Mul_mv_32f", {m4, Size{4}, Size{4}, strided("v", {1, 1, 4}, 0, 0, 4, 2), Size{4}, result("v", S, {1, 1, 4})}},
    {"Mul_mva_64f_P",
     {scattered("m", {1, 3, 3}, ramp(9)), Size{3}, Size{3}, scattered("va", {3, 1, 3}, ramp(3), 3), Size{3},
      result("va", P, {3, 1, 3}), Count{3}}},
    {"Mul_tva_32f_L",
     {m3, Size{3}, Size{3}, listed("va", {5, 1, 3}, {0, 3, 6, 0, 3}), Size{3}, result("va", L, {5, 1, 3}), Count{5}}},
    {"Gaxpy_mv_32f",
     {m4, Size{4}, Size{4}, packed("v", {1, 1, 4}, 12), Size{4}, packed("v", {1, 1, 4}, 12), Size{4},
      result("v", S, {1, 1, 4})}},
    {"Gaxpy_mvav_64f",
     {m3, Size{3}, Size{3}, strided("va", {8, 1, 3}, 1, 0, 1), Size{3}, packed("v", {1, 1, 3}, 1), Size{3},
      result("va", S, {8, 1, 3}), Count{8}}},

    // Dot and cross products, norms and scaled sums
    {"DotProduct_vv_32f", {packed("v", {1, 1, 4}), packed("v", {1, 1, 4}), dense(1), Size{4}}},
    {"DotProduct_vv_32f", {packed("v", {1, 1, 17}, 1), packed("v", {1, 1, 17}, 1), dense(1), Size{17}}},
    {"DotProduct_vav_32f",
     {strided("va", {10000, 1, 5}, 1, 0, 1), packed("v", {1, 1, 5}, 3), dense(10000), Size{5}, Count{10000}},
     4},
    {"DotProduct_vava_32f",
     {strided("va", {7000, 1, 3}, 4, 0, 1), strided("va", {7000, 1, 3}, 4, 0, 1), dense(7000, placements::aligned),
      Size{3}, Count{7000}},
     4},
    {"DotProduct_vava_64f_L",
     {listed("va", {6, 1, 4}, {0, 2, 0, 2, 5, 1}), listed("va", {6, 1, 4}, {0, 2, 0, 2, 5, 1}), dense(6), Size{4},
      Count{6}}},
    {"DotProduct_vava_32f_P",
     {scattered("va", {5, 1, 4}, ramp(4), 1), scattered("va", {5, 1, 4}, ramp(4, -1, 3), 2), dense(5), Size{4},
      Count{5}}},
    {"CrossProduct_vv_64f", {packed("v", {1, 1, 3}), packed("v", {1, 1, 3}), result("v", S, {1, 1, 3})}},
    {"CrossProduct_vv_64f", {packed("v", {1, 1, 3}), packed("v", {1, 1, 3}, 1), result("v", S, {1, 1, 3})}},
    {"CrossProduct_vava_32f",
     {strided("va", {7, 1, 3}, 1, 0, 1), strided("va", {7, 1, 3}, 1, 0, 1, 1), result("va", S, {7, 1, 3}), Count{7}}},
    {"LComb_vav_32f",
     {strided("va", {6, 1, 5}, 2, 0, 1), 0.5F, packed("v", {1, 1, 5}, 3), -2.0F, result("va", S, {6, 1, 5}), Size{5},
      Count{6}}},
    {"Saxpy_vva_64f",
     {packed("v", {1, 1, 4}, 2), 3.0, strided("va", {6, 1, 4}, 1, 0, 1), result("va", S, {6, 1, 4}), Size{4},
      Count{6}}},
    {"L2Norm_va_32f", {strided("va", {20000, 1, 5}, 1, 0, 1), dense(20000), Size{5}, Count{20000}}, 4},

    // One number from a matrix, inverses and factorisations, with rows that overlap
    {"Trace_ma_32f", {strided("ma", {100, 4, 4}, 1, 1, 1), Size{4}, dense(100), Count{100}}},
    {"FrobNorm_m_64f", {strided("m", {1, 4, 5}, 0, 1, 1), Size{5}, Size{4}, dense(1)}},
    {"Det_ma_32f", {strided("ma", {7000, 3, 3}, 1, 2, 1), Size{3}, dense(12), dense(7000), Count{7000}}, 4},
    {"Det_m_64f", {strided("m", {1, 7, 7}, 0, 3, 1), Size{7}, dense(53), dense(1)}},
    {"Invert_m_32f", {strided("m", {1, 4, 4}, 0, 2, 1), dense(20), result("m", S, {1, 4, 4}), Size{4}}},
    {"Invert_m_32f", {strided("m", {1, 7, 7}, 0, 3, 1), dense(56), result("m", S, {1, 7, 7}), Size{7}}},
    {"Invert_ma_64f",
     {strided("ma", {6000, 4, 4}, 2, 3, 1), dense(18), result("ma", S, {6000, 4, 4}), Size{4}, Count{6000}},
     4},
    {"LUDecomp_m_32f", {strided("m", {1, 5, 5}, 0, 2, 1), indices(5), result("m", S, {1, 5, 5}), Size{5}}},
    // A factor and the right-hand side in the same memory
    {"LUBackSubst_mv_32f", {m4, Indices{{2, 0, 3, 1}}, packed("v", {1, 1, 4}, 8), result("v", S, {1, 1, 4}), Size{4}}},
    {"LUBackSubst_mv_32f",
     {packed("m", {1, 7, 7}), Indices{ramp(7, -1, 6)}, strided("v", {1, 1, 7}, 0, 0, 7, 3), result("v", S, {1, 1, 7}),
      Size{7}}},
    {"LUBackSubst_mava_64f_L",
     {listed("ma", {4, 3, 3}, {0, 0, 4, 4}, 3), Indices{cycle(12, {2, 0, 1})}, listed("va", {4, 1, 3}, {3, 3, 6, 1}),
      result("va", L, {4, 1, 3}), Size{3}, Count{4}}},
    {"QRDecomp_m_64f", {strided("m", {1, 5, 3}, 0, 1, 1), dense(5), result("m", S, {1, 5, 3}), Size{3}, Size{5}}},
    {"QRBackSubst_mv_32f",
     {packed("m", {1, 5, 3}), dense(5), strided("v", {1, 1, 5}, 0, 0, 3), result("v", S, {1, 1, 3}), Size{3}, Size{5}}},
    {"CholeskyDecomp_m_32f", {strided("m", {1, 4, 4}, 0, 1, 1), result("m", S, {1, 4, 4}), Size{4}}, 1, hilbert},
    {"CholeskyBackSubst_mv_64f", {m4, packed("v", {1, 1, 4}, 4), result("v", S, {1, 1, 4}), Size{4}}},
    {"CholeskyBackSubst_mva_32f_P",
     {scattered("m", {1, 3, 3}, ramp(9)), scattered("va", {4, 1, 3}, {0, 4, 8}, 1), result("va", P, {4, 1, 3}), Size{3},
      Count{4}}},

    // Eigenvalues of matrices whose rows slide, as a symmetric Hankel matrix does with a rowStride of one element
    {"EigenValuesSym_m_32f", {strided("m", {1, 5, 5}, 0, 1, 1), dense(25), dense(5), Size{5}}},
    {"EigenValuesVectorsSym_ma_64f",
     {strided("ma", {100, 3, 3}, 1, 1, 1), dense(9), result("ma", S, {100, 3, 3}), dense(300), Size{3}, Count{100}},
     4},
    {"EigenValues_m_64f", {strided("m", {1, 4, 4}, 0, 2, 1), dense(4), dense(4), Size{4}, dense(36)}},
    {"EigenValuesVectors_m_32f",
     {strided("m", {1, 5, 5}, 0, 3, 1), result("m", S, {1, 5, 5}), result("m", S, {1, 5, 5}), dense(5), dense(5),
      Size{5}, dense(100)}},

    // Movement from a source that overlaps itself
    {"Copy_ma_32f_SS", {strided("ma", {6, 3, 4}, 2, 4, 1), result("ma", S, {6, 3, 4}), Size{4}, Size{3}, Count{6}}},
    {"Copy_ma_64f_LS",
     {listed("ma", {5, 3, 3}, {0, 0, 4, 2, 0}, 3), result("ma", S, {5, 3, 3}), Size{3}, Size{3}, Count{5}}},
    {"Copy_va_32f_PS", {scattered("va", {6, 1, 5}, ramp(5, -1, 4), 1), result("va", S, {6, 1, 5}), Size{5}, Count{6}}},
    {"Transpose_m_32f", {strided("m", {1, 4, 6}, 0, 1, 1), Size{6}, Size{4}, result("m", S, {1, 6, 4})}},
    {"Transpose_m_32f", {strided("m", {1, 40, 40}, 0, 1, 1), Size{40}, Size{40}, result("m", S, {1, 40, 40})}},
    {"Transpose_ma_64f_L",
     {listed("ma", {4, 3, 3}, {0, 1, 0, 1}, 3), Size{3}, Size{3}, result("ma", L, {4, 3, 3}), Count{4}}},
    {"Extract_m_32f", {strided("m", {1, 3, 5}, 0, 2, 1), dense(15), Size{5}, Size{3}}},

    // The helpers of fixed size, with points that all lie in one place or slide through the matrix
    {"Mul_mm4x4_32f", {fixed(16, 0), fixed(16, 0), dense(16)}},
    {"DotProduct_v3_32f", {fixed(3, 1), fixed(3, 1), dense(1)}},
    {"CrossProduct_v3_32f", {fixed(3, 0), fixed(3, 1), dense(3)}},
    {"AffineTransform_m4v3a_32f", {fixed(16, 0), points(20, 0, 12), dense(80), 16, Count{20}}},
    {"AffineTransform_m4v3a_32f", {fixed(16, 0), points(20, 1, 0), dense(80), 16, Count{20}}},
    {"AffineTransform3DH_mva_32f",
     {m4, strided("va", {2000, 1, 3}, 1, 0, 1), result("va", S, {2000, 1, 3}), Count{2000}},
     4},
};

TEST(Sharing, SourcesThatShareMemoryGiveTheBitsOfSeparateCopies) {
    for (const Case& call : cases) {
        SCOPED_TRACE(call.name);
        std::vector<int> positions;
        for (const Item& item : call.items)
            if (const auto* spread = std::get_if<Spread>(&item))
                std::ranges::copy(spread->positions(), std::back_inserter(positions));
        ASSERT_TRUE(repeats(positions)) << "the sources do not share";

        const bool isDouble = call.name.find("_64f") != std::string::npos;
        const Outcome shared = isDouble ? run<double>(call, true) : run<float>(call, true);
        const Outcome separate = isDouble ? run<double>(call, false) : run<float>(call, false);
        EXPECT_EQ(shared.status, separate.status);
        EXPECT_TRUE(shared.results == separate.results) << "the results differ";
        EXPECT_TRUE(shared.sourcesUnchanged && separate.sourcesUnchanged) << "a source was written";
        if (call.threads > 1) {
            EXPECT_GT(shared.threadQueries, 0) << "the call stayed on the caller's thread";
        }
    }
}

} // namespace
} // namespace test
