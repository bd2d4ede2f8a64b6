// DotProduct, L2Norm, CrossProduct, LComb and Saxpy.
#include <cfenv>
#include <cmath>
#include <limits>

#include "support/dot_orders.h"
#include "support/fixture.h"

namespace test {
namespace {

using namespace dots;

// The names carry the case distinctions: Problem tests their prefixes for the kind of operation
// and the ending "vava" for two arrays of sources, so a new entry has to keep to this pattern.
const std::string operations[] = {"DotProduct_vv",     "DotProduct_vav",  "DotProduct_vava",  "L2Norm_v",
                                  "L2Norm_va",         "CrossProduct_vv", "CrossProduct_vav", "CrossProduct_vva",
                                  "CrossProduct_vava", "LComb_vv",        "LComb_vav",        "LComb_vava",
                                  "Saxpy_vv",          "Saxpy_vav",       "Saxpy_vva",        "Saxpy_vava"};

// Holds the operands of one call together with a model of its exact result. The model follows the
// order in which the terms are added, because a sum of rounded numbers depends on that order.
template <class T>
struct Problem {
    // A cross product gets length 3 whatever is asked for, so a wanted length of 9 still gives
    // triples. A norm takes a as its b too, so that reduced() can form squares as a times b; this
    // needs both to refer to the same elements. A reduction writes one dense number per vector, or
    // a single one when the operation is not on arrays.
    Problem(const std::string& operation, Layout layout, int wantedLength, int count, Placement placement = {})
        : operation(operation), layout(layout), length(is("Cross") ? 3 : wantedLength),
          contiguous(layout != Layout::PerElement && placement.elementGap == 0),
          a(formsOf(operation).front(), layout, {count, 1, length}, placement),
          b(is("L2Norm") ? a : Operand<T>(formsOf(operation).back(), layout, {count, 1, length}, placement)),
          dst(reduces() ? Operand<T>::dense({isOnArrays(operation) ? count : 1, 1, 1}, placement)
                        : Operand<T>(isOnArrays(operation) ? "va" : "v", layout, {count, 1, length}, placement)) {
        // The seed is the length, so a failing case gets the same sources on the next run.
        Random random(length);
        random.fill(a);
        random.fill(b);
    }

    bool is(std::string_view name) const { return operation.starts_with(name); }
    bool reduces() const { return is("Dot") || is("L2Norm"); }

    // The order has to match the parameters of the exports: a, first scale, b, second scale, dst,
    // length, count, with those left out that an operation lacks. Saxpy has no second scale, a
    // norm neither b nor scales, and a cross product no length. The scales are read here, so a
    // test may change them up to this call.
    Arguments arguments() const {
        Arguments list(a);
        if (is("LComb") || is("Saxpy"))
            list.add(firstScale);
        if (!is("L2Norm"))
            list.add(b);
        if (is("LComb"))
            list.add(secondScale);
        list.add(dst);
        if (!is("Cross"))
            list.add(Size{length});
        return list.add(Count{dst.extent().count});
    }

    // Calls the export and compares with the results for the sources as they were before.
    testing::AssertionResult isSolvedBy(const Export& function, int team = 1) const {
        // The results are worked out before the call because dst may be one of the sources, as in
        // WorksInPlace, and the call then overwrites what the model reads.
        std::vector<T> wanted;
        dst.forEach([&](int n, int, int k) { wanted.push_back(reduces() ? reduced(n, team) : element(n, k)); });
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot stand in a
        // function that returns a result. After a bad status the comparison still runs.
        EXPECT_EQ(function.call(arguments()), StatusOk);
        // The index relies on forEach visiting the objects in order with their columns inside.
        // With three columns, element 1 of object 2 is wanted[7].
        auto result = holds(dst, [&](int n, int, int k) { return wanted[n * dst.extent().columns + k]; });
        if (!result)
            result << " in " << function.name() << ", length " << length;
        return result;
    }

