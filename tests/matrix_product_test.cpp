// Mul on two matrices, plain or transposed, single or in arrays.
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <map>

#include "support/fixture.h"

namespace test {
namespace {

// A rows x inner matrix times an inner x columns matrix, as they are read.
struct ProductSizes {
    int rows, inner, columns;
};

constexpr ProductSizes square(int order) { return {order, order, order}; }

// One export, and what its documentation says about its sums.
struct Product {
    Export function;
    // The first letter is m or t, t for a factor stored transposed. A second letter a means one
    // matrix per object, and without it one matrix serves them all.
    std::string formA, formB;

    // True if each sum starts from its first term and adds the rest in index order. That takes a
    // square product of order 3 up to a limit, which is 6 unless a table names the export. A limit
    // of 0 rules out every order, and "tm_32f" with 5 is fixed at order 5 but not at 6 when
    // contiguous.
    bool isFixed(ProductSizes sizes, bool contiguous) const {
        // The keys join both forms without a separator: "mta" is m times ta, and "mat" is ma times
        // t.
        static const std::map<std::string, int> whenContiguous{
            {"tm_32f", 5}, {"mta_32f_L", 0}, {"tta_32f_L", 0}, {"tta_64f_L", 0}};
        static const std::map<std::string, int> otherwise{
            {"mama_32f", 5},  {"mam_32f_L", 3}, {"mat_32f", 3},   {"mat_32f_L", 3}, {"tam_32f", 3},
            {"tam_32f_L", 3}, {"tat_32f_L", 3}, {"mam_32f_P", 3}, {"mat_32f_P", 3}, {"tam_32f_P", 3}};
        const auto& limits = contiguous ? whenContiguous : otherwise;
        // std::size of the literal counts its terminating zero, 8 in all, which skips the
        // underscore too: "zelmMul_tm_32f" becomes "tm_32f".
        const auto limit = limits.find(function.name().substr(std::size("zelmMul")));
        return sizes.rows == sizes.inner && sizes.rows == sizes.columns && sizes.rows >= 3 &&
               sizes.rows <= (limit == limits.end() ? 6 : limit->second);
    }

    // From this row on, the even and the odd terms are summed apart; a result equal to sizes.rows
    // means that no row is. Only the rows left over from groups of four qualify. A contiguous mm
    // product of 6 x 4 x 3 gives 4, so rows 4 and 5 split, whereas 7 rows leave three over and
    // split none.
    int firstEvenOddRow(ProductSizes sizes, bool contiguous) const {
        const std::string family{formA[0], formB[0]};
        const int rest = sizes.rows % 4;
        const bool splits = (rest == 1 && family != "mt") || (rest == 2 && (family == "mm" || family == "tt"));
        return splits && contiguous && !isFixed(sizes, contiguous) ? sizes.rows - rest : sizes.rows;
    }
};

template <class T>
std::vector<Product> allProducts() {
    // Four forms on each side make 16 operations, each taken with every export that exportsOf
    // finds for it.
    std::vector<Product> products;
    for (const std::string a : {"m", "ma", "t", "ta"})
        for (const std::string b : {"m", "ma", "t", "ta"})
            for (const Export& function : exportsOf<T>(std::string("Mul_").append(a).append(b)))
                products.push_back({function, a, b});
    return products;
}

struct Placements {
    // Deliberately implicit, so that a test can pass a single Placement where both factors and the
    // result are to share it.
    Placements(Placement all = {}) : a(all), b(all), dst(all) {}
    Placements(Placement a, Placement b, Placement dst) : a(a), b(b), dst(dst) {}

