// Copy, Extract, LoadIdentity and Transpose.
#include <algorithm>
#include <cfenv>
#include <numeric>

#include "support/fixture.h"

namespace test {
namespace {

// Sends distinct NaNs through the copy, extract and transpose exports and compares destination and
// source in memory. The functions copies(), extractions() and transpositions() build the calls as
// Move objects, and expectMoved() runs and checks each one. Identities are checked by value and,
// where their elements overlap, against a model that replays the order of the stores. Other tests
// pin down the order of argument checks, the results when source and destination share memory, and
// how often a transpose asks for the cache size.
constexpr Extent shapes[] = {{1, 1, 1}, {3, 3, 3}, {3, 4, 4}, {2, 5, 5}, {2, 6, 6}, {2, 7, 7}, {3, 5, 2}, {2, 3, 14}};
// Copy exports carry two of these letters, source first, so zelmCopy_va_32f_SP goes from Standard
// to PerElement.
constexpr std::pair<const char*, Layout> layoutLetters[] = {
    {"S", Layout::Standard}, {"L", Layout::PerObject}, {"P", Layout::PerElement}};

Extent transposed(Extent extent) { return {extent.count, extent.columns, extent.rows}; }

// As much of an extent as an operand of this form has.
Extent fitted(const std::string& form, Extent extent) {
    // A trailing a keeps the count and a leading v leaves a single row: for the form v, {2, 3, 14}
    // becomes {1, 1, 14}.
    return {form.ends_with('a') ? extent.count : 1, form.starts_with('v') ? 1 : extent.rows, extent.columns};
}

Arguments& addSizes(Arguments& arguments, const std::string& form, Extent extent) {
    arguments.add(Size{extent.columns});
    return form.starts_with('v') ? arguments : arguments.add(Size{extent.rows});
}

// Distinct signalling NaNs, which any arithmetic or conversion would change.
template <class T>
Operand<T> signallingNans(const std::string& form, Layout layout, Extent extent, Placement placement) {
    const Operand<T> operand(form, layout, extent, placement);
    // All exponent bits are set, the quiet bit is clear and the rest is nonzero, which makes a
    // signalling NaN. Counting up in the low bits gives each element its own value, so a misplaced
    // one is noticed. For float, memcpy takes the first four bytes, which are the low ones on a
    // little-endian machine.
    std::uint64_t bits = sizeof(T) == 4 ? 0x7F800001 : 0x7FF0000000000001;
    operand.forEach([&](int n, int r, int c) { std::memcpy(operand.address(n, r, c), &++bits, sizeof(T)); });
    return operand;
}

// One call that moves src to dst.
template <class T>
struct Move {
    Export function;
    Operand<T> src, dst;
    bool transposes;
    Arguments arguments;