    // For cross products the indices wrap around: k = 2 takes a0 * b1 - a1 * b0. Saxpy adds b as
    // it is instead of multiplying it by 1.
    T element(int n, int k) const {
        if (is("Cross"))
            return a(n, 0, (k + 1) % 3) * b(n, 0, (k + 2) % 3) - a(n, 0, (k + 2) % 3) * b(n, 0, (k + 1) % 3);
        return firstScale * a(n, 0, k) + (is("LComb") ? secondScale * b(n, 0, k) : b(n, 0, k));
    }

    // Models one dot product or norm as computed by a team of the given size. The thread's share
    // matters because groups of four are counted from the start of the share, not from vector 0.
    T reduced(int n, int team) const {
        std::vector<T> terms(length);
        for (int k = 0; k < length; ++k)
            terms[k] = a(n, 0, k) * b(n, 0, k);
        const Share share(n, dst.extent().count, team);
        // Whether vector n is in a full group of four. In a share of 11 vectors, 11 / 4 * 4 is 8,
        // so the first eight are grouped and the last three are not. A single vector is never
        // grouped.
        const bool grouped = n - share.first < share.count / 4 * 4;
        if (!hasTree(length))
            return finish(laneSum(lanes(n), terms));
        // The trees are listed for lengths 3, 4, 5 and 6, hence the index length - 3; hasTree()
        // has to be tested first to keep it in range.
        return finish(treeSum((is("Dot") ? dotTrees(share, grouped) : normTrees(grouped))[length - 3], terms));
    }

    // The root is taken once, after the sum has been rounded to T, and in the precision of T.
    T finish(T sum) const { return is("Dot") ? sum : std::sqrt(sum); }

    // Picks how the terms are spread over partial sums for lengths without a tree. The tests go
    // from layout to spacing, and the last line relies on both earlier returns: it is reached only
    // for contiguous operands in the standard layout.
    Lanes lanes(int n) const {
        if (layout != Layout::Standard || operation == "DotProduct_vav")
            return evenOdd;
        if (!contiguous)
            return isDouble && operation != "DotProduct_vava" ? Lanes{4, 8} : evenOdd;
        // The lanes depend on where vector n of b starts, so two vectors of one call may be summed
        // differently. For L2Norm_v, b stands for the one source.
        return operation == "L2Norm_va" ? inOrder : alignedLanes<T>(isDouble ? 4 : 8, 8, b.address(n, 0, 0));
    }

    // Digits are term indices, added from left to right, and parentheses make a partial sum: "021"
    // is (t0 + t2) + t1. The order of the tests matters, since each return narrows what the later
    // ones may assume.
    Trees dotTrees(Share share, bool grouped) const {
        const bool standard = layout == Layout::Standard, oneVector = operation == "DotProduct_vav";
        if (layout == Layout::PerElement)
            return ascending;
        if (!contiguous && standard && isOnArrays(operation))
            return {"012", "3012", "34012", "450123"};
        // The standard layout gets here only with single vectors, as its array forms returned
        // above. DotProduct_vav therefore comes here only in the per-object layout.
        if (!contiguous)
            return oneVector ? Trees{"120", "2310", "34201", "453012"} : Trees{"120", "3120", "42301", "534012"};
        if (isDouble)
            return {"012", "(02)(13)", "(02)(13)4", "(0(24))(1(35))"};
        const auto alignedAt = [](const Operand<T>& operand, int n) {
            return reinterpret_cast<std::uintptr_t>(operand.address(n, 0, 0)) % 16 == 0;
        };
        // Affects length 3 alone. If vectors 0 and 1 both start on 16 bytes, so does their
        // distance, and evenly spaced vectors are then aligned throughout. The results are tested
        // at the start of the share, which moves with the team. The count is tested before the
        // addresses, so vector 1 exists when its address is taken.
        const bool outerFirst = !oneVector && standard && grouped && share.count >= 5 && alignedAt(dst, share.first) &&
                                alignedAt(a, 0) && alignedAt(a, 1) && alignedAt(b, 0) && alignedAt(b, 1);
        return {outerFirst ? "021" : "012", oneVector ? "(01)(23)" : "0123", "01234", "012345"};
    }