    Placement a, b, dst;
};

// Serves as both the input of a call and its expected result: operator() computes an element from
// the factors on demand. The factors must therefore still hold their elements when the result is
// compared.
template <class T>
struct ProductProblem {
    ProductProblem(const Product& product, ProductSizes sizes, Placements at = {}, int count = 2)
        : a(operand(product, product.formA, {count, sizes.rows, sizes.inner}, at.a)),
          b(operand(product, product.formB, {count, sizes.inner, sizes.columns}, at.b)),
          dst(operand(product, product.function.takesCount() ? "ma" : "m", {count, sizes.rows, sizes.columns}, at.dst)),
          contiguous(product.function.layout() != Layout::PerElement &&
                     at.a.elementGap + at.b.elementGap + at.dst.elementGap == 0),
          fixed(product.isFixed(sizes, contiguous)), firstEvenOddRow(product.firstEvenOddRow(sizes, contiguous)),
          inner(sizes.inner) {
        Random random;
        random.fill(a);
        random.fill(b);
    }

    // asRead is a copy, so the swap stays local. A 2 x 3 factor of form t is stored as 3 x 2.
    static Operand<T> operand(const Product& product, const std::string& form, Extent asRead, Placement placement) {
        if (form[0] == 't')
            std::swap(asRead.rows, asRead.columns);
        return Operand<T>(form, product.function.layout(), asRead, placement);
    }

    // The sizes passed are those of the stored matrices, columns before rows, so for a transposed
    // factor they are the swapped ones.
    Arguments arguments() const {
        return Arguments(a, Size{a.extent().columns}, Size{a.extent().rows}, b, Size{b.extent().columns},
                         Size{b.extent().rows}, dst, Count{dst.extent().count});
    }

    T operator()(int n, int row, int column) const {
        const auto term = [&](int k) { return a.asRead(n, row, k) * b.asRead(n, k, column); };
        int k = 0;
        // Starting from the first term instead of 0 shows when the terms are -0: the sum stays -0,
        // where 0 + -0 is +0 in most rounding modes.
        T sum = fixed ? term(k++) : 0;
        // Fixed products never get here, as their firstEvenOddRow equals the number of rows, so k
        // is still 0 and sum takes the even terms.
        if (row >= firstEvenOddRow) {
            T odd = 0;
            for (; k + 1 < inner; k += 2) {
                sum += term(k);
                odd += term(k + 1);
            }
            // The odd terms join before a last unpaired one: with inner 5 the sum is ((t0 + t2) +
            // (t1 + t3)) + t4.
            sum += odd;
        }
        for (; k < inner; ++k)
            sum += term(k);
        return sum;
    }

