// Invert.
#include <numeric>

#include "square_matrices.h"

namespace test::square {
namespace {

using placements::aligned, placements::dense, placements::padded, placements::strided;

// Order 4 in 32f: rows of 16 bytes at multiples of 16, 16 bytes between the matrices.
constexpr Placement spaced{.objectGap = 4, .address = 0, .strideMultiple = 16};

template <class T>
struct Inversion {
    Inversion(const Export& function, int count, int order, Placement placement = {})
        : function(function), order(order), a(fillRegular(matricesFor<T>(function, count, order, placement))),
          x(matricesFor<T>(function, count, order, placement)), scratch(scratchFor<T>(order)) {}

    Inversion(const Export& function, const std::vector<T>& elements, Placement placement = {})
        : Inversion(function, 5, orderOf(elements), placement) {
        a.assign(elements);
    }

    Arguments arguments(const Operand<T>& dst) const {
        return Arguments(a, scratch, dst, Size{order}, Count{a.extent().count});
    }
    ZelmStatus run() const { return function.call(arguments(x)); }

    testing::AssertionResult succeeds() const {
        bool accurate = run() == StatusOk;
        a.forEach([&](int n, int r, int c) {
            double sum = -(r == c);
            for (int k = 0; k < order; ++k)
                sum += double(a(n, r, k)) * x(n, k, c);
            accurate = accurate && std::abs(sum) < 30 * order * epsilon<T>;
        });
        return testing::AssertionResult(accurate) << function.name() << ", order " << order;
    }

    testing::AssertionResult gives(const std::vector<T>& inverse) const {
        EXPECT_EQ(run(), StatusOk) << function.name();
        return holds(x, [&](int, int r, int c) { return inverse[r * order + c]; }) << " in " << function.name();
    }