    // The place in a group matters for one case only: contiguous floats of length 5 in arrays.
    // NormsOfFiveDependOnTheGroup has numbers that tell its two trees apart.
    Trees normTrees(bool grouped) const {
        if (!contiguous)
            return {"012", "3012", "40123", "501234"};
        if (isDouble)
            return {"021", "(02)(13)", "(024)(13)", "(024)(135)"};
        return isOnArrays(operation) ? Trees{"012", "0123", grouped ? "(02)(13)4" : "(01)(23)4", "(024)(135)"}
                                     : pairwise;
    }

    // Whether a call like this one on n objects goes to the threaded driver.
    bool isThreadedAt(int n) const {
        // The thresholds compare elements, not vectors. With one array the other source counts as
        // a single vector, so there are n + 1 sources instead of 2 * n.
        const bool bothArrays = operation.ends_with("vava"), listedFloats = !isDouble && layout == Layout::PerObject;
        const int sources = bothArrays ? 2 * n : n + 1;
        if (is("Dot"))
            return length * sources > (contiguous || (isDouble && layout == Layout::PerElement) ? 40000 : 20000);
        if (is("L2Norm"))
            return length * n > 20000;
        // These counts are where the elements of sources and results first pass 60000, or 120000
        // for listed floats. With two arrays, 9 * 6667 is 60003; with one, 3 * (10000 + 1 + 10000)
        // is 60003 too.
        if (is("Cross"))
            return n >= (bothArrays ? (listedFloats ? 13334 : 6667) : (listedFloats ? 20000 : 10000));
        // Results are counted here as well. A dense Saxpy_vava of length 100 has 300 elements per
        // n, so 133 gives 39900 and 134 is the first count above 40000.
        return length * (sources + n) > (is("Saxpy") || (listedFloats && contiguous) ? 40000 : 20000);
    }

    static constexpr bool isDouble = sizeof(T) == 8;

