// Mul of matrices with vectors, and Gaxpy. On random data, only the promised order of summation gives the right bits.
#include <cfenv>
#include <map>

#include "support/dot_orders.h"
#include "support/fixture.h"

namespace test {
namespace {

using namespace dots;

// Calls the matrix-vector exports on generated operands and compares each result with sums the
// tests compute themselves, adding in the expected order. A Problem holds the operands of one
// call. Its isSolvedBy() works out the wanted sums through expected(), then makes the call, then
// compares, and that sequence lets the destination overlap a source. The expected order depends on
// shape, layout, placement, element type and the object's position in its thread's share. Other
// tests cover signed zeros, work in place, argument checks and threading.
const std::string operations[] = {"Mul_mv",   "Mul_mav", "Mul_mava", "Mul_mva",   "Mul_tv",    "Mul_tav",
                                  "Mul_tava", "Mul_tva", "Gaxpy_mv", "Gaxpy_mva", "Gaxpy_mvav"};

struct Sizes {
    int outputs, terms;

    bool isFixedOrder() const { return outputs == terms && hasTree(terms); }
};

// How the sums of two objects handled together split into lanes, as worked out in pairedLanes().
// An object without a partner goes to aloneLanes(), unless the rule is EightLanes.
enum class Pairs {
    InOrder,
    SingleLeftover,
    PairLeftovers,
    EvenOdd,
    LeadingTwo,
    TwoLanes,
    EightLanes // and no rule for an object alone
};

// Entry i is for i + 3 terms. Digits are term indices and brackets are added up first, so (02)(13)
// stands for (t0 + t2) + (t1 + t3), which can round differently from a sum from left to right.
constexpr Trees interleaved{"012", "(02)(13)", "(014)(23)", "(024)(135)"};
constexpr Trees nearlyPairwise{"012", "(01)(23)", "(014)(23)", "(01)(23)(45)"};

struct Contiguous {
    // Null means that even a square shape with a tree is summed by lanes.
    const Trees* trees;
    Pairs pairs = Pairs::InOrder;
};

// By shape, for 32f, 32f_L, 64f and 64f_L.
const Contiguous& contiguousOrders(const std::string& operation, bool isDouble, Layout layout) {
    using enum Pairs;
    // clang-format off
    static const std::map<std::string, std::array<Contiguous, 4>> table{
        {"Mul_mv",   {{{&ascending}, {}, {&pairwise}, {}}}},
        {"Mul_tv",   {{{&ascending}, {}, {&ascending}, {}}}},
        {"Mul_mav",  {{{&interleaved, SingleLeftover}, {&interleaved, PairLeftovers},
                       {&pairwise, SingleLeftover}, {&pairwise, EvenOdd}}}},
        {"Mul_mava", {{{&interleaved, InOrder}, {&interleaved, EvenOdd},
                       {&pairwise, InOrder}, {&pairwise, EvenOdd}}}},
        {"Mul_mva",  {{{&interleaved, EightLanes}, {nullptr, PairLeftovers},
                       {&pairwise, InOrder}, {&pairwise, PairLeftovers}}}},
        {"Mul_tav",  {{{&nearlyPairwise, SingleLeftover}, {&nearlyPairwise, PairLeftovers},
                       {&ascending, TwoLanes}, {&pairwise, EvenOdd}}}},
        {"Mul_tava", {{{&nearlyPairwise, SingleLeftover}, {&nearlyPairwise, LeadingTwo},
                       {&ascending, SingleLeftover}, {nullptr, EvenOdd}}}},
        {"Mul_tva",  {{{&nearlyPairwise, SingleLeftover}, {nullptr, PairLeftovers},
                       {&ascending, SingleLeftover}, {nullptr, PairLeftovers}}}}};
    // clang-format on
    return table.at(operation)[2 * isDouble + (layout == Layout::PerObject)];
}

template <class T>
struct Problem {
    // A transposed matrix is stored with the terms as its rows, so 3 sums of 8 terms need an 8 by
    // 3 matrix. Whether the operands are contiguous decides which orders expected() consults.
    Problem(const std::string& operation, Layout layout, Sizes sizes, int count, Placement placement = {})
        : operation(operation), forms(formsOf(operation)), layout(layout), sizes(sizes), transposed(forms[0][0] == 't'),
          isGaxpy(operation[0] == 'G'), contiguous(layout != Layout::PerElement && placement.elementGap == 0),
          a(forms[0], layout,
            transposed ? Extent{count, sizes.terms, sizes.outputs} : Extent{count, sizes.outputs, sizes.terms},
            placement),
          x(forms[1], layout, {count, 1, sizes.terms}, placement),
          y(operation == "Gaxpy_mva" ? "va" : "v", layout, {count, 1, sizes.outputs}, placement),
          dst(isOnArrays(operation) ? "va" : "v", layout, {count, 1, sizes.outputs}, placement) {
        Random random(sizes.outputs * 100 + sizes.terms);
        random.fill(a);
        random.fill(x);
        random.fill(y);
    }