    // Compares in memory, since a NaN that passes through the x87 turns quiet. A signalling NaN that any arithmetic
    // touched would also raise FE_INVALID.
    void expectMoved() const {
        // Floating-point flags are sticky, so whatever the setup raised must be cleared before the
        // call.
        std::feclearexcept(FE_ALL_EXCEPT);
        ASSERT_EQ(function.call(arguments), StatusOk) << function.name();
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << function.name() << " raises a flag";
        int wrong = 0;
        dst.forEach([&](int n, int r, int c) {
            const std::byte* source = transposes ? src.address(n, c, r) : src.address(n, r, c);
            wrong += std::memcmp(dst.address(n, r, c), source, sizeof(T)) != 0;
        });
        EXPECT_EQ(wrong, 0) << function.name() << " to " << dst.extent().rows << " x " << dst.extent().columns;
    }
};

template <class T>
std::vector<Move<T>> copies(Extent shape, Placement srcPlacement, Placement dstPlacement) {
    std::vector<Move<T>> moves;
    for (const std::string form : {"ma", "va"})
        for (const auto& from : layoutLetters)
            for (const auto& to : layoutLetters) {
                const Extent extent = fitted(form, shape);
                const auto src = signallingNans<T>(form, from.second, extent, srcPlacement);
                const Operand<T> dst(form, to.second, extent, dstPlacement);
                Arguments arguments(src, dst);
                addSizes(arguments, form, extent).add(Count{extent.count});
                const Export function("zelmCopy_" + form + "_" + typeCode<T> + "_" + from.first + to.first);
                moves.push_back({function, src, dst, false, arguments});
            }
    return moves;
}

template <class T>
std::vector<Move<T>> extractions(Extent shape, Placement placement) {
    std::vector<Move<T>> moves;
    for (const std::string form : {"m", "t", "v", "ma", "ta", "va"})
        for (const Export& function : exportsOf<T>("Extract_" + form)) {
            const bool transposes = form.starts_with('t');
            // The extent is that of the destination. For a t form the source is stored the other
            // way round: a 3 by 14 result comes from a 14 by 3 matrix, yet the sizes passed are
            // the result's 14 columns and 3 rows.
            const Extent extent = fitted(form, shape), stored = transposes ? transposed(extent) : extent;
            const auto src = signallingNans<T>(form, function.layout(), stored, placement);
            const auto dst = Operand<T>::dense(extent, placement);
            Arguments arguments(src, dst);
            addSizes(arguments, form, extent).add(Count{extent.count});
            moves.push_back({function, src, dst, transposes, arguments});
        }
    return moves;
}

template <class T>
Move<T> transposition(const Export& function, Extent shape, Placement from, Placement to) {
    const std::string form = function.takesCount() ? "ma" : "m";
    const Extent extent = fitted(form, shape);
    const auto src = signallingNans<T>(form, function.layout(), extent, from);
    const Operand<T> dst(form, function.layout(), transposed(extent), to);
    // Unlike in extractions(), the sizes passed are those of the source; the destination has them
    // swapped.
    return {function, src, dst, true,
            Arguments(src, Size{extent.columns}, Size{extent.rows}, dst, Count{extent.count})};
}

template <class T>
std::vector<Move<T>> transpositions(Extent shape, Placement from, Placement to) {
    std::vector<Move<T>> moves;
    for (const std::string operation : {"Transpose_m", "Transpose_ma"})
        for (const Export& function : exportsOf<T>(operation))
            moves.push_back(transposition<T>(function, shape, from, to));
    return moves;
}

template <class T>
Arguments identityArguments(const Operand<T>& dst) {
    return Arguments(dst, Size{dst.extent().columns}, Size{dst.extent().rows}, Count{dst.extent().count});
}

void expectLoneObjectNeedsNoStride(const Export& function, Arguments arguments) {
    // The arguments came by value, so these changes stay here. With one object there is no next
    // one to reach, and even a stride of -3 has to be accepted.
    arguments[Role::Count].integer = 1;
    for (Argument& argument : arguments.list)
        if (argument.role == Role::ObjectStride)
            argument.integer = -3;
    EXPECT_EQ(function.call(arguments), StatusOk) << function.name();
}

template <class T>
class Movement : public testing::Test {};
TYPED_TEST_SUITE(Movement, ElementTypes);

TYPED_TEST(Movement, MovesEveryBit) {
    // For copies and transpositions, a placement is tried on one side at a time with the default
    // on the other, so a failure hints at whether loading or storing is wrong.
    for (const Extent& shape : shapes)
        for (const Placement& placement : placements::all)
            for (const auto& moves :
                 {copies<TypeParam>(shape, placement, {}), copies<TypeParam>(shape, {}, placement),
                  transpositions<TypeParam>(shape, placement, {}), transpositions<TypeParam>(shape, {}, placement),
                  extractions<TypeParam>(shape, placement)})
                for (const auto& move : moves)
                    move.expectMoved();
}

TYPED_TEST(Movement, LoadsIdentities) {
    for (const Export& function : exportsOf<TypeParam>("LoadIdentity_ma"))
        for (const Extent& shape : shapes)
            for (const Placement& placement : placements::all) {
                const Operand<TypeParam> dst("ma", function.layout(), shape, placement);
                ASSERT_EQ(function.call(identityArguments(dst)), StatusOk);
                ASSERT_TRUE(holds(dst, [](int, int r, int c) { return TypeParam(r == c); })) << function.name();
            }
}

// Where the caller lets elements of the destination overlap, the order of the stores shows. Matrix by matrix and row
// by row, zeros in column order and then the one; zelmLoadIdentity_ma_32f, where a row's floats are consecutive,
// stores a 4x4 matrix's rows in the order 0, 2, 3, 1.
template <class T>
struct OverlappingIdentities {
    struct Steps {
        int object, row, element; // counted in elements
    };

    Layout layout;
    int width, height, count;
    Steps steps;
    int misalignment; // of the first element from a multiple of 16 bytes, in elements

