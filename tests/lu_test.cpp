// LUDecomp and LUBackSubst.
#include "square_matrices.h"

namespace test::square {
namespace {

// Holds source matrices, one LUDecomp export, and room for its factors and row indices.
// Construction leaves the export uncalled: decompose() must run before f and index mean anything,
// and residual() also needs a to have kept its elements, so it does not suit a decomposition in
// place.
template <class T>
struct Factors {
    // The placement goes to the factors alone. The source keeps the placement that a came with,
    // and index is one dense row of order integers per matrix.
    Factors(const Export& function, const Operand<T>& a, Placement placement = {})
        : function(function), order(a.extent().rows), count(a.extent().count), a(a),
          f(matricesFor<T>(function, count, order, placement)), index(Operand<int>::dense({count, 1, order})) {}

    // The order follows from the number of elements, nine of them giving order 3, and each of the
    // count matrices gets the same ones.
    Factors(const Export& function, const std::vector<T>& elements, int count = 1)
        : Factors(function, matricesFor<T>(function, count, orderOf(elements)).assign(elements)) {}

    Arguments arguments() const { return Arguments(a, index, f, Size{order}, Count{count}); }
    ZelmStatus decompose() const { return function.call(arguments()); }

    // The largest element of PA - LU. Fails if the pivots were not the largest of their columns.
    double residual() const {
        // Rows are not moved in f: the pivot row of step k stays where it was in a, and index(n,
        // 0, k) tells where. So the multipliers of row k and the rows of U are both read through
        // index.
        double largest = 0;
        a.forEach([&](int n, int k, int c) {
            const int row = index(n, 0, k);
            double sum = a(n, row, c);
            // L has an implied unit diagonal, hence the 1.0 at j == k. Below the diagonal the sum
            // ends at j = c with a multiplier times its pivot, elsewhere at j = k with the element
            // of U itself.
            for (int j = 0; j <= std::min(k, c); ++j)
                sum -= (j == k ? 1.0 : f(n, row, j)) * f(n, index(n, 0, j), c);
            // Left of the diagonal f holds multipliers, which partial pivoting keeps within 1 in
            // magnitude.
            const bool bounded = c >= k || std::abs(f(n, row, c)) <= 1;
            // std::max(largest, NaN) would return largest and hide the NaN, so it becomes
            // HUGE_VAL, which no later element can lower.
            largest = bounded && !std::isnan(sum) ? std::max(largest, std::abs(sum)) : HUGE_VAL;
        });
        return largest;
    }

    Export function;
    // f and index are sized from these two, and members are initialised in the order of their
    // declaration, so they must stay above them.
    int order, count;
    Operand<T> a, f;
    Operand<int> index;
};

// Systems for a solver, decomposed by the export of the matching shape and layout.
template <class T>
struct Systems {
    Systems(const Export& solver, int count, int order, Placement placement = {})
        : factors(factorsFor(solver, count, order, placement)),
          b(solver.takesCount() ? "va" : "v", solver.layout(), {count, 1, order}, placement),
          x(solver.takesCount() ? "va" : "v", solver.layout(), {count, 1, order}, placement) {
        // A fatal ASSERT returns from its function and cannot be used in a constructor, so a
        // failure is recorded here and construction goes on.
        EXPECT_EQ(factors.decompose(), StatusOk);
        Random().fill(b);
    }

    // Solvers of matrix form "m" share one factor among their right sides, and LUDecomp_m makes
    // it. The others get one factor per system from LUDecomp_ma.
    static Factors<T> factorsFor(const Export& solver, int count, int order, Placement placement) {
        const bool shared = matrixForm(solver) == "m";
        // With a single shared matrix, a PerObject solver gets its factor from the Standard
        // export.
        const Layout layout = shared && solver.layout() == Layout::PerObject ? Layout::Standard : solver.layout();
        const Export function = exportOf<T>(shared ? "LUDecomp_m" : "LUDecomp_ma", layout);
        // The placement under test applies to the factors, since the solver reads those and not
        // the source matrix.
        return {function, fillRegular(matricesFor<T>(function, count, order)), placement};
    }

    // The result is a parameter so that b can be passed as well as x, which solves in place. The
    // count is that of the right sides, because the factor may be shared.
    Arguments arguments(const Operand<T>& result) const {
        return Arguments(factors.f, factors.index, b, result, Size{factors.order}, Count{b.extent().count});
    }