    // Follows the parameter order of the exports, stored columns before rows. ChecksItsArguments
    // relies on the matrix's two sizes coming ahead of the vector lengths.
    Arguments arguments() const {
        Arguments list(a, Size{a.extent().columns}, Size{a.extent().rows}, x, Size{sizes.terms});
        if (isGaxpy)
            list.add(y, Size{sizes.outputs});
        return list.add(dst, Count{dst.extent().count});
    }

    // Calls the export and compares with the sums of the sources as they were before.
    testing::AssertionResult isSolvedBy(const Export& function, int team = 1) const {
        // Collected before the call because dst may be the same memory as x or y. Objects are
        // visited one after the other, output by output, to match the index n * outputs + r below.
        std::vector<T> wanted;
        dst.forEach([&](int n, int, int r) { wanted.push_back(expected(n, r, team)); });
        EXPECT_EQ(function.call(arguments()), StatusOk);
        auto result = holds(dst, [&](int n, int, int r) { return wanted[n * sizes.outputs + r]; });
        if (!result)
            result << " in " << function.name() << ", " << sizes.outputs << " sums of " << sizes.terms;
        return result;
    }

    // Gaxpy has rules of its own, a square shape with a tree uses that tree, and the rest is
    // summed in lanes. Each product is rounded to T before it is added.
    T expected(int n, int r, int team) const {
        std::vector<T> terms(sizes.terms);
        for (int k = 0; k < sizes.terms; ++k)
            terms[k] = a.asRead(n, r, k) * x(n, 0, k);
        if (isGaxpy)
            return gaxpySum(terms, y(n, 0, r), r);
        const Contiguous orders = contiguous ? contiguousOrders(operation, isDouble, layout) : Contiguous{&ascending};
        if (sizes.isFixedOrder() && orders.trees != nullptr)
            return treeSum(treeOf(*orders.trees, r), terms);
        if (!contiguous)
            return laneSum(inOrder, terms);
        // Pairs are counted from the start of a thread's share, not from object 0. With one thread
        // and 5 objects, 0 and 1 are a pair, 2 and 3 another, and 4 is alone. A call with a single
        // object counts as alone too.
        const Share share(n, dst.extent().count, team);
        const bool second = (n - share.first) % 2 == 1, alone = !second && n + 1 == share.first + share.count;
        const bool byPairRule = !alone || orders.pairs == Pairs::EightLanes;
        return laneSum(byPairRule ? pairedLanes(orders.pairs, n, r, second) : aloneLanes(n, r), terms);
    }

    // The last output of a 5 by 5 product departs from the interleaved table. The table is
    // recognised by its address, so a copy of it would miss this case.
    std::string_view treeOf(const Trees& trees, int r) const {
        return &trees == &interleaved && sizes.terms == 5 && r == 4 ? "(024)(13)" : trees[sizes.terms - 3];
    }

    T gaxpySum(std::vector<T> terms, T addend, int r) const {
        if (!sizes.isFixedOrder())
            return laneSum(inOrder, terms) + addend;
        if (contiguous)
            return treeSum(treeOf(isDouble ? pairwise : interleaved, r), terms) + addend;
        // Here y is the addend, pushed behind the products below. An early tree starts with it, as
        // in ((t0 + y) + t1) + t2, and a late one ends with it. At order 4, output 3 of Gaxpy_mv
        // is early and outputs 0 to 2 are late; at order 3 all of them are late.
        constexpr Trees late{"012y", "3012y", "40123y", "501234y"}, early{"0y12", "3y012", "4y0123", "5y01234"};
        terms.push_back(addend);
        const bool isEarly = operation == "Gaxpy_mvav" || (r == sizes.outputs - 1 && r > 2);
        return treeSum(treeOf(isEarly ? early : late, r), terms);
    }

    Lanes aligned(int lanes, int block, int n) const { return alignedLanes<T>(lanes, block, x.address(n, 0, 0)); }