    Export function;
    int order;
    Operand<T> a, x, scratch;
};

template <class T>
class Invert : public testing::Test {};
TYPED_TEST_SUITE(Invert, ElementTypes);

TYPED_TEST(Invert, IsAccurateInAnyPlaceOfTheArray) {
    for (const Export& function : bothShapes<TypeParam>("Invert"))
        for (const Placement& placement : placements::all)
            for (int order = 1; order <= (placement.rowGap > 0 ? 9 : 6); ++order) {
                const bool closedForm = order >= 3 && order <= 6;
                const Inversion<TypeParam> p(function, closedForm ? groupAndRest : 2, order, placement);
                ASSERT_TRUE(p.succeeds());
                if (!closedForm)
                    continue;
                // In place, and with each matrix moved between the lanes and the rest.
                const int last = p.a.extent().count - 1;
                const auto reversed = matricesFor<TypeParam>(function, groupAndRest, order, placement);
                Inversion<TypeParam> q = p;
                q.a = q.x = reversed.fill([&](int n, int r, int c) { return p.a(last - n, r, c); });
                ASSERT_EQ(q.run(), StatusOk);
                ASSERT_TRUE(holds(q.x, [&](int n, int r, int c) { return p.x(last - n, r, c); }))
                    << function.name() << ", order " << order;
            }
}

TYPED_TEST(Invert, TestsTheDeterminant) {
    using T = TypeParam;
    const T huge = std::numeric_limits<T>::max() / 16;
    for (const Export& function : bothShapes<T>("Invert"))
        for (const bool gaps : {false, true})
            for (int order = 1; order <= 7; ++order) {
                SCOPED_TRACE(function.name() + ", order " + std::to_string(order));
                const bool contiguous = !gaps && function.layout() != Layout::PerElement;
                const auto statusOf = [&](const std::vector<T>& values) {
                    return Inversion<T>(function, diagonal(order, values), gaps ? strided : dense).run();
                };
                const int twice = contiguous && sizeof(T) == 8 && (order == 3 || order == 4) ? 2 : 1;
                const T bound = T(twice * 2 * order * order * order) * smallest<T>;
                const bool closedForm = order >= 3 && order <= 6;
                const bool testsLastPivot =
                    !closedForm && function.takesCount() && function.layout() == Layout::PerElement;
                // The first or the last diagonal element just below, at and just above the bound, the rest 1.
                for (const int place : {0, order - 1})
                    for (const T d : {std::nextafter(bound, T(0)), bound, std::nextafter(bound, T(1))}) {
                        std::vector<T> values(order, 1);
                        values[place] = d;
                        const bool atBoundPasses = closedForm || (testsLastPivot && place < order - 1);
                        EXPECT_EQ(statusOf(values),
                                  (atBoundPasses ? d >= bound : d > bound) ? StatusOk : StatusSingular)
                            << d << " at " << place;
                    }
                if (order == 1 || closedForm) {
                    EXPECT_EQ(statusOf({order == 1 ? NAN : 1, 1, NAN}), closedForm ? StatusOk : StatusSingular);
                }
                if (order > 1) {
                    EXPECT_EQ(statusOf({huge}), StatusSingular) << "overflow";
                    EXPECT_EQ(statusOf({1 / huge * 0x1p20F}), StatusSingular) << "underflow";
                }
            }
}

TYPED_TEST(Invert, ZeroCofactorsAreZero) {
    using T = TypeParam;
    const T small = sizeof(T) == 4 ? 1e-6 : 1e-51;
    for (const Export& function : bothShapes<T>("Invert"))
        EXPECT_TRUE(Inversion<T>(function, diagonal<T>(7, {small, small, small, small, small, small, 1e3})).succeeds());

    const std::vector<T> lastPivotAtBound{2, 0, 0, 16 * smallest<T>};
    EXPECT_TRUE(Inversion<T>(exportOf<T>("Invert_ma"), lastPivotAtBound).succeeds());
    EXPECT_EQ(Inversion<T>(exportOf<T>("Invert_ma", Layout::PerElement), lastPivotAtBound).run(), StatusSingular);
}

TYPED_TEST(Invert, SharedMinorsFixZerosAndSums) {
    using T = TypeParam;
    const T z = -0.0, e = epsilon<T> / 2, b = 1 / epsilon<T>, h = 0.5;
    const std::vector<T> cancelling{-1, 1, 0, 0, e, 0, 1, 0, e, 0, 0, 1, -1, 1, 1, 1};
    for (const Export& function : bothShapes<T>("Invert")) {
        EXPECT_TRUE(Inversion<T>(function, diagonal<T>(3, {-1, 1}), strided).gives({-1, 0, z, z, 1, z, z, z, 1}));
        const Inversion<T> p(function, cancelling, strided);
        if (function.takesCount())
            EXPECT_TRUE(p.gives({b, b, b, -b, b, b, b, -b, -h, h, -h, h, -h, -h, h, h}));
        else
            EXPECT_EQ(p.run(), StatusSingular);
    }
}

// Each cofactor's elimination starts from the whole row order 0 .. n - 1, which the last one leaves as it found it.
TYPED_TEST(Invert, LeavesTheRowOrderOfTheLastCofactor) {
    using T = TypeParam;
    std::vector<T> seven(49, 1);
    for (int k = 0; k < 7; ++k)
        seven[k * 8] = 4;
    seven[42] = 10; // the whole matrix's first exchange moves row 6
    for (const Export& function : bothShapes<T>("Invert"))
        for (const auto& elements : {std::vector<T>{1, 2, 3, 4}, seven}) {
            const Inversion<T> p(function, elements);
            ASSERT_TRUE(p.succeeds());
            std::vector<int> rows(p.order), ascending(p.order);
            std::memcpy(rows.data(), p.scratch.address(0, 0, p.order * p.order), rows.size() * sizeof(int));
            std::iota(ascending.begin(), ascending.end(), 0);
            EXPECT_EQ(rows, ascending) << function.name() << ", order " << p.order;
        }
}

// A cofactor times the reciprocal of the determinant is multiplied by -1 or 1, which keeps the sign of a NaN.
TYPED_TEST(Invert, KeepsTheSignOfANaN) {
    using T = TypeParam;
    const T nan = std::numeric_limits<T>::quiet_NaN();
    for (const Export& function : bothShapes<T>("Invert")) {
        const Inversion<T> p(function, {nan, 1, 1, 1});
        if (function.takesCount() && function.layout() == Layout::PerElement)
            EXPECT_EQ(p.run(), StatusSingular); // it tests the last pivot instead of the determinant
        else
            EXPECT_TRUE(p.gives({nan, nan, nan, nan}));
    }
}

// A NaN is too small at order 1 and in the last pivot of the _P array forms, which the elimination always carries it
// into. The pivot search of contiguous floats of orders 5 and 6 may pass over it.
TYPED_TEST(Invert, FailsOnANaNOnlyWhereItIsTested) {
    using T = TypeParam;
    for (const Export& function : bothShapes<T>("Invert"))
        for (const bool gaps : {false, true})
            for (int order = 1; order <= 8; ++order) {
                const bool lastPivot =
                    function.takesCount() && function.layout() == Layout::PerElement && (order == 2 || order > 6);
                const ZelmStatus status = order == 1 || lastPivot ? StatusSingular : StatusOk;
                for (int place = 0; place < order * order; ++place) {
                    const Inversion<T> p(function, 3, order, gaps ? strided : dense);
                    p.a.set(1, place / order, place % order, NAN);
                    EXPECT_EQ(p.run(), status) << function.name() << ", order " << order << ", at " << place;
                }
            }

    // A first row (NaN, 0, ...) at order 5 leads to a zero pivot, while order 6 takes the NaN.
    for (const int order : {5, 6}) {
        std::vector<T> nanInFirstRow = diagonal<T>(order, {1});
        nanInFirstRow[0] = NAN;
        for (const Export& function : bothShapes<T>("Invert"))
            for (const bool gaps : {false, true}) {
                const bool passesOver =
                    order == 5 && sizeof(T) == 4 && !gaps && function.layout() != Layout::PerElement;
                EXPECT_EQ(Inversion<T>(function, nanInFirstRow, gaps ? strided : dense).run(),
                          passesOver ? StatusSingular : StatusOk)
                    << function.name() << ", order " << order << (gaps ? " with gaps" : "");
            }
    }
}

TYPED_TEST(Invert, StopsAtASingularMatrix) {
    using T = TypeParam;
    for (const Export& function : exportsOf<T>("Invert_ma"))
        for (const Placement& placement : {aligned, spaced, padded, strided})
            for (int order = 1; order <= 7; ++order) {
                SCOPED_TRACE(function.name() + ", order " + std::to_string(order));
                const Inversion<T> p(function, 5, order, placement);
                for (int r = 0; r < order; ++r)
                    p.a.set(3, r, std::min(1, order - 1), 0);
                EXPECT_EQ(p.run(), StatusSingular);

                const bool perElement = function.layout() == Layout::PerElement;
                const bool floats = sizeof(T) == 4 && placement.elementGap == 0 && !perElement;
                const bool paired =
                    floats && order == 4 && placement.address == 0 && function.layout() == Layout::Standard;
                const int all = (1 << order) - 1;
                EXPECT_EQ(writtenRows(p.x, 1), all);
                EXPECT_EQ(writtenRows(p.x, 2), paired ? 0 : all);
                EXPECT_EQ(writtenRows(p.x, 3), floats && order == 5 ? 0b1 : floats && order == 6 ? 0b11 : 0);
                EXPECT_EQ(writtenRows(p.x, 4), 0);
                if (order == 7) {
                    EXPECT_EQ(p.scratch(0, 0, 0), perElement ? p.a(3, 0, 0) : 0);
                }
            }
}

TYPED_TEST(Invert, ChecksArgumentsAndUsesThreads) {
    using T = TypeParam;
    for (const Export& function : bothShapes<T>("Invert")) {
        const auto call = [&](int count) {
            const Inversion<T> p(function, count, 2);
            return p.arguments(p.x);
        };
        expectChecks(function, call(1));
        if (function.takesCount())
            expectThreading(function, call, firstThreaded(function, 4), 1);
    }

    const ScriptedCore core(2);
    EXPECT_TRUE(Inversion<T>(exportOf<T>("Invert_ma"), 10001, 1).succeeds());
    EXPECT_EQ(core.threadQueries(), 0);

    const Inversion<T> p(exportOf<T>("Invert_ma"), 5002, 2);
    EXPECT_TRUE(p.succeeds());
    const Inversion<T> failing(p.function, 5002, 2);
    failing.a.set(0, 0, 0, 0);
    failing.a.set(0, 1, 0, 0);
    EXPECT_EQ(failing.run(), StatusSingular);
    EXPECT_EQ(writtenRows(failing.x, 2500), 0);
    EXPECT_EQ(writtenRows(failing.x, 2501), 0b11);
    EXPECT_EQ(writtenRows(failing.scratch, 0), 0);
}

TEST(InvertContiguous, DoublesOfOrder4FlipSigns) {
    const double z = -0.0;
    EXPECT_TRUE(Inversion<double>(Export("zelmInvert_ma_64f"), diagonal<double>(4, {1}))
                    .gives({1, z, 0, z, z, 1, z, 0, 0, z, 1, z, z, 0, z, 1}));
}

TEST(InvertContiguous, FloatsBeyondTheReciprocalEstimate) {
    EXPECT_TRUE(Inversion<float>(Export("zelmInvert_ma_32f_L"), diagonal<float>(3, {0x1p42F})).succeeds());
}

// They test their pivots and a block of order 4, not the determinant, which may overflow or fall below the bound.
TEST(InvertContiguous, FloatsOfOrders5And6TestTheirSteps) {
    for (const Export& function : bothShapes<float>("Invert"))
        for (const bool gaps : {false, true})
            for (const auto& [order, scale] : {std::pair{5, 1e8F}, {6, 1e7F}, {5, 1e-8F}, {6, 1e-8F}}) {
                const Inversion<float> p(function, diagonal<float>(order, {scale}), gaps ? strided : dense);
                if (!gaps && function.layout() != Layout::PerElement)
                    EXPECT_TRUE(p.succeeds()) << scale;
                else
                    EXPECT_EQ(p.run(), StatusSingular) << function.name() << ", order " << order << ", " << scale;
            }
}

TEST(InvertContiguous, FloatsOfOrders5And6Pivot) {
    const Export function("zelmInvert_m_32f");
    EXPECT_TRUE(Inversion<float>(function, diagonal<float>(5, {0x1p-60F, 0x1p-60F, 1})).succeeds());
    EXPECT_EQ(Inversion<float>(function, diagonal<float>(6, {1, NAN, 1})).run(), StatusOk);

    // A failure shows which of several equal columns was taken.
    const std::pair<std::vector<float>, std::vector<float>> ties[] = {{{1, -1, 1, -1, 1}, {-1, -1, 1, 1, 1}},
                                                                      {{2, 1, 1, 1, 1, -2}, {-0.5, 1, 1, 1, 1, 2}}};
    for (auto [elements, firstRow] : ties) {
        elements.resize(firstRow.size() * firstRow.size());
        const Inversion<float> p(function, elements);
        EXPECT_EQ(p.run(), StatusSingular);
        for (int c = 0; c < p.order; ++c)
            EXPECT_NEAR(p.x(0, 0, c), firstRow[c], 1e-6);
    }
}

TEST(InvertTolerance, DoesNotWrapAtOrder1024) {
    constexpr int order = 1024; // where it is 2^31 times the smallest normal number
    const auto src = Operand<float>::dense(2 * order).assign({0x1p-100F}), dst = Operand<float>::dense(2 * order);
    const auto scratch = Operand<float>::dense(order * order + order);
    EXPECT_EQ(Export("zelmInvert_m_32f")(src, 4, 4, scratch, dst, 4, 4, order), StatusSingular); // rows overlap
}

} // namespace
} // namespace test::square