    Operand<T> a, b, dst;
    // fixed and firstEvenOddRow are computed from contiguous, so it must stay declared before
    // them.
    bool contiguous, fixed;
    int firstEvenOddRow, inner;
};

template <class T>
class MatrixProducts : public testing::Test {};
TYPED_TEST_SUITE(MatrixProducts, ElementTypes);

TYPED_TEST(MatrixProducts, MatchTheReferenceToTheBit) {
    using namespace placements;
    // The squares run past both ends of the fixed orders. Among the others, {4, 5, 4} has a square
    // result but is not fixed, {5, 4, 4} and {9, 7, 10} leave one row over from groups of four,
    // {6, 6, 5} leaves two, and {8, 1, 1} has sums of one term.
    const ProductSizes allSizes[] = {square(1), square(2), square(3), square(4), square(5),  square(6), square(7),
                                     {3, 3, 4}, {4, 5, 4}, {5, 4, 4}, {6, 6, 5}, {9, 7, 10}, {8, 1, 1}};
    // The last three stride one operand at a time, and each must be enough to change the order of
    // summation.
    const Placements allPlacements[] = {dense,
                                        {padded, oddAddress, aligned},
                                        {strided, dense, dense},
                                        {dense, strided, dense},
                                        {dense, dense, strided}};
    for (const Product& product : allProducts<TypeParam>())
        for (const ProductSizes sizes : allSizes)
            for (const Placements& at : allPlacements) {
                const ProductProblem<TypeParam> p(product, sizes, at);
                ASSERT_EQ(product.function.call(p.arguments()), StatusOk);
                ASSERT_TRUE(holds(p.dst, p))
                    << product.function.name() << ", " << sizes.rows << " x " << sizes.inner << " x " << sizes.columns;
            }
}

// The terms 1, u, -1, u add up to u in index order, and to 2u with the even and the odd ones apart.
TYPED_TEST(MatrixProducts, SumOnlyTheDocumentedRowsEvenOdd) {
    using T = TypeParam;
    // 1 + u lies halfway between two numbers and rounds to the even one, 1, so in index order the
    // first u is lost and the second survives. Apart, 1 - 1 is 0 and u + u is 2u. The two zeros
    // pad the sums of five and six terms.
    constexpr T u = std::numeric_limits<T>::epsilon() / 2, terms[] = {1, u, -1, u, 0, 0};
    for (const Product& product : allProducts<T>())
        for (const ProductSizes sizes : {square(5), square(6), {1, 4, 7}, {6, 4, 3}, {7, 5, 2}})
            for (const Placement placement : {placements::dense, placements::strided}) {
                const ProductProblem<T> p(product, sizes, placement, 1);
                // The term is chosen by the summation index, which is the stored row of a
                // transposed factor and the stored column of a plain one.
                p.a.fill([&](int, int row, int column) { return terms[product.formA[0] == 't' ? row : column]; });
                p.b.assign({1});
                ASSERT_EQ(product.function.call(p.arguments()), StatusOk);
                ASSERT_TRUE(holds(p.dst, [&](int, int row, int) { return row < p.firstEvenOddRow ? u : 2 * u; }))
                    << product.function.name() << ", " << sizes.rows << " rows";
            }
}

// Rounding toward -infinity, +0 + -0 is -0, so every sum keeps it.
TYPED_TEST(MatrixProducts, KeepANegativeZeroOnlyAtFixedOrders) {
    using T = TypeParam;
    for (const int mode : roundingModes)
        for (const Product& product : allProducts<T>())
            for (const ProductSizes sizes : {square(1),
                                             square(2),
                                             square(3),
                                             square(4),
                                             square(5),
                                             square(6),
                                             square(7),
                                             {3, 3, 4},
                                             {4, 3, 4},
                                             {4, 3, 3},
                                             {5, 1, 3},
                                             {9, 2, 5},
                                             {6, 3, 2}})
                for (const Placement placement :
                     {placements::dense, placements::strided, placements::oddAddress, Placement{.address = 8}}) {
                    const ProductProblem<T> p(product, sizes, placement, 1);
                    // Each product is now -0 times 1, which is -0. What is left to see is whether
                    // the sum began at +0 or at its first term.
                    p.a.assign({-T(0)});
                    p.b.assign({1});
                    ASSERT_EQ(inRoundingMode(mode, [&] { return product.function.call(p.arguments()); }), StatusOk);
                    // The expected zeros are chosen by the mode passed to the call and not
                    // computed, so this comparison can run in the usual mode.
                    ASSERT_TRUE(
                        holds(p.dst, [&](int, int, int) { return p.fixed || mode == FE_DOWNWARD ? -T(0) : T(0); }))
                        << product.function.name() << ", " << sizes.rows << " rows";
                }
}

TYPED_TEST(MatrixProducts, MayReplaceEitherFactorAtFixedOrders) {
    using Problem = ProductProblem<TypeParam>;
    for (const Product& product : allProducts<TypeParam>())
        for (const int order : {3, 4, 5, 6})
            for (const Placement placement : {placements::dense, placements::strided})
                for (const bool left : {true, false}) {
                    // Never passed to the export, this copy keeps its factors and gives the
                    // expected result. Both problems must be filled alike for that.
                    const Problem original(product, square(order), placement);
                    // A factor shared by several objects is skipped, since one matrix has no room
                    // for a result per object.
                    if (!original.fixed ||
                        (left ? original.a : original.b).extent().count != original.dst.extent().count)
                        continue;
                    Problem p(product, square(order), placement);
                    p.dst = left ? p.a : p.b;
                    ASSERT_EQ(product.function.call(p.arguments()), StatusOk);
                    ASSERT_TRUE(holds(p.dst, original)) << product.function.name() << ", order " << order;
                }
}

// The least count whose elements, those of both factors and the result together, exceed the
// threshold of the layout. Two arrays of order 3 in contiguous Standard layout need 27 n > 36864,
// so 1366. If A is shared, it adds its 9 elements once: 9 + 18 n > 36864 gives 2048.
int firstThreadedCount(const Product& product, ProductSizes sizes, bool contiguous) {
    const Layout layout = product.function.layout();
    const int threshold = layout == Layout::PerElement               ? 9216
                          : layout == Layout::Standard && contiguous ? 36864
                                                                     : 18432;
    return leastCount([&](int count) {
        const int a = sizes.rows * sizes.inner * (product.formA.ends_with('a') ? count : 1);
        const int b = sizes.inner * sizes.columns * (product.formB.ends_with('a') ? count : 1);
        return a + b + sizes.rows * sizes.columns * count > threshold;
    });
}

// The shared factor lies in the first result, which the calling thread writes while the others are still starting.
// That holds at every order that the call sums in fixed order.
TYPED_TEST(MatrixProducts, ReadASharedFactorBeforeAnyThreadOverwritesIt) {
    using Problem = ProductProblem<TypeParam>;
    for (const Product& product : allProducts<TypeParam>()) {
        const bool sharesA = !product.formA.ends_with('a');
        // Goes on only if exactly one factor is shared: an A without a count needs a B with one,
        // and the reverse. PerObject exports are left out.
        if (sharesA != product.formB.ends_with('a') || product.function.layout() == Layout::PerObject)
            continue;
        for (const int order : {3, 4, 5, 6})
            for (const Placement placement : {placements::dense, placements::strided}) {
                const bool contiguous = product.function.layout() != Layout::PerElement && placement.elementGap == 0;
                const Problem p(product, square(order), placement,
                                firstThreadedCount(product, square(order), contiguous));
                if (!p.fixed)
                    continue;
                const auto& shared = sharesA ? p.a : p.b;
                Arguments call = p.arguments();
                const auto pointerTo = [&](const auto& operand) {
                    const void* pointer = operand.storage()->arguments()[0].pointer;
                    return std::ranges::find(call.list, pointer, &Argument::pointer);
                };
                // The shared factor's pointer is redirected to the result, but its strides stay as
                // they were. They fit because both operands are square, of one order and one
                // placement.
                pointerTo(shared)->pointer = pointerTo(p.dst)->pointer;
                // Puts the factor's elements where the call will now look for them. p still reads
                // them from the factor's own storage, which the call no longer sees, so p remains
                // a valid reference.
                shared.forEach([&](int, int row, int column) { p.dst.set(0, row, column, shared(0, row, column)); });

                const ScriptedCore core(4);
                ASSERT_EQ(product.function.call(call), StatusOk);
                EXPECT_TRUE(holds(p.dst, p)) << product.function.name() << ", order " << order;
            }
    }
}

// Each thread of a team sums in the caller's rounding mode, flush to zero and denormals as zero, in the same order
// as the caller's thread would, in shares of odd and even lengths. Small factors make subnormal products.
TYPED_TEST(MatrixProducts, SumInTheCallersModesOnEveryThread) {
    using T = TypeParam;
    const Modes modes[] = {{FE_TONEAREST, denormalsAreZero},
                           {FE_UPWARD, flushToZero},
                           {FE_TOWARDZERO, flushToZero | denormalsAreZero},
                           {FE_DOWNWARD, 0}};
    // Two such factors multiply to a sixteenth of the smallest normal number, in float 2^-65
    // squared, or 2^-130.
    const T small = std::sqrt(std::numeric_limits<T>::min()) / 4;
    int next = 0;
    for (const Product& product : allProducts<T>()) {
        if (!product.function.takesCount())
            continue;
        for (const ProductSizes sizes : {square(3), square(5), square(6), square(7), {5, 3, 2}})
            for (const Placement placement : {placements::dense, placements::strided}) {
                const auto& mode = modes[next++ % std::size(modes)];
                const bool contiguous = product.function.layout() != Layout::PerElement && placement.elementGap == 0;
                // next was advanced on the way to the mode, so the count rises by 1, 2, 0 and so
                // on above the threshold, and three threads get shares of different lengths.
                const int count = firstThreadedCount(product, sizes, contiguous) + next % 3;
                const ProductProblem<T> p(product, sizes, placement, count);
                Random random(5);
                // Mixing factors near 1 with small ones puts normal and subnormal products into
                // the same sums, so that both rounding and flushing can change a bit.
                p.a.fill([&](int n, int r, int c) { return T(random.real()) * ((n + r + c) % 4 == 0 ? T(1) : small); });
                p.b.fill([&](int n, int r, int c) { return T(random.real()) * ((n + r * c) % 3 == 0 ? T(1) : small); });
                const ScriptedCore core(3);
                // The reference is evaluated inside inModes as well, because its own sums have to
                // round and flush as the library's do. Comparing with p afterwards would sum in
                // the modes of the test.
                const auto [wanted, status] = inModes(mode, [&] {
                    std::vector<T> values;
                    p.dst.forEach([&](int n, int r, int c) { values.push_back(p(n, r, c)); });
                    return std::pair(values, product.function.call(p.arguments()));
                });
                ASSERT_EQ(status, StatusOk);
                // The values were stored in the order of forEach, and holds must visit the
                // elements in that same order for the iterator to match them.
                auto element = wanted.begin();
                ASSERT_TRUE(holds(p.dst, [&](int, int, int) { return *element++; }))
                    << product.function.name() << ", " << sizes.rows << " x " << sizes.inner << " x " << sizes.columns
                    << ", " << count << " objects, rounding mode " << mode.rounding << ", MXCSR flags "
                    << mode.subnormals;
            }
    }
}

TYPED_TEST(MatrixProducts, CheckTheirArguments) {
    for (const Product& product : allProducts<TypeParam>()) {
        ProductProblem<TypeParam> p(product, {2, 3, 4}, {}, 1);
        expectChecks(product.function, p.arguments());

        // A mismatch comes after the count and before the strides and offsets.
        p.b = ProductProblem<TypeParam>(product, {2, 4, 3}, {}, 1).b;
        Arguments mismatched = p.arguments();
        // Two faults are now present at once, and the status tells which check comes first.
        // PerElement calls have an offset spoilt where the others have a row stride.
        mismatched[product.function.layout() == Layout::PerElement ? Role::Offset : Role::RowStride].integer = -1;
        EXPECT_EQ(product.function.call(mismatched), StatusSizeMismatch) << product.function.name();
        mismatched[Role::Count].integer = 0;
        EXPECT_EQ(product.function.call(mismatched),
                  product.function.takesCount() ? StatusBadCount : StatusSizeMismatch);
    }
}

TYPED_TEST(MatrixProducts, UseThreadsAboveTheirThresholds) {
    using Problem = ProductProblem<TypeParam>;
    // One object has 24 + 48 + 72 = 144 elements, and 36864, 18432 and 9216 are 256, 128 and 64
    // times that. As the total must exceed the threshold, the first threaded counts are 257, 129
    // and 65, which catches a test for "at least".
    constexpr ProductSizes sizes{6, 4, 12}; // two arrays of these meet every threshold exactly
    for (const Product& product : allProducts<TypeParam>())
        for (const bool contiguous : {true, false}) {
            // PerElement products are never contiguous, so striding one would only repeat the same
            // case.
            if (!product.function.takesCount() || (!contiguous && product.function.layout() == Layout::PerElement))
                continue;
            const Placements at{placements::dense, contiguous ? placements::dense : placements::strided, {}};
            // Keeps the problem of each call that expectThreading makes, so that the first one can
            // still be compared with its reference at the end.
            std::vector<Problem> problems;
            const auto makeCall = [&](int n) { return problems.emplace_back(product, sizes, at, n).arguments(); };
            expectThreading(product.function, makeCall, firstThreadedCount(product, sizes, contiguous), 2);
            EXPECT_TRUE(holds(problems[0].dst, problems[0])) << product.function.name();
        }
}

} // namespace
} // namespace test