    Lanes pairedLanes(Pairs rule, int n, int r, bool second) const {
        // With 7 outputs there are 3 leftovers: r = 5 is leftover 1, and r = 2 gives -2.
        const int leftovers = sizes.outputs % 4, leftover = r - (sizes.outputs - leftovers); // negative in a block
        const bool single = leftovers == 1 && leftover == 0;
        const auto splitIf = [](bool split) { return split ? evenOdd : inOrder; };
        switch (rule) {
        case Pairs::InOrder: return inOrder;
        case Pairs::SingleLeftover: return splitIf(single);
        // Of three leftovers, the first object of a pair sums all in order, while the second
        // splits its last two.
        case Pairs::PairLeftovers: return splitIf(single || (leftovers == 3 && second && leftover >= 1));
        case Pairs::EvenOdd: return evenOdd;
        case Pairs::LeadingTwo:
            // In blocks of four, the first object splits outputs 0 and 1. One or two leftovers are
            // split in both objects. Of three, the first object splits 0 and 1 and the second
            // splits 2.
            return splitIf(leftover < 0 ? !second && r % 4 < 2 : leftovers < 3 || second == (leftover == 2));
        case Pairs::TwoLanes: return aligned(2, single ? 8 : 2, n);
        default: return aligned(8, 8, n);
        }
    }

    Lanes aloneLanes(int n, int r) const {
        // Outputs go in groups of eight, with the remainder as a last group: of 11 outputs, 0 to 7
        // are in a group of 8 and 8 to 10 in a group of 3.
        const int group = r >= sizes.outputs / 8 * 8 ? sizes.outputs % 8 : 8;
        if (transposed && isDouble)
            return aligned(group == 1 ? 4 : 2, group <= 3 ? 8 : 2, n);
        return group <= (transposed ? 2 : 3) ? evenOdd : inOrder;
    }

    static constexpr bool isDouble = sizeof(T) == 8;