    // Mutable because the two const methods below both refill it and write to it. The 64 elements
    // are enough for the cases listed: the farthest store, in the 6 by 6 one, goes to element 1 +
    // 9 + 15 + 5 = 30.
    alignas(16) mutable T memory[64]{};

    T* element(int n, int r, int c) const {
        return memory + misalignment + n * steps.object + r * steps.row + c * steps.element;
    }

    std::vector<T> byTheOrderOfStores() const {
        // Starts at 100 so that an element left alone differs from a stored 0 or 1.
        std::iota(memory, memory + 64, T(100));
        std::vector<int> rows(height);
        std::iota(rows.begin(), rows.end(), 0);
        if (sizeof(T) == 4 && layout == Layout::Standard && steps.element == 1 && width == 4 && height == 4)
            rows = {0, 2, 3, 1};
        for (int n = 0; n < count; ++n)
            for (const int r : rows) {
                // The whole row is cleared before its one is stored, so a row stored later can
                // wipe out the one of a row stored earlier.
                for (int c = 0; c < width; ++c)
                    *element(n, r, c) = 0;
                if (r < width)
                    *element(n, r, r) = 1;
            }
        // All of the memory is returned, so a store outside the matrices shows up too.
        return {memory, memory + 64};
    }

    std::vector<T> byTheLibrary() const {
        std::iota(memory, memory + 64, T(100));
        constexpr int bytes = sizeof(T);
        // PerObject takes a pointer to each object. PerElement takes one to each element of object
        // 0 and reaches further objects by the stride.
        std::vector<T*> objects, elements;
        for (int n = 0; n < count; ++n)
            objects.push_back(element(n, 0, 0));
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c)
                elements.push_back(element(0, r, c));
        const Export function = exportOf<T>("LoadIdentity_ma", layout);
        const Arguments arguments =
            layout == Layout::Standard
                ? Arguments(element(0, 0, 0), steps.object * bytes, steps.row * bytes, steps.element * bytes)
            : layout == Layout::PerObject ? Arguments(objects.data(), 0, steps.row * bytes, steps.element * bytes)
                                          : Arguments(elements.data(), 0, steps.object * bytes);
        EXPECT_EQ(function.call(Arguments(arguments).add(Size{width}, Size{height}, Count{count})), StatusOk);
        return {memory, memory + 64};
    }
};

TYPED_TEST(Movement, LoadsIdentitiesInOrderWhereTheyOverlap) {
    using Identities = OverlappingIdentities<TypeParam>;
    const struct {
        int width, height, count;
        typename Identities::Steps steps;
        int misalignment;
    } cases[] = {
        {4, 4, 1, {0, 1, 1}, 0}, {4, 4, 1, {0, 1, 1}, 1}, {4, 4, 2, {6, 2, 1}, 0},  {4, 4, 3, {4, 4, 1}, 0},
        {3, 3, 2, {5, 1, 1}, 0}, {3, 3, 2, {4, 2, 1}, 1}, {5, 5, 1, {0, 2, 1}, 0},  {6, 6, 2, {9, 3, 1}, 1},
        {4, 4, 1, {0, 1, 2}, 0}, {2, 5, 1, {0, 1, 1}, 0}, {12, 2, 1, {0, 5, 1}, 1},
    };
    for (const Layout layout : {Layout::Standard, Layout::PerObject, Layout::PerElement})
        for (const auto& c : cases) {
            const Identities identities{layout, c.width, c.height, c.count, c.steps, c.misalignment};
            // Both sides refill the same memory and return copies of it, so it does not matter
            // which is evaluated first.
            EXPECT_EQ(identities.byTheLibrary(), identities.byTheOrderOfStores())
                << exportOf<TypeParam>("LoadIdentity_ma", layout).name() << ", " << c.count << " of " << c.height
                << " by " << c.width << " at steps " << c.steps.object << ", " << c.steps.row << ", "
                << c.steps.element;
        }
}

// Rows start one float apart. In the order 0, 2, 3, 1, row 1 comes last and leaves 0, 1, 0, 0 in
// elements 1 to 4, so element 2 is 1. In ascending order row 2 would clear it, and the result
// would be 1, 0, 0, 0, 0, 0, 1.
TEST(OverlappingMovement, LoadsA4x4IdentityByItsConstantRows) {
    alignas(16) float memory[7];
    ASSERT_EQ(zelmLoadIdentity_ma_32f(memory, 0, 4, 4, 4, 4, 1), StatusOk);
    EXPECT_EQ(std::vector<float>(memory, memory + 7), (std::vector<float>{1, 0, 1, 0, 0, 0, 1}));
}

TYPED_TEST(Movement, ChecksItsArguments) {
    // Two objects, so that the stride between them counts; for a lone object it is ignored.
    constexpr Extent shape{2, 2, 3};
    const CheckOrder stridesFirst{Check::Pointers,     Check::Sizes,   Check::Count,
                                  Check::InnerStrides, Check::Offsets, Check::ObjectStrides};
    const CheckOrder offsetsFirst{Check::Pointers, Check::Sizes, Check::Count, Check::Offsets, Check::Strides};

    for (const auto& copy : copies<TypeParam>(shape, {}, {})) {
        const std::string& name = copy.function.name();
        // These two test the offsets ahead of every stride, while the other copies test the inner
        // strides first.
        const bool odd = name == "zelmCopy_va_32f_SP" || name == "zelmCopy_va_32f_LP";
        expectChecks(copy.function, copy.arguments, odd ? offsetsFirst : stridesFirst);
        expectLoneObjectNeedsNoStride(copy.function, copy.arguments);
    }
    for (const auto& extraction : extractions<TypeParam>({1, 2, 3}, {})) {
        const Export& function = extraction.function;
        // Extracting a single object through a table of elements tests the sizes before the
        // pointers, with zelmExtract_v_32f_P as the exception.
        const bool odd = function.layout() == Layout::PerElement && !function.takesCount() &&
                         function.name() != "zelmExtract_v_32f_P";
        expectChecks(function, extraction.arguments,
                     odd ? CheckOrder{Check::Sizes, Check::Pointers, Check::Offsets} : offsetsFirst);
    }
    for (const Export& function : exportsOf<TypeParam>("LoadIdentity_ma")) {
        const auto arguments = identityArguments(Operand<TypeParam>("ma", function.layout(), shape));
        const bool odd = function.name().ends_with("32f_P");
        expectChecks(function, arguments,
                     odd ? CheckOrder{Check::Pointers, Check::Sizes, Check::Offsets, Check::Count, Check::Strides}
                         : stridesFirst);
        expectLoneObjectNeedsNoStride(function, arguments);
    }
    for (const auto& move : transpositions<TypeParam>({1, 2, 3}, {}, {}))
        expectChecks(move.function, move.arguments);
}

TYPED_TEST(Movement, ExtractRefusesATableTooLongToIndex) {
    for (const std::string form : {"m", "ma"})
        for (const int height : {32768, 65536, 65537}) { // the product wraps to below, exactly and above zero
            const Export function = exportOf<TypeParam>("Extract_" + form, Layout::PerElement);
            Arguments arguments(Operand<TypeParam>(form, Layout::PerElement, {}), Operand<TypeParam>::dense(1),
                                Size{65536}, Size{height}, Count{1});
            EXPECT_EQ(function.call(arguments), StatusBadSize);
            // With both faults present, the offset is the one reported.
            arguments[Role::Offset].integer = -1;
            EXPECT_EQ(function.call(arguments), StatusBadOffset);
        }
}

// A contiguous call reads each matrix whole first. A _P call reads each element just before it writes it, in the
// order of the destination, so that the source's lower triangle is mirrored into the upper one.
TYPED_TEST(Movement, TransposesSmallSquaresInPlace) {
    const auto value = [](int n, int r, int c) { return TypeParam(100 * n + 10 * r + c); };
    for (const std::string form : {"m", "ma"})
        for (const auto& [letter, layout] : layoutLetters) {
            if (form == "m" && layout == Layout::PerObject)
                continue;
            const bool byElement = layout == Layout::PerElement;
            for (const int order : {3, 4, 5, 6}) {
                const int count = form == "m" ? 1 : 2;
                const auto a = Operand<TypeParam>(form, layout, {count, order, order}).fill(value);
                const Export function = exportOf<TypeParam>("Transpose_" + form, layout);
                ASSERT_EQ(function(a, Size{order}, Size{order}, a, Count{count}), StatusOk);
                EXPECT_TRUE(holds(a,
                                  [&](int n, int r, int c) {
                                      // At order 3, (0, 1) is written early and takes 10 from (1,
                                      // 0). When (1, 0) is reached, (0, 1) already holds 10, so
                                      // both end up with the element from the lower triangle.
                                      return byElement ? value(n, std::max(r, c), std::min(r, c)) : value(n, c, r);
                                  }))
                    << function.name() << " at order " << order;
            }
        }
}

TEST(OverlappingMovement, SmearsForwards) {
    for (const int length : {4, 37})
        for (const int lead : {1, 3, 4, 5}) {
            std::vector<float> copied(length + lead), expected;
            std::iota(copied.begin(), copied.end(), 0.0F);
            // Going element by element, each load finds what was stored lead places earlier, so
            // the first lead values repeat: 0, 1, 2, 0, 1, 2 for a lead of 3. Loading four at once
            // with a lead of 1 would give 0, 0, 1, 2, 3 instead of zeros.
            for (int k = 0; k < length + lead; ++k)
                expected.push_back(static_cast<float>(k % lead));
            std::vector<float> extracted = copied;
            ASSERT_EQ(zelmCopy_va_32f_SS(copied.data(), 0, 4, &copied[lead], 0, 4, length, 1), StatusOk);
            ASSERT_EQ(zelmExtract_v_32f(extracted.data(), 4, &extracted[lead], length), StatusOk);
            EXPECT_EQ(copied, expected);
            EXPECT_EQ(extracted, expected);
        }
}

TEST(OverlappingMovement, ExtractWalksATableEntryByEntry) {
    std::vector<float> data{1, 2, 3, 4, 5};
    const float* table[] = {data.data(), &data[1]};
    // Entry 0 is followed for both objects first: data[1] = data[0] = 1 and data[3] = data[2] = 3.
    // Then comes entry 1: data[2] = data[1] = 1 and data[4] = data[3] = 3.
    ASSERT_EQ(zelmExtract_va_32f_P(table, 0, 8, &data[1], 2, 2), StatusOk);
    EXPECT_EQ(data, (std::vector<float>{1, 1, 1, 3, 3})); // object by object would give all ones
}

TEST(BlockedTranspose, AsksForTheCacheSizeOnlyWhenItMatters) {
    // The number of elements alone does not decide: 128 by 131 floats cause no query, though they
    // are more than 129 by 129, which cause one. Likewise 500 matrices of 6 by 6 cause none, while
    // 257 of 8 by 8 cause one with fewer elements.
    const struct {
        const char* name;
        Extent shape;
        // In the last two cases, 355007 less a quarter of it, rounded down to 88751, is 266256
        // bytes. That is source and destination together, 2 * 2 * 129 * 129 * 4. One byte less of
        // cache leaves 266255, and one query is expected in place of three.
        int cacheBytes, queries;
    } cases[] = {
        {"m_32f", {1, 128, 131}, 1000, 0},
        {"m_32f", {1, 129, 129}, 0, 1},
        {"m_32f", {1, 131, 129}, 1000, 1}, // streams in one band
        {"m_32f", {1, 130, 144}, 1000, 1}, // streams in three
        {"m_64f", {1, 131, 129}, 1000, 0},
        {"ma_32f", {256, 8, 8}, 1000, 0},
        {"ma_32f", {257, 8, 8}, 1000, 1},
        {"ma_32f", {500, 6, 6}, 1000, 0},
        {"ma_32f", {2, 129, 129}, 0, 3},
        {"ma_32f_L", {2, 129, 129}, 355007, 3}, // three quarters of it hold the array exactly
        {"ma_32f_L", {2, 129, 129}, 355006, 1},
    };
    for (const auto& c : cases)
        for (const Placement& placement : {placements::aligned, placements::oddAddress}) {
            const Export function(std::string("zelmTranspose_") + c.name);
            // Supplies the cache size and counts the queries, so it has to exist before the call
            // and until the counts are read.
            const ScriptedCore core(4);
            core.setCacheBytes(c.cacheBytes);
            if (function.name().ends_with("64f"))
                transposition<double>(function, c.shape, placements::dense, placement).expectMoved();
            else
                transposition<float>(function, c.shape, placements::dense, placement).expectMoved();
            EXPECT_EQ(core.cacheQueries(), c.queries) << c.name << " with a cache of " << c.cacheBytes;
            EXPECT_EQ(core.threadQueries(), 0);
        }
}

} // namespace
} // namespace test