    bool areSolved() const {
        bool solved = true;
        // The residual is taken against the source matrix and not the factors, so errors of the
        // decomposition count too. It needs b intact, so it must run before any solution in place.
        b.forEach([&](int n, int, int row) {
            double sum = b(n, 0, row);
            for (int c = 0; c < factors.order; ++c)
                sum -= double(factors.a(n, row, c)) * x(n, 0, c);
            // The bound grows with the order, 210 epsilon at order 7. A NaN compares false and so
            // counts as unsolved.
            solved = solved && std::abs(sum) < 30 * factors.order * epsilon<T>;
        });
        return solved;
    }

    Factors<T> factors;
    Operand<T> b, x;
};

// Tests pick out the second name with ends_with("_mva"). The underscore matters there, as it keeps
// "_mava" from matching.
const std::string solvers[] = {"LUBackSubst_mv", "LUBackSubst_mva", "LUBackSubst_mava"};

template <class T>
class Lu : public testing::Test {};
TYPED_TEST_SUITE(Lu, ElementTypes);

TYPED_TEST(Lu, FactorsAreAccurateAndTheSameEverywhere) {
    using T = TypeParam;
    for (int order = 1; order <= 9; ++order) {
        const Export plain = exportOf<T>("LUDecomp_ma");
        // The plain array export sets the reference for its order. Its residual is checked once,
        // and the other exports then only have to give the same factors and indices.
        const Factors<T> first(plain, Random(order).fill(matricesFor<T>(plain, groupAndRest, order)));
        ASSERT_EQ(first.decompose(), StatusOk);
        ASSERT_LT(first.residual(), 30 * order * epsilon<T>) << "order " << order;
        for (const Export& function : bothShapes<T>("LUDecomp"))
            for (const Placement& placement : placements::all) {
                Factors<T> p(function, matricesFor<T>(function, groupAndRest, order, placement).fill(first.a));
                // Placements with a row gap also serve to decompose in place: source and factors
                // become the same operand, and the comparison needs only first.a, which belongs to
                // another object.
                if (placement.rowGap > 0)
                    p.f = p.a;
                ASSERT_EQ(p.decompose(), StatusOk);
                ASSERT_TRUE(holds(p.f, first.f) && holds(p.index, first.index)) << function.name() << ", " << order;
            }
    }
}

// What a successful decomposition gives does not depend on threads, nor a solution on the layout or threads.
TYPED_TEST(Lu, SuccessAndSolutionsAreTheSameEverywhere) {
    using T = TypeParam;
    for (const int order : {3, 7})
        for (const Export& function : exportsOf<T>("LUDecomp_ma")) {
            const int count = firstThreaded(function, order * order);
            const Factors<T> serial(function, fillRegular(matricesFor<T>(function, count, order)));
            ASSERT_EQ(serial.decompose(), StatusOk);
            // The serial reference above must be finished before this object exists, as it governs
            // the calls made while it is in scope.
            const ScriptedCore core(3);
            const Factors<T> threaded(function, serial.a);
            ASSERT_EQ(threaded.decompose(), StatusOk);
            EXPECT_TRUE(holds(threaded.f, serial.f) && holds(threaded.index, serial.index))
                << function.name() << ", order " << order;
        }
    for (const auto& operation : solvers)
        for (const int order : {2, 3, 7}) {
            const Export first = exportOf<T>(operation);
            const Systems<T> s(first, groupAndRest, order);
            ASSERT_EQ(first.call(s.arguments(s.x)), StatusOk);
            for (const Export& solver : exportsOf<T>(operation))
                for (const Placement& placement : {placements::dense, placements::oddAddress, placements::strided}) {
                    // Comparing t.x with s.x relies on both objects drawing the same matrices and
                    // right sides, so their generators must start from the same state.
                    const Systems<T> t(solver, groupAndRest, order, placement);
                    ASSERT_EQ(solver.call(t.arguments(t.x)), StatusOk);
                    EXPECT_EQ(t.x.values(), s.x.values()) << solver.name() << ", order " << order;
                }
        }
    for (const auto& operation : {"LUBackSubst_mva", "LUBackSubst_mava"})
        for (const Export& solver : exportsOf<T>(operation))
            for (const int order : {3, 7}) {
                const Systems<T> s(solver, 600, order);
                ASSERT_EQ(solver.call(s.arguments(s.x)), StatusOk);
                // The second call writes the same x, so the first solution has to be copied out
                // before it.
                const auto serial = s.x.values();
                const ScriptedCore core(3);
                ASSERT_EQ(solver.call(s.arguments(s.x)), StatusOk);
                EXPECT_EQ(s.x.values(), serial) << solver.name() << ", order " << order;
            }
}

TYPED_TEST(Lu, KnownFactors) {
    using T = TypeParam;
    // Two ways to 5/6 that round differently: in float the quotient is about 0.83333331, while 5
    // times the rounded sixth gives about 0.83333337. The cases below expect the quotient at order
    // 3 and the product at order 2.
    const T divided = T(5) / 6, multiplied = 5 * T(T(1) / 6);
    // In the first case row 1 gives the pivot 4 and row 2 the next, 6 - 0.5 * 4 = 4, so index is
    // {1, 2, 0} while the factor rows stay in place. The second and third cases have equal
    // magnitudes in the first column, where the earliest row must win.
    const struct {
        std::vector<T> a, factor;
        std::vector<int> index;
    } cases[] = {{{1, 2, 1, 4, 4, 8, 2, 6, 3}, {0.25, 0.25, -0.75, 4, 4, 8, 0.5, 4, -1}, {1, 2, 0}},
                 {{2, 1, 1, -2, 3, 1, 2, 1, 4}, {2, 1, 1, -1, 4, 2, 1, 0, 3}, {0, 1, 2}},
                 {{-3, 1, 3, 2}, {-3, 1, -1, 3}, {0, 1}},
                 {{8, 0, 0, 0, 6, 1, 0, 5, 1}, {8, 0, 0, 0, 6, 1, 0, divided, 1 - divided}, {0, 1, 2}},
                 {{6, 1, 5, 1}, {6, 1, multiplied, 1 - multiplied}, {0, 1}}};
    for (const auto& known : cases) {
        const Factors<T> p(exportOf<T>("LUDecomp_ma"), known.a, 5);
        ASSERT_EQ(p.decompose(), StatusOk);
        EXPECT_TRUE(holds(p.f, [&](int, int r, int c) { return known.factor[r * p.order + c]; }));
        EXPECT_TRUE(holds(p.index, [&](int, int, int k) { return known.index[k]; }));
    }
}

TYPED_TEST(Lu, ToleranceDependsOnTheOrder) {
    using T = TypeParam;
    for (int order = 1; order <= 7; ++order) {
        // Orders 3 to 6 accept a pivot of twice the smallest normal number, while the others need
        // one above epsilon. Each value is the least that passes, which the step down by nextafter
        // shows.
        const T passes = order >= 3 && order <= 6 ? 2 * smallest<T> : epsilon<T> * (1 + epsilon<T>);
        const auto statusAt = [&](T pivot) {
            return Factors<T>(exportOf<T>("LUDecomp_ma"), diagonal<T>(order, {pivot}), 4).decompose();
        };
        EXPECT_EQ(statusAt(passes), StatusOk) << order;
        EXPECT_EQ(statusAt(std::nextafter(passes, T(0))), StatusSingular) << order;
        // A NaN pivot is not reported as singular, so the tolerance test has to be one that a NaN
        // does not trigger.
        EXPECT_EQ(statusAt(NAN), StatusOk) << order;
    }
}

TYPED_TEST(Lu, StopsAtASingularMatrix) {
    using T = TypeParam;
    for (const Export& function : exportsOf<T>("LUDecomp_ma"))
        for (const int order : {3, 7}) {
            const Factors<T> p(function, diagonal<T>(order, {1}), 4);
            // In column 1 of matrix 1 the best pivot left is smallest<T> in row 2, which is below
            // the tolerance of both orders. Matrix 0 stays regular and must be finished.
            p.a.set(1, 1, 1, 0);
            p.a.set(1, 2, 1, smallest<T>);
            EXPECT_EQ(p.decompose(), StatusSingular);
            // writtenRows sets bit r for row r, so order 3 has the mask 7. At order 3 the failing
            // matrix keeps just its first row, mask 1, or nothing in the PerElement layout; at
            // order 7 its rows are all written.
            const int all = (1 << order) - 1, left = order == 7 ? all : function.layout() != Layout::PerElement;
            EXPECT_EQ(writtenRows(p.f, 0), all);
            EXPECT_EQ(writtenRows(p.f, 1), left) << function.name();
            EXPECT_EQ(p.index(1, 0, 1), order == 3 ? 2 : 1) << "only orders 3 to 6 exchange before the test";
            EXPECT_EQ(writtenRows(p.f, 2) | writtenRows(p.index, 2), 0);
        }

    const ScriptedCore core(3);
    // Three threads share 2000 matrices, the first taking 667. Matrix 0 fails at its first pivot
    // and ends that share with nothing written, while the other shares still run to their end.
    const Factors<T> p(exportOf<T>("LUDecomp_ma"), diagonal<T>(4, {1}), 2000);
    p.a.set(0, 0, 0, 0);
    EXPECT_EQ(p.decompose(), StatusSingular);
    for (int n = 0; n < p.count; ++n)
        ASSERT_EQ(writtenRows(p.f, n), n < 667 ? 0 : 0xF) << n;
}

TYPED_TEST(Lu, SolvesSystems) {
    for (const auto& operation : solvers)
        for (const Export& solver : exportsOf<TypeParam>(operation))
            for (const Placement& placement : {placements::dense, placements::oddAddress, placements::strided})
                for (int order = 1; order <= 9; ++order) {
                    const Systems<TypeParam> s(solver, groupAndRest, order, placement);
                    ASSERT_EQ(solver.call(s.arguments(s.x)), StatusOk);
                    ASSERT_TRUE(s.areSolved()) << solver.name() << ", order " << order;
                    // Solving in place is tested at orders 3 to 6, and last, because it overwrites
                    // the b that areSolved() reads.
                    if (order >= 3 && order <= 6) {
                        ASSERT_EQ(solver.call(s.arguments(s.b)), StatusOk);
                        ASSERT_TRUE(holds(s.b, s.x)) << solver.name() << " in place, order " << order;
                    }
                }
}

TYPED_TEST(Lu, OnlyASharedSmallFactorIsInverted) {
    using T = TypeParam;
    for (const auto& operation : solvers)
        for (const int order : {2, 3}) {
            const Export solver = exportOf<T>(operation);
            const Systems<T> s(solver, 5, order);
            s.factors.a.assign(diagonal<T>(order, {3}));
            // The constructor decomposed the matrix it had filled in, so the factors must be made
            // again after the source changes.
            s.factors.decompose();
            s.b.assign({5});
            ASSERT_EQ(solver.call(s.arguments(s.x)), StatusOk);
            // The third of 3 is rounded before it multiplies 5, which gives another last bit than
            // 5 / 3. That bit tells an inverted factor from one that is divided by.
            const T wanted = operation.ends_with("_mva") && order == 3 ? 5 * T(T(1) / 3) : T(5) / 3;
            EXPECT_TRUE(holds(s.x, [&](int, int, int) { return wanted; })) << operation;
        }
}

TYPED_TEST(Lu, ChecksArgumentsAndUsesThreads) {
    using T = TypeParam;
    for (const Export& function : bothShapes<T>("LUDecomp"))
        for (const bool contiguous : {true, false}) {
            const auto call = [&](int count) {
                const auto a = fillRegular(matricesFor<T>(function, count, 6));
                return Factors<T>(function, a, contiguous ? placements::dense : placements::strided).arguments();
            };
            expectChecks(function, call(1));
            // Beyond contiguous operands, the threshold is tested for PerObject exports alone.
            if (function.takesCount() && (contiguous || function.layout() == Layout::PerObject))
                expectThreading(function, call, firstThreaded(function, 36, contiguous), 2);
        }
    for (const auto& operation : solvers)
        for (const Export& solver : exportsOf<T>(operation)) {
            const auto call = [&](int count) {
                const Systems<T> s(solver, count, 6);
                return s.arguments(s.x);
            };
            expectChecks(solver, call(1));
            if (!solver.takesCount())
                continue;
            // At order 6 a shared factor needs 139 right sides before threads start, and separate
            // factors 36. The 139 systems solved below therefore reach both thresholds.
            expectThreading(solver, call, operation.ends_with("_mva") ? 139 : 36, 2);
            const ScriptedCore core(3);
            const Systems<T> s(solver, 139, 6);
            EXPECT_EQ(solver.call(s.arguments(s.x)), StatusOk);
            EXPECT_TRUE(s.areSolved()) << solver.name();
        }
}

} // namespace
} // namespace test::square