    // Members are initialised in this order, and the constructor needs it: transposed reads forms,
    // and the extent of a depends on transposed.
    std::string operation;
    std::vector<std::string> forms;
    Layout layout;
    Sizes sizes;
    bool transposed, isGaxpy, contiguous;
    Operand<T> a, x, y, dst;
};

template <class T>
void forEachProduct(const std::function<void(const std::string&, const Export&)>& visit) {
    for (const auto& operation : operations)
        for (const Export& function : exportsOf<T>(operation))
            visit(operation, function);
}

template <class T>
class MatrixVector : public testing::Test {};
TYPED_TEST_SUITE(MatrixVector, ElementTypes);

// On arrays, five objects make two pairs and one object alone, so a single call exercises both
// pairedLanes() and aloneLanes().
TYPED_TEST(MatrixVector, SumsInThePromisedOrder) {
    // Every tree, and every number of leftover outputs with enough terms to tell the lanes apart.
    const Sizes all[] = {{3, 3},  {4, 4},  {5, 5},  {6, 6},  {1, 1},  {2, 2},   {3, 8},  {4, 5},
                         {5, 12}, {6, 11}, {7, 13}, {8, 20}, {9, 19}, {10, 17}, {11, 21}};
    forEachProduct<TypeParam>([&](const std::string& operation, const Export& function) {
        for (const Placement& placement : {placements::dense, placements::padded, placements::oddAddress,
                                           placements::strided, Placement{.address = 8}})
            for (const Sizes sizes : all)
                ASSERT_TRUE(Problem<TypeParam>(operation, function.layout(), sizes, 5, placement).isSolvedBy(function));
    });
}

// Rounding toward -infinity, +0 + -0 is -0, in the expected sums too.
TYPED_TEST(MatrixVector, KeepsNegativeZeroOnlyInTrees) {
    forEachProduct<TypeParam>([](const std::string& operation, const Export& function) {
        for (const int mode : roundingModes)
            for (const Placement& placement :
                 {placements::dense, placements::oddAddress, placements::strided, Placement{.address = 8}})
                for (const int order : {1, 2, 3, 4, 5, 6, 7, 9}) {
                    const Problem<TypeParam> p(operation, function.layout(), {order, order}, 5, placement);
                    // Every product is -0. A tree that adds nothing but products keeps the sign,
                    // as -0 + -0 is -0, while a lane that starts at +0 ends at +0 in the default
                    // rounding mode.
                    p.a.assign({-0.0});
                    p.x.assign({1});
                    p.y.assign({-0.0});
                    EXPECT_TRUE(inRoundingMode(mode, [&] { return p.isSolvedBy(function); }));
                }
    });
}

TYPED_TEST(MatrixVector, WorksInPlace) {
    forEachProduct<TypeParam>([](const std::string& operation, const Export& function) {
        for (const Placement& placement : {placements::dense, placements::strided})
            for (const int order : {2, 3, 4, 5, 6, 13})
                for (const auto source : {&Problem<TypeParam>::x, &Problem<TypeParam>::y}) {
                    Problem<TypeParam> p(operation, function.layout(), {order, order}, 3, placement);
                    const bool allowed = source == &Problem<TypeParam>::x ? hasTree(order) : p.isGaxpy;
                    // A destination of several objects cannot share the memory of a single source,
                    // so such combinations are skipped.
                    if (!allowed || (p.*source).extent().count != p.dst.extent().count)
                        continue;
                    p.dst = p.*source;
                    ASSERT_TRUE(p.isSolvedBy(function));
                }
    });
}

// The terms are 1e16, 1, -1e16 and 1. In order, 1e16 + 1 rounds back to 1e16, so the sum is 0 + 1
// = 1. Split into even and odd terms it is 0 + (1 + 1) = 2. Objects 0 and 1 are a pair and give 1,
// object 2 is alone and gives 2.
TEST(MatrixVectorAnswers, TellPairsFromAnObjectAlone) {
    const Problem<double> p("Mul_mva", Layout::Standard, {3, 4}, 3);
    p.a.assign({1e16, 1, -1e16, 1});
    p.x.assign({1});
    ASSERT_EQ(Export("zelmMul_mva_64f").call(p.arguments()), StatusOk);
    EXPECT_EQ(p.dst.values(), (std::vector<double>{1, 1, 1, 1, 1, 1, 2, 2, 2}));
}

TEST(MatrixVectorAnswers, GaxpyAccumulatesIntoItsAddend) {
    // The rows give 1 + 2 + 10 = 13 and 3 + 4 + 20 = 27. Since y is also the destination, each
    // entry must be read before it is overwritten.
    const float a[] = {1, 2, 3, 4}, x[] = {1, 1};
    std::vector<float> y{10, 20};
    ASSERT_EQ(zelmGaxpy_mv_32f(a, 8, 4, 2, 2, x, 4, 2, y.data(), 4, 2, y.data(), 4), StatusOk);
    EXPECT_EQ(y, (std::vector<float>{13, 27}));
}

TYPED_TEST(MatrixVector, ChecksItsArguments) {
    forEachProduct<TypeParam>([](const std::string& operation, const Export& function) {
        const Problem<TypeParam> p(operation, function.layout(), {2, 3}, 1);
        expectChecks(function, p.arguments());

        // Each vector's length must match, and that is tested before strides and offsets.
        const Arguments valid = p.arguments();
        int sizesSeen = 0;
        for (std::size_t i = 0; i < valid.list.size(); ++i)
            if (valid.list[i].role == Role::Size && ++sizesSeen > 2) {
                Arguments spoilt = valid;
                // Turns 3 into 2 and 2 into 3, so the length stays a legal size but no longer fits
                // the matrix. The -1 spoils a second argument, to show which error is reported
                // first.
                spoilt.list[i].integer = 5 - spoilt.list[i].integer;
                spoilt.list[1].integer = -1;
                EXPECT_EQ(function.call(spoilt), StatusSizeMismatch) << function.name();
            }
    });
}

TYPED_TEST(MatrixVector, UsesThreadsAboveItsThreshold) {
    forEachProduct<TypeParam>([](const std::string& operation, const Export& function) {
        if (!isOnArrays(operation))
            return;
        constexpr int outputs = 11, terms = 38;
        for (const Placement& placement : {placements::dense, placements::strided}) {
            const auto problem = [&](int count) {
                return Problem<TypeParam>(operation, function.layout(), {outputs, terms}, count, placement);
            };
            const auto sample = problem(2);
            const int threshold = sample.isGaxpy                                           ? 5000
                                  : sample.layout == Layout::PerElement                    ? 9216
                                  : sample.layout == Layout::Standard && sample.contiguous ? 36864
                                                                                           : 18432;
            // The work is the number of elements in x, dst and the matrix, or for Gaxpy the addend
            // in place of the matrix. A contiguous Standard Mul with arrays throughout has 38 + 11
            // + 418 = 467 per object, so it first exceeds 36864 at 79 objects, with 36893.
            const int count = leastCount([&](int n) {
                const auto objects = [n](const Operand<TypeParam>& operand) {
                    return operand.extent().count > 1 ? n : 1;
                };
                const int rest = sample.isGaxpy ? objects(sample.y) * outputs : objects(sample.a) * outputs * terms;
                return objects(sample.x) * terms + n * outputs + rest > threshold;
            });
            expectThreading(
                function, [&](int n) { return problem(n).arguments(); }, count, 2);

            // Pairs start anew in every thread's share.
            if (placement.elementGap == 0) {
                const ScriptedCore core(4);
                // The count ends up above the threshold and does not divide evenly among four
                // threads: 79 becomes 76 + 6 = 82, which is 4 * 20 + 2.
                EXPECT_TRUE(problem(count / 4 * 4 + 6).isSolvedBy(function, 4));
            }
        }
    });
}

} // namespace
} // namespace test