    // Members are initialized in the order of declaration. The length needs operation, and the
    // operands need operation, layout and length, so these have to stay in front.
    std::string operation;
    Layout layout;
    int length;
    bool contiguous;
    Operand<T> a, b, dst;
    // Neither scale is exact in binary, so the products round and a different order of operations
    // can show in the bits.
    T firstScale = T(0.7), secondScale = T(-1.3);
};

// An operation can have several exports, so visitors take the layout from the function and not
// from the name of the operation.
template <class T>
void forEachVectorExport(const std::function<void(const std::string&, const Export&)>& visit) {
    for (const auto& operation : operations)
        for (const Export& function : exportsOf<T>(operation))
            visit(operation, function);
}

template <class T>
class VectorAlgebra : public testing::Test {};
TYPED_TEST_SUITE(VectorAlgebra, ElementTypes);

TYPED_TEST(VectorAlgebra, GivesThePromisedBits) {
    // A failed ASSERT leaves only this lambda, so the remaining exports are still checked.
    forEachVectorExport<TypeParam>([](const std::string& operation, const Export& function) {
        for (const Placement& placement : placements::all)
            for (const int length : {1, 2, 3, 4, 5, 6, 7, 9, 27}) {
                // Eleven vectors make two full groups of four and three left over, which covers
                // both kinds of place that reduced() tells apart.
                const Problem<TypeParam> p(operation, function.layout(), length, 11, placement);
                // One sum in a wrong order often has the right bits, so a single vector gets many tries.
                Random random;
                for (int tries = p.reduces() && !isOnArrays(operation) ? 20 : 1; tries > 0; --tries) {
                    random.fill(p.a);
                    ASSERT_TRUE(p.isSolvedBy(function));
                }
            }
    });
}

TYPED_TEST(VectorAlgebra, WorksInPlace) {
    forEachVectorExport<TypeParam>([](const std::string& operation, const Export& function) {
        for (const Placement& placement : {placements::dense, placements::strided})
            for (const int length : {3, 6, 21})
                for (const auto source : {&Problem<TypeParam>::a, &Problem<TypeParam>::b}) {
                    Problem<TypeParam> p(operation, function.layout(), length, 5, placement);
                    // A single vector shared by several results cannot also be the destination, so
                    // sources with another count than dst are skipped, as are reductions.
                    if (p.reduces() || (p.*source).extent().count != p.dst.extent().count)
                        continue;
                    // From here on dst is the source itself. This is hardest on cross products:
                    // element 1 needs elements 0 and 2 of both sources, so writing element 0 too
                    // early would spoil it.
                    p.dst = p.*source;
                    ASSERT_TRUE(p.isSolvedBy(function));
                }
    });
}

TYPED_TEST(VectorAlgebra, MultipliesByAScaleOfZero) {
    for (const std::string operation : {"Saxpy_vv", "LComb_vv"}) {
        Problem<TypeParam> p(operation, Layout::Standard, 4, 1);
        // Zero times infinity is NaN, and adding any number keeps it NaN. An export that skipped
        // the product for a scale of 0 would return a number here.
        p.a.assign({std::numeric_limits<TypeParam>::infinity()});
        p.firstScale = 0;
        ASSERT_EQ(exportOf<TypeParam>(operation).call(p.arguments()), StatusOk);
        EXPECT_TRUE(std::isnan(p.dst(0, 0, 0))) << operation;
    }
}

// Products of -0 and 1 sum to -0 in the trees of lengths 3 to 6, which start from the first product, and to +0 in
// the lanes of other lengths, which start from +0. Rounding toward -infinity, +0 + -0 is -0 too.
TYPED_TEST(VectorAlgebra, KeepANegativeZeroOnlyInTrees) {
    using T = TypeParam;
    // Norms cannot show this, since the square of -0 is +0.
    for (const std::string operation : {"DotProduct_vv", "DotProduct_vav", "DotProduct_vava"})
        for (const Export& function : exportsOf<T>(operation))
            for (const int mode : roundingModes)
                for (const Placement& placement :
                     {placements::dense, placements::aligned, placements::oddAddress, placements::strided})
                    for (const int length : {1, 2, 3, 4, 5, 6, 7, 8, 9, 17}) {
                        const Problem<T> p(operation, function.layout(), length, 9, placement);
                        p.a.assign({-T(0)});
                        p.b.assign({1});
                        // Only the call runs in the given mode; the operands are built and
                        // compared outside it.
                        ASSERT_EQ(inRoundingMode(mode, [&] { return function.call(p.arguments()); }), StatusOk);
                        const T zero = hasTree(length) || mode == FE_DOWNWARD ? -T(0) : T(0);
                        ASSERT_TRUE(holds(p.dst, [&](int, int, int) { return zero; }))
                            << function.name() << ", length " << length << ", rounding mode " << mode;
                    }
}

// The literal answers check the model as well as the export, because isSolvedBy alone would accept
// an error that both share.
TEST(VectorAlgebraAnswers, AlignedTriplesAreGroupedFromFiveOn) {
    const auto dots = [](int count, int team = 1) {
        const Problem<float> p("DotProduct_vava", Layout::Standard, 3, count, placements::aligned);
        p.a.assign({0x1p24F, 1, -0x1p24F}); // 0 in index order, 1 with the outer terms first
        p.b.assign({1});
        // The core is set up before the call, and isSolvedBy gets the same team, so that the model
        // divides the vectors as the call does.
        const ScriptedCore core(team);
        EXPECT_TRUE(p.isSolvedBy(Export("zelmDotProduct_vava_32f"), team));
        return p.dst.values();
    };
    // Four vectors stay below the five that the aligned path asks for. With five, the first four
    // form a group and the last is summed in index order.
    EXPECT_EQ(dots(4), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_EQ(dots(5), (std::vector<float>{1, 1, 1, 1, 0}));
    // Two sources of 6668 triples are 40008 elements, just above the threshold of 40000. The
    // second share starts at result 3334, which is 13336 bytes in, or 8 past a multiple of 16.
    EXPECT_EQ(dots(6668, 2)[3334], 0) << "the second thread's results start off a multiple of 16 bytes";
}

// Groups of four start anew in every thread's share. 4000 vectors of five meet the threshold without passing it.
TEST(VectorAlgebraAnswers, NormsOfFiveDependOnTheGroup) {
    // The squares are 2^24, 2^24, 1, 2.25 and 2^24. In a group, (02) loses the 1 and (13) gives
    // 2^24 + 2; their sum rounds to 2^25, and the last term makes 3 * 2^24. Alone, (23) is 3.25,
    // which rounds 2^25 up to 2^25 + 4, and the total is 3 * 2^24 + 4.
    const float grouped = std::sqrt(0x3p24F), alone = std::sqrt(0x3p24F + 4);
    for (const Export function : {Export("zelmL2Norm_va_32f"), Export("zelmL2Norm_va_32f_L")})
        for (const auto& [count, team] : {std::pair{5, 1}, {4000, 1}, {4001, 3}}) {
            const Problem<float> p("L2Norm_va", function.layout(), 5, count);
            p.a.assign({4096, 4096, 1, 1.5, 4096});
            const ScriptedCore core(3);
            ASSERT_EQ(function.call(p.arguments()), StatusOk);
            ASSERT_TRUE(holds(p.dst,
                              [&](int n, int, int) {
                                  const Share share(n, count, team);
                                  return n - share.first < share.count / 4 * 4 ? grouped : alone;
                              }))
                << function.name() << ", count " << count;
        }
}

// Where two NaNs meet, the result may keep either payload, which differs between paths; a single NaN is kept on
// every path. Payloads 1 and 2 are the sources', 3 and 4 the scales'; 0 is a number.
TYPED_TEST(VectorAlgebra, KeepsTheNanOfOneTerm) {
    using T = TypeParam;
    // The four numbers are payloads, and kept lists those the result may carry. Lists are written
    // for LComb, which uses both scales, and cut down below for the others.
    struct Case {
        int a, b, scale1, scale2;
        std::vector<int> kept;
    };
    const Case cases[] = {{1, 0, 0, 0, {1}},    {0, 2, 0, 0, {2}},    {0, 0, 3, 0, {3}},
                          {1, 2, 0, 0, {1, 2}}, {1, 0, 3, 0, {1, 3}}, {1, 2, 3, 4, {1, 2, 3, 4}}};
    const auto value = [](int payload, T number) { return payload == 0 ? number : quietNan<T>(payload); };
    for (const std::string operation :
         {"CrossProduct_vv", "CrossProduct_vav", "CrossProduct_vva", "CrossProduct_vava", "LComb_vv", "LComb_vav",
          "LComb_vava", "Saxpy_vv", "Saxpy_vav", "Saxpy_vva", "Saxpy_vava"})
        for (const Export& function : exportsOf<T>(operation))
            for (const Placement& placement : {placements::dense, placements::strided, placements::aligned})
                for (const int length : {3, 4, 6, 13})
                    for (const Case& c : cases) {
                        // Of the cases above, only {1, 2, 0, 0} gets past this test for cross
                        // products.
                        if (operation.starts_with("Cross") && (c.a == 0 || c.b == 0 || c.scale1 != 0))
                            continue; // every product of a cross product has a term from each source
                        Problem<T> p(operation, function.layout(), length, 5, placement);
                        p.a.assign({value(c.a, 2)});
                        p.b.assign({value(c.b, 3)});
                        p.firstScale = value(c.scale1, T(0.5));
                        p.secondScale = value(c.scale2, T(0.25));
                        ASSERT_EQ(function.call(p.arguments()), StatusOk);
                        std::vector<int> kept = c.kept;
                        if (operation.starts_with("Saxpy"))
                            std::erase(kept, 4); // Saxpy has one scale
                        if (operation.starts_with("Cross"))
                            kept = {1, 2};
                        EXPECT_TRUE(holds(p.dst,
                                          [&](int n, int, int k) {
                                              // The expected value is chosen from the one found:
                                              // any permitted payload is returned as it is and so
                                              // compares equal. Otherwise the first permitted NaN
                                              // is returned, which makes the comparison fail.
                                              const T found = p.dst(n, 0, k);
                                              for (const int payload : kept)
                                                  if (sameBits(found, quietNan<T>(payload)))
                                                      return found;
                                              return quietNan<T>(kept[0]);
                                          }))
                            << function.name() << ", length " << length;
                    }
}

// Norms from about 1.8e19 overflow, and elements below about 1.1e-19 have subnormal squares, with no bits at 2^-75.
TEST(VectorAlgebraAnswers, NormsAreNotScaled) {
    constexpr float infinite = std::numeric_limits<float>::infinity();
    const float elements[] = {1e20F, 0x1p64F, 0x1.fffffep63F, 0x1p-63F, 1e-20F, 0x1.000002p-75F, 0x1p-75F, 1e-30F};
    std::vector<float> norms(std::size(elements));
    // The vectors have length 1, so each norm is the root of one rounded square. The strides are
    // in bytes, and the last two arguments are length and count.
    ASSERT_EQ(zelmL2Norm_va_32f(elements, 4, 4, norms.data(), 1, static_cast<int>(std::size(elements))), StatusOk);
    // The square of 2^-75 is 2^-150, halfway between 0 and the least subnormal 2^-149, and the tie
    // goes to 0. The next float above it squares to just over halfway, becomes 2^-149 and has the
    // root 2^-74.5.
    EXPECT_EQ(norms, (std::vector<float>{infinite, infinite, 0x1.fffffep63F, 0x1p-63F, 0x1.79c9cep-67F, 0x1.6a09e6p-75F,
                                         0, 0}));

    // Squares below 2^-1075 round to 0; those above it to 2^-1074, whose root is 2^-537. 2^-537.5 lies between the
    // two doubles nearest sqrt(2) * 2^-538, and 1.6e-162 is above it.
    const double wide[] = {0x1p512,  0x1.fffffffffffffp511,  0x1p-537,  0x1.6a09e667f3bcdp-538,
                           1.6e-162, 0x1.6a09e667f3bccp-538, 1.57e-162, 0x1p-538};
    std::vector<double> wideNorms(std::size(wide));
    ASSERT_EQ(zelmL2Norm_va_64f(wide, 8, 8, wideNorms.data(), 1, static_cast<int>(std::size(wide))), StatusOk);
    EXPECT_EQ(wideNorms, (std::vector<double>{std::numeric_limits<double>::infinity(), 0x1.fffffffffffffp511, 0x1p-537,
                                              0x1p-537, 0x1p-537, 0, 0, 0}));
}

// Rounding toward 0 or -infinity, a sum of squares that overflows is the largest number, whose root is about 1.8e19
// in 32f, and a square below the least subnormal is 0: 2^-74.5 lies between 0x1.6a09e6p-75 and 0x1.6a09e8p-75, and
// the square of 2^-537 is that least subnormal in 64f. Rounding upward, overflow is infinite and no square of a
// nonzero element is 0, so the least subnormal has the root 2^-74.5 rounded up.
TEST(VectorAlgebraAnswers, NormsOverflowAndVanishByRoundingMode) {
    constexpr float infinite = std::numeric_limits<float>::infinity();
    const float elements[] = {1e20F, 0x1p64F, 1e-30F, 0x1.6a09e6p-75F, 0x1.6a09e8p-75F};
    // The square of 1e155 is 1e310, above the largest double. The last element squares to just
    // under 2^-1074, so it gives 0 when rounded down and 2^-1074 when rounded up.
    const double wide[] = {1e155, 0x1p-537, 0x1.fffffffffffffp-538};
    // The root of the largest float, which rounds to the same float down as to nearest.
    const float largestRoot = static_cast<float>(std::sqrt(static_cast<long double>(0x1.fffffep127F)));
    const double largestWideRoot = 0x1.fffffffffffffp511;
    // Both steps round in the given mode. Upward, 0x1.6a09e8p-75 squares to just above 2^-149,
    // which becomes 2^-148, and the root is exactly 2^-74; downward the square becomes 2^-149 and
    // its root is cut to 0x1.6a09e6p-75.
    const struct {
        int mode;
        std::vector<float> norms;
        std::vector<double> wideNorms;
    } cases[] = {
        {FE_TOWARDZERO, {largestRoot, largestRoot, 0, 0, 0x1.6a09e6p-75F}, {largestWideRoot, 0x1p-537, 0}},
        {FE_DOWNWARD, {largestRoot, largestRoot, 0, 0, 0x1.6a09e6p-75F}, {largestWideRoot, 0x1p-537, 0}},
        {FE_UPWARD,
         {infinite, infinite, 0x1.6a09e8p-75F, 0x1.6a09e8p-75F, 0x1p-74F},
         {std::numeric_limits<double>::infinity(), 0x1p-537, 0x1p-537}},
    };
    for (const auto& c : cases) {
        std::vector<float> norms(std::size(elements));
        std::vector<double> wideNorms(std::size(wide));
        ASSERT_EQ(inRoundingMode(c.mode,
                                 [&] {
                                     return zelmL2Norm_va_32f(elements, 4, 4, norms.data(), 1,
                                                              static_cast<int>(std::size(elements)));
                                 }),
                  StatusOk);
        ASSERT_EQ(inRoundingMode(c.mode,
                                 [&] {
                                     return zelmL2Norm_va_64f(wide, 8, 8, wideNorms.data(), 1,
                                                              static_cast<int>(std::size(wide)));
                                 }),
                  StatusOk);
        EXPECT_EQ(norms, c.norms) << "mode " << c.mode;
        EXPECT_EQ(wideNorms, c.wideNorms) << "mode " << c.mode;
    }
}

TYPED_TEST(VectorAlgebra, ChecksItsArguments) {
    forEachVectorExport<TypeParam>([](const std::string& operation, const Export& function) {
        using enum Check;
        // With the using declaration above, Count means the enumerator here and not the argument
        // type of the same name. The order matters when several arguments are bad at once, since
        // the first check decides.
        const CheckOrder lateCount = function.layout() == Layout::PerObject
                                         ? CheckOrder{Pointers, Strides, Offsets, Count}
                                         : CheckOrder{Pointers, Strides, Count, Offsets};
        expectChecks(function, Problem<TypeParam>(operation, function.layout(), 3, 1).arguments(),
                     operation == "CrossProduct_vav" ? lateCount : usualChecks);
    });
}

TYPED_TEST(VectorAlgebra, UsesThreadsAboveItsThreshold) {
    forEachVectorExport<TypeParam>([](const std::string& operation, const Export& function) {
        if (!isOnArrays(operation))
            return;
        // In isThreadedAt() the spacing of the elements changes the limit for these two operations
        // only, so the strided placement would repeat the dense case for the others.
        const bool dependsOnStrides = operation.starts_with("Dot") || operation.starts_with("LComb");
        for (const Placement& placement : {placements::dense, placements::strided}) {
            if (placement.elementGap > 0 && !dependsOnStrides)
                continue;
            const auto problem = [&](int count) {
                return Problem<TypeParam>(operation, function.layout(), 100, count, placement);
            };
            // One small problem is enough to ask for the threshold: isThreadedAt() reads the
            // operation, layout, length and spacing, but not the number of vectors held.
            const auto sample = problem(1);
            // The least count above the threshold. A dense DotProduct_vav of length 100 gives 400,
            // since 100 * (399 + 1) only equals 40000.
            const int count = leastCount([&](int n) { return sample.isThreadedAt(n); });
            const bool neverThreaded = function.name() == "zelmCrossProduct_vva_64f_P";
            if (!neverThreaded)
                expectThreading(
                    function, [&](int n) { return problem(n).arguments(); }, count, 2);

            // A new core, so the queries counted below come from the single call that isSolvedBy
            // makes. Its team of 4 also moves the starts of the shares, which the model has to
            // follow for dot products and norms.
            const ScriptedCore core(4);
            EXPECT_TRUE(problem(count).isSolvedBy(function, 4));
            EXPECT_EQ(core.threadQueries(), neverThreaded ? 0 : 2) << function.name();
        }
    });
}

} // namespace
} // namespace test
