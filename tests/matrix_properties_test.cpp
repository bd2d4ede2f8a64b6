// Trace, FrobNorm and Det.
#include <cfenv>

#include "square_matrices.h"

namespace test::square {
namespace {

using placements::aligned, placements::dense, placements::padded, placements::strided;

// Builds the argument list in the order the exports expect: matrix, columns, then rows for
// FrobNorm or a scratch buffer for Det, then results and count. Trace and Det take one size, as
// their matrices are square.
template <class T>
Arguments argumentsFor(const Export& function, const Operand<T>& a, const Operand<T>& results) {
    const Extent size = a.extent();
    Arguments list(a, Size{size.columns});
    if (function.name().starts_with("zelmFrobNorm"))
        list.add(Size{size.rows});
    if (function.name().starts_with("zelmDet"))
        list.add(scratchFor<T>(size.rows));
    return list.add(results, Count{size.count});
}

template <class T>
std::vector<T> resultsOf(const Export& function, const Operand<T>& a) {
    // One dense result per matrix. The status is checked with EXPECT because a fatal ASSERT cannot
    // be used in a function that returns a value.
    const auto results = Operand<T>::dense(a.extent().count);
    EXPECT_EQ(function.call(argumentsFor(function, a, results)), StatusOk);
    return results.values();
}

// An array of copies of one matrix, with a known result for each.
template <class T>
struct Answer {
    // The name after the operation, such as "m_32f_P".
    std::string function;
    Placement placement;
    int rows, columns;
    // elements may be shorter than the matrix and is then repeated: {k, 1, 1} fills each row of a
    // 3 x 3 matrix. The length of results also sets how many copies are made.
    std::vector<T> elements, results;
};

template <class T>
void expectAnswers(const std::string& operation, const std::vector<Answer<T>>& answers) {
    for (const auto& answer : answers) {
        const Export function("zelm" + operation + "_" + answer.function);
        const Extent extent{static_cast<int>(answer.results.size()), answer.rows, answer.columns};
        const Operand<T> a(matrixForm(function), function.layout(), extent, answer.placement);
        const auto found = resultsOf(function, a.assign(answer.elements));
        for (int n = 0; n < extent.count; ++n) {
            // For FrobNorm the tables hold sums of squares, already rounded to T. The root is
            // taken in double and then rounded to T.
            const T wanted = operation == "FrobNorm" ? T(std::sqrt(double(answer.results[n]))) : answer.results[n];
            // Bits are compared so that -0 and +0 differ, which the Trace table depends on.
            EXPECT_TRUE(sameBits(found[n], wanted))
                << function.name() << ", case " << &answer - answers.data() << ", object " << n << ": " << found[n];
        }
    }
}

// By Givens rotations, which share nothing with the library's methods.
template <class T>
double referenceDeterminant(const Operand<T>& a, int n) {
    const int order = a.extent().rows;
    double m[9][9], product = 1;
    for (int i = 0; i < order * order; ++i)
        m[i / order][i % order] = a(n, i / order, i % order);
    // The loop's own step multiplies by m[k][k], after the inner loops have cleared column k and
    // the pivot is final.
    for (int k = 0; k < order; product *= m[k][k], ++k)
        for (int i = k + 1; i < order; ++i) {
            // Needs m[k][k] and m[i][k] not both zero, as r divides them.
            const double r = std::sqrt(m[k][k] * m[k][k] + m[i][k] * m[i][k]), c = m[k][k] / r, s = m[i][k] / r;
            for (int j = k; j < order; ++j) {
                // Both new rows need both old values, so these are saved before either is
                // overwritten.
                const double upper = m[k][j], lower = m[i][j];
                m[k][j] = c * upper + s * lower;
                m[i][j] = c * lower - s * upper;
            }
        }
    return product;
}

template <class T>
class MatrixProperties : public testing::Test {};
TYPED_TEST_SUITE(MatrixProperties, ElementTypes);

// Small integers add up exactly in any order.
TYPED_TEST(MatrixProperties, TraceAndNormTakeEachElementOnce) {
    using T = TypeParam;
    const std::vector<std::pair<int, int>> shapes{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7},
                                                  {9, 9}, {5, 3}, {2, 3}, {3, 4}, {2, 5}, {1, 6}, {2, 21}};
    Random random;
    for (const std::string operation : {"Trace", "FrobNorm"})
        for (const Export& function : bothShapes<T>(operation))
            for (const Placement& placement : {dense, padded, aligned, placements::oddAddress, strided, {1}})
                for (const auto& [rows, columns] : shapes) {
                    const bool isTrace = operation == "Trace";
                    if (isTrace && rows != columns)
                        continue;
                    const Operand<T> a(matrixForm(function), function.layout(), {5, rows, columns}, placement);
                    std::vector<T> wanted(a.extent().count);
                    // The largest sum of squares, 81 * 99 * 99 = 793881 at 9 x 9, is below 2^24,
                    // so even float holds every partial sum exactly, and an element missed or
                    // taken twice shows.
                    a.fill([&](int n, int r, int c) {
                        const int value = random.integer(-99, 99);
                        wanted[n] += isTrace ? (r == c) * value : value * value;
                        return value;
                    });
                    for (T& sum : wanted)
                        sum = isTrace ? sum : static_cast<T>(std::sqrt(double(sum)));
                    ASSERT_EQ(resultsOf(function, a), wanted) << function.name() << ", " << rows << " by " << columns;
                }
}

TYPED_TEST(MatrixProperties, DeterminantsAreAccurate) {
    using T = TypeParam;
    for (const Export& function : bothShapes<T>("Det"))
        for (const Placement& placement : placements::all)
            for (int order = 1; order <= 9; ++order) {
                // The quotient below measures relative error and so needs determinants other than
                // zero. Order 9 is the largest that the reference can take.
                const auto a = fillRegular(matricesFor<T>(function, groupAndRest, order, placement));
                const auto found = resultsOf(function, a);
                for (int n = 0; n < a.extent().count; ++n)
                    ASSERT_NEAR(found[n] / referenceDeterminant(a, n), 1, 30 * order * epsilon<T>)
                        << function.name() << ", order " << order << ", object " << n;
            }
}

TYPED_TEST(MatrixProperties, ResultMayLieInTheSource) {
    using T = TypeParam;
    // Results go to the first element of the source: 4 * 3 - 1 * 2 = 10 for Det and 4 + 3 = 7 for
    // Trace. Writing it before the last element is read would be harmless here, but not before
    // a[0] itself is used.
    T scratch[6], a[] = {4, 1, 2, 3}, b[] = {4, 1, 2, 3};
    const int size = sizeof(T);
    EXPECT_EQ(exportOf<T>("Det_m")(a, 2 * size, size, 2, scratch, a), StatusOk);
    EXPECT_EQ(exportOf<T>("Trace_m")(b, 2 * size, size, 2, b), StatusOk);
    EXPECT_EQ(a[0], 10);
    EXPECT_EQ(b[0], 7);
}

TYPED_TEST(MatrixProperties, ChecksArgumentsAndUsesThreads) {
    using T = TypeParam;
    for (const std::string operation : {"Trace", "FrobNorm", "Det"})
        for (const Export& function : bothShapes<T>(operation)) {
            const auto call = [&](int count) {
                return argumentsFor(function, fillRegular(matricesFor<T>(function, count, 2)),
                                    Operand<T>::dense(count));
            };
            expectChecks(function, call(1));
            if (!function.takesCount())
                continue;
            // The work of FrobNorm is counted by the 4 elements of a 2 x 2 matrix, that of Trace
            // and Det by its order 2.
            const int count = firstThreaded(function, operation == "FrobNorm" ? 4 : 2);
            expectThreading(function, call, count, operation == "Det" ? 1 : 2);

            const auto a = fillRegular(matricesFor<T>(function, count, 2));
            // Computed before the ScriptedCore below exists, so that the serial and the threaded
            // results can be compared.
            const auto serial = resultsOf(function, a);
            const ScriptedCore core(3);
            EXPECT_EQ(resultsOf(function, a), serial) << function.name();
        }
}

// The elimination of orders other than 3 to 6 works in the caller's buffer only on the caller's thread.
TYPED_TEST(MatrixProperties, DeterminantsOnThreadsLeaveTheBufferAlone) {
    using T = TypeParam;
    constexpr int order = 7;
    for (const Export& function : exportsOf<T>("Det_ma")) {
        const auto a = fillRegular(matricesFor<T>(function, firstThreaded(function, order), order));
        for (const int threads : {1, 4}) {
            const ScriptedCore core(threads);
            // A new buffer for each run keeps the rows written on one thread from counting in the
            // run on four.
            const auto scratch = scratchFor<T>(order), results = Operand<T>::dense(a.extent().count);
            EXPECT_EQ(function(a, Size{order}, scratch, results, Count{a.extent().count}), StatusOk);
            // The buffer is seen as a single row, so the mask is 1 if anything was written to it
            // and 0 if it was left alone.
            EXPECT_EQ(writtenRows(scratch, 0), threads == 1 ? 1 : 0) << function.name() << " on " << threads;
        }
    }
}

// Squares are formed in the element type: one below the smallest normal number is rounded, perhaps to zero.
TYPED_TEST(MatrixProperties, NormsDoNotScaleTheirSquares) {
    using T = TypeParam;
    const bool single = sizeof(T) == 4;
    // In float 2^-75 squared is 2^-150, halfway between 0 and the least subnormal number, and goes
    // to the even 0. The next number up gives that least subnormal instead. The double constant is
    // just below the root of 2^-1075 and behaves alike, while the square of huge overflows.
    const T vanishing = single ? 0x1p-75 : 0x1.6a09e667f3bccp-538, huge = single ? 1.85e19 : 1.35e154;
    for (const T element : {T(single ? 1e-20 : 1e-160), vanishing, std::nextafter(vanishing, T(1)), huge}) {
        // volatile makes the multiplication happen at run time on a value of type T, without being
        // folded by the compiler.
        volatile T x = element;
        const T square = x * x, norm = static_cast<T>(std::sqrt(double(square)));
        // A norm that scaled its elements would return the element itself, so each value must be
        // one where the plain square gives something else.
        EXPECT_NE(norm, element);
        for (const Export& function : bothShapes<T>("FrobNorm")) {
            const Operand<T> a(matrixForm(function), function.layout(), {5, 1, 1});
            EXPECT_TRUE(sameBits(resultsOf(function, a.fill([&](int, int, int) { return element; })).back(), norm))
                << function.name() << " of " << element;
        }
    }
}

// Away from rounding to nearest, an overflowing square is the largest finite value; a subnormal one counts as zero
// under flush to zero or denormals as zero.
TYPED_TEST(MatrixProperties, NormsFollowTheRoundingModeAndFlushToZero) {
    using T = TypeParam;
    const bool single = sizeof(T) == 4;
    const T huge = single ? 1.85e19 : 1.35e154, tiny = single ? 1e-20 : 1e-160,
            leastNormalRoot = single ? 0x1p-63 : 0x1p-511;
    const T rootOfLargest = single ? 0x1.fffffep63 : 0x1.fffffffffffffp511; // of (1 - 2^-p) 2^(2e), rounded down
    const T inf = std::numeric_limits<T>::infinity();
    // Rounding toward zero and downward both stop at the largest finite square, while upward and
    // to nearest reach infinity. The tiny elements are normal themselves; only their squares are
    // subnormal.
    const struct {
        int mode;
        unsigned subnormalModes;
        T element, norm;
    } cases[] = {{FE_TOWARDZERO, 0, huge, rootOfLargest},
                 {FE_DOWNWARD, 0, huge, rootOfLargest},
                 {FE_UPWARD, 0, huge, inf},
                 {FE_TONEAREST, 0, huge, inf},
                 {FE_TONEAREST, flushToZero, tiny, 0},
                 {FE_TONEAREST, denormalsAreZero, tiny, 0},
                 {FE_TONEAREST, flushToZero | denormalsAreZero, leastNormalRoot, leastNormalRoot}};
    for (const auto& known : cases)
        for (const Export& function : bothShapes<T>("FrobNorm")) {
            const Operand<T> a(matrixForm(function), function.layout(), {5, 1, 1});
            // Filled before the modes change, so that only the call and the handling of its
            // results run in them.
            a.fill([&](int, int, int) { return known.element; });
            const auto norms = inModes({known.mode, known.subnormalModes}, [&] { return resultsOf(function, a); });
            EXPECT_TRUE(sameBits(norms.back(), known.norm))
                << function.name() << ", case " << &known - cases << ": " << norms.back();
        }
}

// Elimination carries a NaN into the last pivot, which then is not above the bound.
TYPED_TEST(MatrixProperties, DeterminantOfANaNByEliminationIsZero) {
    using T = TypeParam;
    for (const Export& function : bothShapes<T>("Det"))
        for (const int order : {1, 2, 7})
            for (int place = 0; place < order * order; ++place) {
                // With a count the NaN goes into the middle one of three matrices, otherwise into
                // the only one.
                const int count = function.takesCount() ? 3 : 1, n = count / 2;
                const auto a = fillRegular(matricesFor<T>(function, count, order, strided));
                a.set(n, place / order, place % order, NAN);
                EXPECT_TRUE(sameBits(resultsOf(function, a)[n], T(0))) << function.name() << ", at " << place;
            }
}

// A matrix of determinant 1 whose last two rows have the minor 1e40 in their first two columns.
template <class T>
std::vector<T> withLargeLastMinor(int order) {
    // Row r has its one element in column r + 2, and the last two rows in columns 0 and 1. That is
    // an even permutation, and 1e20 * 1e20 * 1e-20 * 1e-20 gives the determinant 1. It needs an
    // order of at least 4, since at order 3 index order + 3 would already lie in the last row.
    std::vector<T> elements(order * order);
    elements[(order - 2) * order] = elements[(order - 1) * order + 1] = T(1e20);
    elements[2] = elements[order + 3] = T(1e-20);
    for (int r = 2; r < order - 2; ++r)
        elements[r * order + r + 2] = 1;
    return elements;
}

// Contiguous floats of orders 3 to 6 form the determinant in double, apart from arrays of order 3 and pairs of
// aligned ones of order 4. Products of 1e40 that cancel give 0 in double and NaN in floats. From order 4 on, minors
// of the last rows are rounded to float on the way, and one of 1e40 overflows, where floats throughout stay near 1.
TEST(MatrixPropertyBits, DetInDoublePrecision) {
    constexpr float big = 1e20F;
    for (const Export& function : bothShapes<float>("Det"))
        for (const Placement& placement : {dense, padded, aligned, strided})
            for (int order = 3; order <= 6; ++order) {
                std::vector<float> elements = diagonal<float>(order, {1});
                // The leading 2 x 2 block has the minor 1e40 - 1e40. In double that is 0, but in
                // float both products are infinite and their difference is NaN, so the result
                // tells which type was used.
                elements[0] = elements[1] = elements[order] = elements[order + 1] = big;
                const Operand<float> a(matrixForm(function), function.layout(), {5, order, order}, placement);
                const auto found = resultsOf(function, a.assign(elements));
                // Order 3 has no such matrix. NaN stands in, so that the second check below passes
                // for it and decides nothing.
                const auto spoilt = order > 3 ? resultsOf(function, a.assign(withLargeLastMinor<float>(order)))
                                              : std::vector<float>(5, NAN);
                const bool contiguous = placement.elementGap == 0 && function.layout() != Layout::PerElement;
                const bool plainArray = function.name() == "zelmDet_ma_32f";
                // Measured from the addresses, as the start of a matrix does not show whether each
                // of its rows is a multiple of 16 bytes.
                bool alignedRows = true;
                a.forEach([&](int n, int r, int) {
                    alignedRows = alignedRows && reinterpret_cast<std::uintptr_t>(a.address(n, r, 0)) % 16 == 0;
                });
                for (int n = 0; n < (function.takesCount() ? 5 : 1); ++n) {
                    // Five matrices make two pairs, 0 to 3, and the fifth is computed alone and
                    // therefore in double.
                    const bool inPair = plainArray && order == 4 && alignedRows && n < 4;
                    const bool inDouble = contiguous && !(plainArray && order == 3) && !inPair;
                    EXPECT_TRUE(inDouble ? sameBits(found[n], 0.0F) : std::isnan(found[n]))
                        << function.name() << ", order " << order << ", object " << n << ": " << found[n];
                    // Outside double only order 4 is checked against 1; orders 5 and 6 pass
                    // whatever they give.
                    EXPECT_TRUE(inDouble ? std::isnan(spoilt[n]) : order != 4 || std::abs(spoilt[n] - 1) < 1e-5)
                        << function.name() << ", order " << order << ", object " << n << ": " << spoilt[n];
                }
            }
    for (const Export& function : bothShapes<double>("Det"))
        for (const Placement& placement : {dense, strided}) {
            const Operand<double> a(matrixForm(function), function.layout(), {3, 4, 4}, placement);
            // 1e40 is well within the range of double, so here the same matrix must give exactly
            // 1.
            for (const double det : resultsOf(function, a.assign(withLargeLastMinor<double>(4))))
                EXPECT_EQ(det, 1) << function.name();
        }
}

TEST(MatrixPropertyBits, Trace) {
    // From 2^24 on floats are 2 apart and 2^24 + 1 rounds back to 2^24. So 1, 2^24, -2^24 add up
    // to 0 in index order, but to 1 if the large ones cancel first.
    constexpr float big = 0x1p24F;
    // The diagonal 0, 0, 2^24, 1 repeats its last value at order 5. Adding the ones singly loses
    // both, while 1 + 1 first gives 2^24 + 2, as expected of the third strided matrix but not of
    // the first two. The last two rows show whether the sum starts at +0, which turns -0 into +0.
    expectAnswers<float>("Trace", {{"m_32f", dense, 3, 3, diagonal<float>(3, {1, big, -big}), {0}},
                                   {"m_32f", strided, 3, 3, diagonal<float>(3, {1, big, -big}), {1}},
                                   {"m_32f_P", dense, 3, 3, diagonal<float>(3, {1, big, -big}), {0}},
                                   {"ma_32f", strided, 5, 5, diagonal<float>(5, {0, 0, big, 1}), {big, big, big + 2}},
                                   {"ma_32f_L", strided, 5, 5, diagonal<float>(5, {0, 0, big, 1}), {big + 2, big + 2}},
                                   {"ma_32f", dense, 5, 5, diagonal<float>(5, {1, -big, big, 0}), {1, 1}},
                                   {"ma_32f", strided, 5, 5, diagonal<float>(5, {1, -big, big, 0}), {0, 0}},
                                   {"m_32f", dense, 2, 2, {-0.0F}, {0.0F}},
                                   {"m_32f", dense, 3, 3, {-0.0F}, {-0.0F}}});
}

// The tables give the sums of squares.
TEST(MatrixPropertyBits, FrobNorm) {
    // kk is 2^24, the point from which a float no longer takes a single 1. How many ones survive
    // in a sum shows in which order, and in how many partial sums, the squares were added.
    constexpr float k = 4096, kk = k * k;
    const std::vector<float> four{1, 1, 1, 1, 1, 1, 1, 1, k, k, k, k, 1, 1, 1, 1}, three{1, 1, 1, k, k, k, 1, 1, 1},
        twelve{k, k, k, 1, 1, 1, 1, 1, 1, 1, 1, 1}, grouped{k, 1, 1, 0, 1, 1, 0, 0};
    std::vector<float> five(25, 1);
    std::fill_n(five.begin(), 5, k);
    // Results for five matrices, of which the first four are summed together and the last one
    // alone.
    const auto groupThen = [](float inGroup, float rest) {
        return std::vector{inGroup, inGroup, inGroup, inGroup, rest};
    };
    // The first matrix has the exact sum 4 * kk + 12, but floats are 8 apart there, so the order
    // decides between + 8 and + 16. Pairs of rows that differ only in .address show that the
    // alignment of the first element changes the order as well.
    expectAnswers<float>("FrobNorm", {{"m_32f", dense, 4, 4, four, {4 * kk + 8}},
                                      {"m_32f", strided, 4, 4, four, {4 * kk + 16}},
                                      {"m_32f", dense, 5, 5, five, {5 * kk + 16}},
                                      {"m_32f", strided, 5, 5, five, {5 * kk}},
                                      {"m_32f", {.address = 8}, 6, 6, {k, 1, k, 1, 1, 1}, {12 * kk + 16}},
                                      {"m_32f", {.address = 4}, 6, 6, {k, 1, k, 1, 1, 1}, {12 * kk}},
                                      {"ma_32f", {.elementGap = 1}, 2, 5, {1, k, 1, 1, 1}, {2 * kk + 4}},
                                      {"ma_32f", strided, 2, 5, {1, k, 1, 1, 1}, {2 * kk}},
                                      {"ma_32f_P", dense, 3, 3, three, {3 * kk + 4}},
                                      {"m_32f_P", dense, 3, 3, three, {3 * kk}},
                                      {"ma_32f_L", {.address = 8}, 1, 12, twelve, {3 * kk + 4}},
                                      {"ma_32f_L", {.address = 12}, 1, 12, twelve, {3 * kk}},
                                      {"ma_32f", dense, 3, 3, {k, 1, 1}, groupThen(3 * kk, 3 * kk + 8)},
                                      {"ma_32f", dense, 4, 4, grouped, groupThen(2 * kk + 8, 2 * kk + 4)},
                                      {"ma_32f", aligned, 6, 6, {k, k, 1, 1, k, 1}, {18 * kk + 32}},
                                      {"ma_32f", dense, 6, 6, {k, k, 1, 1, k, 1}, {18 * kk}}});
    // The same idea in double: mm is 2^52, and from 2 * mm on the numbers are 2 apart, so a single
    // 1 is lost and two added first are kept.
    constexpr double m = 0x1p26, mm = m * m;
    expectAnswers<double>("FrobNorm", {{"m_64f", dense, 1, 8, {m, m, m, 1, 1, 1, 1, 1}, {3 * mm + 4}},
                                       {"ma_64f_L", {.elementGap = 1}, 2, 4, {m, 1, 1, 1}, {2 * mm + 4}},
                                       {"ma_64f", {.elementGap = 1}, 2, 4, {m, 1, 1, 1}, {2 * mm + 6}},
                                       {"ma_64f", dense, 3, 3, {m, 1, 1}, {3 * mm + 6, 3 * mm + 6, 3 * mm + 8}}});
}

TEST(MatrixPropertyBits, Det) {
    // The first has the exact determinant 12, which double gives and float arithmetic turns into
    // 14. In roundedMinor the product 4099 * 4095 = 16785405 is odd and above 2^24, so as a float
    // it becomes 16785404. Carried through, that gives 40 - 2^26 instead of the exact 36 - 2^26.
    const std::vector<float> twelve{4099, 2, 4095, 4096, 2, 4095, 4096, 2, 4097},
        roundedMinor{0, 0, 0, 2, 1, 2, 2, 3, 4099, 0, 0, 2, 0, 4095, 2, 2},
        paired{3, 0, 0, 0, 0, 2, 3, 0, 2, 0, 4096, 3, 2, 1, 1, 4095};
    // Floats are 8 apart here, so below is the nearest to the exact value and above is what the
    // paired computation gives. Seven aligned matrices make three pairs and one left over, hence
    // six times above and once below.
    constexpr float below = 100638728, above = 100638736, rounded = 40 - 0x1p26F; // `paired` has 100638729
    // At order 1 the tolerance is 2 * 1 times the smallest normal number. A magnitude equal to it
    // counts as zero, and aboveBound, the next float, is returned unchanged.
    constexpr float bound = 2 * smallest<float>, aboveBound = 0x1.000002p-125F;
    expectAnswers<float>("Det", {{"m_32f", dense, 3, 3, twelve, {12}},
                                 {"m_32f", strided, 3, 3, twelve, {14}},
                                 {"m_32f_P", dense, 3, 3, twelve, {14}},
                                 {"ma_32f", dense, 3, 3, twelve, {14, 14, 14, 14, 14}},
                                 {"ma_32f_L", dense, 3, 3, twelve, {12, 12, 12}},
                                 {"ma_32f_L", dense, 4, 4, roundedMinor, {rounded, rounded, rounded}},
                                 {"ma_32f", aligned, 4, 4, paired, {above, above, above, above, above, above, below}},
                                 {"ma_32f", padded, 4, 4, paired, {below, below}},
                                 {"ma_32f", strided, 4, 4, paired, {below, below}},
                                 {"m_32f", dense, 2, 2, {1, 2, 3, 4}, {0x1p-23F - 2}},
                                 {"m_32f", dense, 1, 1, {-bound}, {0}},
                                 {"m_32f", dense, 1, 1, {-aboveBound}, {-aboveBound}},
                                 {"m_32f", dense, 1, 1, {NAN}, {0}},
                                 {"ma_32f", dense, 7, 7, diagonal<float>(7, {-1, 0, 1}), {0, 0}}});
}

// The tolerance 2 n^3 times the smallest normal number has 2 n^3 rounded to nearest, whatever the mode: at order 257
// 33949186 lies halfway between two floats and goes to the even one below, as a determinant just above it shows.
TEST(MatrixPropertyBits, DetToleranceRoundsToNearestInAnyMode) {
    constexpr int order = 257;
    // The two floats around 33949186 are 33949184 and 33949188. Rounded upward, the tolerance
    // would equal this determinant, which would then not be above it and come out as 0.
    constexpr float above = 33949188 * smallest<float>;
    const Export function("zelmDet_m_32f");
    // Ones on the diagonal except for the last element make the determinant exactly that element,
    // with no rounding on the way.
    const auto a = matricesFor<float>(function, 1, order).fill([](int, int r, int c) {
        return r != c ? 0 : r < order - 1 ? 1 : above;
    });
    for (const int mode : {FE_TONEAREST, FE_UPWARD}) {
        const auto result = Operand<float>::dense(1);
        EXPECT_EQ(inRoundingMode(mode, [&] { return function.call(argumentsFor(function, a, result)); }), StatusOk);
        EXPECT_EQ(result(0, 0, 0), above) << "mode " << mode;
    }
}

} // namespace
} // namespace test::square
