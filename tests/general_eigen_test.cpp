// Eigenvalues and eigenvectors of general matrices.
#include <algorithm>
#include <cmath>
#include <complex>
#include <span>

#include "eigen/small_solver.h"
#include "support/fixture.h"

namespace test {
namespace {

using Number = std::complex<double>;
using Entries = std::function<double(int object, int row, int column)>;

// The later strings are built from the earlier ones, so values and both must stay first in this
// declaration. The results are the prefixes of the export names, to which the tests append "_m",
// "_ma" or "GetBufSize".
const std::string values = "EigenValues", both = values + "Vectors", left = both + "Left", right = both + "Right";
const std::string operations[] = {values, both, left, right};

// Held as a double for either element type, so that tolerances built from it are computed in
// double: 2^-23 for float and 2^-52 for double.
template <class T>
constexpr double eps = std::numeric_limits<T>::epsilon();

// Recovers the order from the number of entries, which must be a square, and rounds the root so
// that it can't be truncated one too low. The lambda holds its own copy of the entries and ignores
// the object, so every matrix of an array is the same. With nine entries, element (1, 2) is
// entries[1 * 3 + 2].
Entries byRows(const std::vector<double>& entries, double scale = 1) {
    const int n = static_cast<int>(std::lround(std::sqrt(entries.size())));
    return [=](int, int row, int column) { return entries[row * n + column] * scale; };
}

// Each call draws the next number and ignores the indices, so the matrix depends on the order in
// which the elements are asked for, and asking twice gives two different numbers. Use byRows on
// stored entries where two exports must get the same matrix.
Entries randomEntries(double scale = 1) {
    return [scale, random = Random()](int, int, int) mutable { return random.real() * scale; };
}

// Gives element (row, column) as the product of a factor of the row and one of the column, each
// from a generator seeded by its own index. The result depends on the indices alone, so a matrix
// can be asked for again and be the same. An object has 64 seeds, the upper 32 for columns, which
// keeps the two kinds apart up to order 32: in object 1, row 2 has seed 67 and column 2 has seed
// 99. Object 0 is all ones.
double rankOne(int object, int row, int column) {
    const auto factor = [=](int i) { return object == 0 ? 1 : Random(object * 64 + i + 1).integer(-3, 3); };
    return factor(row) * factor(32 + column);
}

// Asks the library's own size query and allocates just that many elements. Left and Right take the
// size of EigenValuesVectors. For EigenValues of order 3 in float, the query gives 96 bytes, so
// the operand has 24 elements.
template <class T>
Operand<T> scratchFor(const std::string& operation, int n, Placement placement) {
    // Starts at 0 so that a failed query leaves a defined size. The status can only be an EXPECT,
    // since an ASSERT needs a function that returns void.
    int bytes = 0;
    EXPECT_EQ(exportOf<T>((operation == values ? values : both) + "GetBufSize")(Size{n}, &bytes), StatusOk);
    return Operand<T>::dense({1, 1, bytes / static_cast<int>(sizeof(T))}, placement);
}

// Holds one call of an export with its source, destinations and scratch, and judges the results
// from the definitions of eigenvalues and eigenvectors instead of from stored answers. The
// constructor fills the source, run calls the export, and the accessors re, im and sets then give
// the results. The entries are kept in original, because a call in place may write over the
// source.
template <class T>
struct Problem {
    // Takes the layout and the presence of a count from the export, so that one constructor serves
    // single matrices and arrays. A count other than 1 makes sense only with an export that takes
    // one. With inPlace, the first set of vectors is the source operand itself, which has no
    // effect on EigenValues, as it has no set.
    Problem(const std::string& operation, const Export& function, int n, int count, const Entries& entries,
            Placement placement = {}, bool inPlace = false)
        : function(function), n(n), count(count),
          a(function.takesCount() ? "ma" : "m", function.layout(), {count, n, n}, placement),
          re(Operand<T>::dense({count, 1, n}, placement)), im(Operand<T>::dense({count, 1, n}, placement)),
          buffer(scratchFor<T>(operation, n, placement)), original(a.fill(entries).values()) {
        // Rows come before columns, so sets[0] is the set with x' A = lambda x' both for
        // EigenValuesVectors and for Right, and the set with A x = lambda x for Left. The order is
        // also that of the arguments, and sets.empty() lets only the first destination share the
        // source.
        for (const bool ofRows : {true, false})
            if (operation == both || operation == (ofRows ? right : left))
                sets.push_back({inPlace && sets.empty() ? a
                                                        : Operand<T>(function.takesCount() ? "ma" : "m",
                                                                     function.layout(), a.extent(), placement),
                                ofRows});
    }

    // Shorthand for the export on arrays, with the default placement and not in place.
    Problem(const std::string& operation, int n, int count, const Entries& entries)
        : Problem(operation, exportOf<T>(operation + "_ma"), n, count, entries) {}

    // Builds the list in the order of the exports' parameters: source, sets of vectors, real
    // parts, imaginary parts, size, count if there is one, and scratch. It makes a new list each
    // time, so run and the argument checks can change theirs without touching the problem.
    Arguments arguments() const {
        Arguments list(a);
        for (const auto& set : sets)
            list.add(set.vectors);
        list.add(re, im, Size{n});
        if (function.takesCount())
            list.add(Count{count});
        return list.add(buffer);
    }

    // Exchanging the source's rowStride and elementStride passes its transpose.
    ZelmStatus run(bool exchanged = false) const {
        Arguments list = arguments();
        if (exchanged)
            std::swap(list[Role::RowStride].integer, list[Role::ElementStride].integer);
        return function.call(list);
    }

    // Runs the export and checks each matrix against its original entries: first the eigenvalues
    // by their traces, then each set of vectors by its relation. It returns at the first failed
    // ASSERT, so a matrix that comes out wrong is reported once, with its index.
    void expectSolved(bool exchanged = false) const {
        SCOPED_TRACE(function.name() + ", order " + std::to_string(n) + (exchanged ? ", strides exchanged" : ""));
        ASSERT_EQ(run(exchanged), StatusOk);
        for (int object = 0; object < count; ++object) {
            // In units of the largest entry, so that the check itself stays in range.
            std::vector<double> m(original.begin() + object * n * n, original.begin() + (object + 1) * n * n);
            // The smallest normal number as a start keeps the division defined for a matrix of
            // zeros. Its norm is then 0 as well, and so are the tolerances below, which means that
            // its eigenvalues and residuals must be exactly 0.
            double unit = std::numeric_limits<T>::min(), squares = 0;
            for (const double entry : m)
                unit = std::max(unit, std::abs(entry));
            for (double& entry : m) {
                entry /= unit;
                squares += entry * entry;
            }
            // The eigenvalues are divided by the same unit as the entries, since those of A / unit
            // are those of A over unit. The vectors don't change with the scale and are used as
            // they are.
            std::vector<Number> lambda;
            for (int k = 0; k < n; ++k)
                lambda.emplace_back(re(object, 0, k) / unit, im(object, 0, k) / unit);
            // This holds for the transpose as well, which has the same traces, so nothing here
            // depends on exchanged.
            ASSERT_TRUE(hasTraces(m, std::sqrt(squares), lambda)) << "object " << object;
            // The relations of the transpose are those of A swapped, each with the sign of its destination.
            for (const auto& set : sets)
                ASSERT_TRUE(hasVectors(m, std::sqrt(squares), lambda,
                                       exchanged ? VectorSet{set.vectors, !set.ofRows, true} : set, object))
                    << "object " << object;
        }
    }

    // Says how to read a destination: which relation its columns satisfy and with which sign the
    // second column of a pair enters. A real eigenvalue has one column, and a pair uses two, the
    // real and the imaginary part of one vector.
    struct VectorSet {
        Operand<T> vectors;
        bool ofRows;             // x' A = lambda x'
        bool conjugated = false; // a pair reads column k - i column (k + 1) where x' A = lambda x', and so on
    };

    // The sums of the powers of the eigenvalues are well conditioned even where the eigenvalues are not.
    testing::AssertionResult hasTraces(const std::vector<double>& m, double norm,
                                       const std::vector<Number>& lambda) const {
        // First gathers the sum of the eigenvalues less the trace of A, second the sum of their
        // squares less the trace of A A. Both should vanish up to rounding. For [[0, -1], [1, 0]]
        // the eigenvalues are i and -i: their sum is 0 and their squares add up to -2, as do the
        // products m[i][j] * m[j][i].
        Number first, second;
        for (int i = 0; i < n; ++i) {
            first += lambda[i] - m[i * n + i];
            second += lambda[i] * lambda[i];
            for (int j = 0; j < n; ++j)
                second -= m[i * n + j] * m[j * n + i];
        }
        // Rounding errors grow with the order and the norm. The second sum is of products of two
        // entries, so its bound has the norm once more. A NaN fails both comparisons and thus the
        // check.
        const double bound = 20 * n * eps<T> * norm;
        if (std::abs(first) <= bound && std::abs(second) <= 2 * bound * norm)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "the traces are off by " << first << " and " << second;
    }

    // Rebuilds each vector from its columns and tests the residual of its relation and its length.
    // In a pair, only the vector of the first eigenvalue is tested: the matrix is real, so the
    // conjugate vector satisfies the conjugate relation with the same residual.
    testing::AssertionResult hasVectors(const std::vector<double>& m, double norm, const std::vector<Number>& lambda,
                                        const VectorSet& set, int object) const {
        std::vector<Number> x(n);
        for (int k = 0; k < n; ++k) {
            const bool isPair = lambda[k].imag() != 0;
            // A pair must stand in neighbouring places, the positive imaginary part first, and be
            // exactly conjugate, without a tolerance. As the loop steps over the second of a pair,
            // an eigenvalue with a negative imaginary part met here has no partner before it and
            // fails.
            if (isPair && !(lambda[k].imag() > 0 && k + 1 < n && lambda[k + 1] == conj(lambda[k])))
                return testing::AssertionFailure() << "eigenvalue " << k << " starts no pair";
            // The sign is + for x' A = lambda x' and - for A x = lambda x, and the other way round
            // when conjugated. For [[0, -1], [1, 0]] and lambda = i, the columns (r, 0) and (0, r)
            // give x = (r, i r) by rows: x' A = (i r, -r), which is i x'. By columns x = (r, -i
            // r), and A x = (i r, r) is i x.
            for (int i = 0; i < n; ++i)
                x[i] = Number(set.vectors(object, i, k),
                              isPair ? set.vectors(object, i, k + 1) * (set.ofRows != set.conjugated ? 1 : -1) : 0);
            double length = 0, residual = 0;
            for (int i = 0; i < n; ++i) {
                // Element i of the residual, started with -lambda x. The sum takes column i of the
                // matrix for x' A and row i for A x. The x' is a plain transpose, so nothing is
                // conjugated here.
                Number difference = -lambda[k] * x[i];
                for (int j = 0; j < n; ++j)
                    difference += m[set.ofRows ? j * n + i : i * n + j] * x[j];
                residual += std::norm(difference);
                length += std::norm(x[i]);
            }
            // Written as the negation of what must hold, so that a NaN in the residual or the
            // length makes it fail. The matrix was divided by its largest entry, so the residual
            // is relative to a norm in the same units.
            if (!(std::sqrt(residual) <= 20 * n * eps<T> * norm && std::abs(std::sqrt(length) - 1) <= 10 * n * eps<T>))
                return testing::AssertionFailure()
                       << "vector " << k << " has residual " << std::sqrt(residual) << ", length " << std::sqrt(length);
            // Steps over the second eigenvalue of a pair, whose column was used as the imaginary
            // part.
            k += isPair ? 1 : 0;
        }
        return testing::AssertionSuccess();
    }

    // Members are initialised in the order of declaration, whatever the order in the constructor.
    // The source must stay ahead of original, whose initialiser fills it and reads the values
    // back.
    Export function;
    int n, count;
    Operand<T> a, re, im, buffer;
    // The entries as the operand holds them, thus already rounded to T. Checks against these don't
    // blame the solver for the rounding of the input.
    std::vector<T> original;
    std::vector<VectorSet> sets;
};

// Solves the matrices with the export on arrays and then one by one with that on single matrices, whose arithmetic
// can differ.
template <class T>
void expectSolvedByBoth(const std::string& operation, int n, int count, const Entries& entries) {
    // The entries are asked for once here and again below. With a function that draws random
    // numbers, the single matrices are therefore new ones, while rankOne and byRows repeat the
    // same ones.
    Problem<T>(operation, n, count, entries).expectSolved();
    for (int object = 0; object < count; ++object)
        Problem<T>(operation, exportOf<T>(operation + "_m"), n, 1, [&](int, int i, int j) {
            // The single problem asks for object 0, which this turns into the object of the array.
            // Capturing by reference is enough, because the matrix is filled in the constructor
            // and Problem keeps no Entries.
            return entries(object, i, j);
        }).expectSolved();
}

// Calls visit for each export of the four operations, on single matrices and on arrays, that
// exportsOf lists for the type. A check that applies to only some operations has to sort them out
// by the name it is given.
template <class T, class Visit>
void forEachExport(Visit visit) {
    for (const auto& operation : operations)
        for (const char* shape : {"_m", "_ma"})
            for (const Export& function : exportsOf<T>(operation + shape))
                visit(operation, function);
}

// Compares the leading elements of found in the order of values(), and there must be at least as
// many as expected. The tolerance is relative to each expected number, so an expected 0 must be
// found exactly and a tiny number to its own last digits. An empty list checks nothing, which the
// tables use for results they leave open.
template <class T>
void expectNear(const Operand<T>& found, const std::vector<double>& expected, double scale = 1, double slack = 2) {
    const std::vector<T> all = found.values();
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(all[i], expected[i] * scale, slack * eps<T> * std::abs(expected[i] * scale)) << "element " << i;
}

template <class T>
class GeneralEigen : public testing::Test {};
TYPED_TEST_SUITE(GeneralEigen, ElementTypes);

TYPED_TEST(GeneralEigen, SolvesInEveryLayoutAndInPlace) {
    forEachExport<TypeParam>([](const std::string& operation, const Export& function) {
        // Orders 1 to 6 and 9 cover the smallest cases one by one. Arrays get two matrices, so
        // that the step from one to the next is tested too.
        for (const Placement& placement : {placements::dense, placements::oddAddress, placements::strided})
            for (const int n : {1, 2, 3, 4, 5, 6, 9})
                for (const bool inPlace : {false, true})
                    Problem<TypeParam>(operation, function, n, function.takesCount() ? 2 : 1, randomEntries(),
                                       placement, inPlace)
                        .expectSolved();
    });
}

TYPED_TEST(GeneralEigen, SolvesHardFamiliesAtAnyScale) {
    // The families capture random and n by reference. They share one stream of numbers, and they
    // see the order that is set just before each use.
    Random random;
    int n = 0;
    // In the defective family, k / 2 is an integer division and the parity of k picks the side:
    // object 3 has 1 on the diagonal and 200 just below it. The rotations are blocks [[0, -1], [1,
    // 0]] along the diagonal, each joined to the one before by k, which repeats the pair i, -i.
    // Object 0 of the cycles is a matrix of zeros.
    const std::pair<const char*, Entries> families[] = {
        {"random", [&](int, int, int) { return random.real(); }},
        {"sparse", [&](int, int, int) { return random.integer(0, 3) == 0 ? random.integer(-2, 2) : 0; }},
        {"rank one", rankOne},
        {"defective", [&](int k, int i, int j) { return i == j                      ? k / 2
                                                        : i - j == (k % 2 ? 1 : -1) ? 200
                                                                                    : 0; }},
        {"companion", [&](int, int i, int j) { return i == 0 ? random.integer(-9, 9) : i == j + 1; }},
        {"triangular", [&](int k, int i, int j) { return (k % 2 ? i <= j : i >= j) ? random.real() : 0; }},
        {"multiple of a cycle", [&](int k, int i, int j) { return j == (i + 1) % n ? k : 0; }},
        {"rotations", [&](int k, int i, int j) { return i / 2 == j / 2 ? i - j
                                                        : i == j + 2   ? k
                                                                       : 0; }},
    };
    // At these scales, the squares of the entries leave the range of the type: 1e60 is beyond the
    // largest float and 1e-60 below the smallest. The entries themselves, up to 200 times the
    // scale, still fit.
    const double extreme = sizeof(TypeParam) == 4 ? 1e30 : 1e290;
    for (const auto& family : families)
        for (const double scale : {1.0, 1e-10, 1e9, 1 / extreme, extreme})
            for (const int order : {2, 3, 4, 5, 6, 8})
                for (const auto& operation : {values, both}) {
                    SCOPED_TRACE(testing::Message() << family.first << " times " << scale);
                    // Must precede the call, since the cycles take their order from n while the
                    // matrix is being filled.
                    n = order;
                    expectSolvedByBoth<TypeParam>(operation, n, 5,
                                                  [&](int k, int i, int j) { return family.second(k, i, j) * scale; });
                }
}

TYPED_TEST(GeneralEigen, SurvivesOverflowAndUnderflowOnTheWay) {
    const bool single = sizeof(TypeParam) == 4;
    // The square of dust is close to the smallest subnormal number, in float 9e-46 beside 1.4e-45,
    // while that of small is far below it and becomes 0.
    const double dust = single ? 3e-23 : 3e-162, small = single ? 1e-23 : 1e-170;
    // The order is repeated beside the entries, because byRows works it out for itself and doesn't
    // pass it on. The two must agree, or the elements would be read from the wrong rows.
    const std::pair<int, Entries> cases[] = {
        {2, byRows({0, 0, 1, 0})}, // the squares of a vector overflow
        {2, byRows({1, -1, 1, -1})},
        {17, byRows(std::vector<double>(17 * 17, 1))}, // those in a reflector underflow
        {18, byRows(std::vector<double>(18 * 18, 1))},
        {3, byRows({1, 0, dust, 1, 2, 3, 4, 5, 7})},
        {3, byRows({1, 1e-8, 0, 0, 1, 1e-8, 1e-8, 0, 1})},            // shifts need full precision
        {3, byRows({0, 0, 0, 1, 0, 0, 0, 1, 0}, single ? 1e5 : 1e9)}, // forward substitution grows
        {4, byRows({0, -1, 0, 0, 1, 0, 0, 0, 1, 0, 0, -1, 0, 1, 1, 0}, 1e-13)},
        {4, byRows({0, -small, 0, 0, small, 0, 0, 0, 1, 0, 0, -small, 0, 1, small, 0})}, // a complex divisor vanishes
    };
    for (const auto& hard : cases)
        for (const auto& operation : operations)
            expectSolvedByBoth<TypeParam>(operation, hard.first, 1, hard.second);
}

// All but one of their eigenvalues are rounding errors, of rounding errors, and so on down to underflow.
TYPED_TEST(GeneralEigen, SolvesLargerMatricesOfRankOne) {
    // Order 13 is below the 32 up to which rankOne keeps the seeds of rows and columns apart.
    // Products of two factors from -3 to 3 stay small, so the scale alone sets the size of the
    // matrix.
    for (const double scale : {1e-10, sizeof(TypeParam) == 4 ? 1e-30 : 1e-290})
        expectSolvedByBoth<TypeParam>(both, 13, 40, [&](int k, int i, int j) { return rankOne(k, i, j) * scale; });
}

// Pins what the relations leave open, which is the order of the eigenvalues and the sign of each
// vector.
TYPED_TEST(GeneralEigen, KeepsItsOrderAndSigns) {
    struct Example {
        // Matrices by rows, with vector k in column k. An empty list of vectors leaves them
        // unchecked for that example.
        std::vector<double> a, re, im, ofRows, ofColumns;
    };
    // In the last example the vectors hold powers of eps down to its cube. They are compared
    // relative to their own size, so they must be right and not just negligible.
    const double r = std::sqrt(0.5), e = eps<TypeParam>, third = 1.0 / 3, root = std::sqrt(third);
    const Example examples[] = {
        {{0, -1, 1, 0}, {0, 0}, {1, -1}, {r, 0, 0, r}, {r, 0, 0, r}},
        {{0, 1, -1, 0}, {0, 0}, {1, -1}, {-r, 0, 0, r}, {-r, 0, 0, r}},
        {{1, 2, 0, 3}, {3, 1}, {0, 0}, {0, -r, 1, r}, {r, -1, r, 0}},
        {{1, 0, 2, 3}, {1, 3}, {0, 0}, {1, r, 0, r}, {r, 0, -r, 1}},
        {{1, 2, 2, 1}, {-1, 3}, {0, 0}, {}, {}},
        {{0, 2, -1, 0}, {0, 0}, {2 * r, -2 * r}, {0, root, 2 * r * root, 0}, {}},
        {{2, 0, 0, 1, 3, 0, 0, 1, 4}, {2, 3, 4}, {0, 0, 0}, {1, r, third, 0, r, 2 * third, 0, 0, 2 * third}, {}},
        {{1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1},
         {1, 1, 1, 1},
         {0, 0, 0, 0},
         {1, -1, 1, -1, 0, e, -e, e, 0, 0, e * e, -e * e, 0, 0, 0, e * e * e},
         {}},
    };
    for (const auto& operation : operations)
        for (const Example& example : examples) {
            SCOPED_TRACE(operation + ", example " + std::to_string(&example - examples));
            // The order comes from the number of eigenvalues, so re must have one for each row of
            // the matrix.
            const Problem<TypeParam> p(operation, static_cast<int>(example.re.size()), 1, byRows(example.a));
            ASSERT_EQ(p.run(), StatusOk);
            expectNear(p.re, example.re);
            expectNear(p.im, example.im);
            for (const auto& set : p.sets)
                expectNear(set.vectors, set.ofRows ? example.ofRows : example.ofColumns);
        }
}

// The eigenvalues of [[1, s], [1, 1]] are 1 +- sqrt(s): for s = 2^-22 they are 1 +- 2^-11, and for
// s = 2^-10 they are 1 +- 2^-5, here times 2^-30. The third matrix is a rotation times eps / 2,
// whose pair must not be taken for two zeros though its entries are below eps.
TYPED_TEST(GeneralEigen, ResolvesCloseAndSmallEigenvalues) {
    const double split = sizeof(TypeParam) == 4 ? 1 : -1; // a close pair's order differs by type
    const Problem<TypeParam> close(values, 2, 1, byRows({1, 0x1p-22, 1, 1}));
    const Problem<TypeParam> closeAndSmall(both, 2, 1, byRows({1, 0x1p-10, 1, 1}, 0x1p-30));
    const Problem<TypeParam> small(values, 2, 1, byRows({0, 1, -1, 0}, eps<TypeParam> / 2));
    for (const auto* p : {&close, &closeAndSmall, &small})
        ASSERT_EQ(p->run(), StatusOk);
    expectNear(close.re, {1 + split * 0x1p-11, 1 - split * 0x1p-11});
    expectNear(closeAndSmall.re, {1 + split * 0x1p-5, 1 - split * 0x1p-5}, 0x1p-30);
    expectNear(small.im, {1, -1}, eps<TypeParam> / 2);
}

TYPED_TEST(GeneralEigen, FindsAPairBesideAnEntryThatNeedsScaling) {
    // Large enough that the matrix is scaled, being above the 2^41 and 2^401 of
    // ScalesExactlyBelowAndFromItsThresholds. The block beside it has entries of 1, far below eps
    // times this entry, and still has to give the pair i, -i.
    const double huge = sizeof(TypeParam) == 4 ? 0x1p45 : 0x1p405;
    for (const char* shape : {"_m", "_ma"}) {
        const Problem<TypeParam> p(values, exportOf<TypeParam>(values + shape), 3, 1,
                                   byRows({huge, 0, 0, 0, 0, -1, 0, 1, 0}));
        ASSERT_EQ(p.run(), StatusOk);
        expectNear(p.im, {0, 1, -1});
    }
}

// A matrix scaled up for the iteration still deflates at eps times its largest entry, not at eps in the units of the
// scaling, which can be up to twice as large.
TYPED_TEST(GeneralEigen, DeflatesInTheCallersUnitsWhenScalingUp) {
    const bool single = sizeof(TypeParam) == 4;
    // The entries are below 2^-40 in float and 2^-400 in double, under which the matrix is scaled
    // up. They are written in hexadecimal because the outcome depends on their last bits.
    const double u = 0x1.1bebdf578b2f4p-432, v = 0x1.a9e1cf0350c6ep-431;
    const std::vector<double> a =
        single ? std::vector<double>{0x1.189796p-63,  -0x1.05b8p-63,  -0x1.767eb6p-61, 0x1.c439d8p-63, 0x1.22394ap-62,
                                     -0x1.33424cp-61, -0x1.539b3p-63, -0x1.351e2ap-61, -0x1.6e5c24p-63}
               : std::vector<double>{-u, -u, -2 * u, -2 * u, 2 * u, -2 * u, -v, -v, -u};
    const std::vector<double> re =
        single ? std::vector<double>{-0x1.351e84p-61, 0x1.71f598p-66, 0x1.a53a58p-61}
               : std::vector<double>{-0x1.47d2616ca7dfbp-430, 0x1.7369978ecd07ap-432, 0x1.d5eff711e93b8p-431};
    for (const char* shape : {"_m", "_ma"})
        for (const Export& function : exportsOf<TypeParam>(values + shape)) {
            const Problem<TypeParam> p(values, function, 3, 1, byRows(a));
            ASSERT_EQ(p.run(), StatusOk) << function.name();
            // The eigenvalues are pinned to the number, without a tolerance, as a deflation one
            // step earlier or later shows only in small differences.
            EXPECT_TRUE(holds(p.re, [&](int, int, int i) { return static_cast<TypeParam>(re[i]); })) << function.name();
        }
}

// [[L, e], [-L, L]] and the like split, read transposed, where e counts as zero; otherwise they hold a complex pair.
TYPED_TEST(GeneralEigen, DeflatesEigenvaluesAloneAtTheirThresholdAtEveryScale) {
    const bool single = sizeof(TypeParam) == 4;
    // The threshold is the larger of a relative part, eps times the largest entry but at most eps,
    // and an absolute one that grows with the order and the power of two of that entry. In float
    // at order 2, L = 1 gives 2^-23 from the first. At L = 2^78 the two are equal, and at L = 2^79
    // the second takes over with 2 * 2^-102 * 2^79 = 2^-22.
    const double floor = single ? 0x1p-102 : 0x1p-969;
    const auto largests = single ? std::vector<double>{0x1p-60, 1, 0x1p40, 0x1p78, 0x1p79, 0x1.8p100, 0x1p126}
                                 : std::vector<double>{0x1p-500, 1, 0x1p400, 0x1p916, 0x1p918, 0x1.8p1000};
    for (const double largest : largests)
        for (const int n : {2, 3}) {
            // The largest power of two not above the entry: 0x1.8p100 counts as 2^100.
            const double power = std::exp2(std::floor(std::log2(largest)));
            const auto threshold =
                static_cast<TypeParam>(std::max(eps<TypeParam> * std::min(1.0, largest), n * floor * power));
            for (const char* shape : {"_m", "_ma"})
                for (const Export& function : exportsOf<TypeParam>(values + shape))
                    for (const bool above : {false, true}) {
                        // Tries the threshold itself, which still counts as zero, and the next
                        // number of the type above it, which doesn't. An implementation with < in
                        // place of <=, or with a bound off by one unit, fails one of the two.
                        const TypeParam e = above ? std::nextafter(threshold, TypeParam(INFINITY)) : threshold;
                        const Problem<TypeParam> p(values, function, n, 1, [=](int, int i, int j) {
                            return i == j ? largest : i == 0 && j == 1 ? e : i == 1 && j == 0 ? -largest : 0;
                        });
                        ASSERT_EQ(p.run(), StatusOk);
                        // The sign of the first imaginary part tells the two outcomes apart: a
                        // pair has its positive part first, and two real eigenvalues have 0.
                        EXPECT_EQ(p.im(0, 0, 0) > 0, above) << function.name() << std::hexfloat << ", L " << largest;
                    }
        }
}

// [[d, e], [-b, d]], read transposed, splits in EigenValues where e is at most eps min(1, b), and in the operations
// with vectors where it is at most eps 2 |d|, or eps b where d is 0; otherwise it holds the pair d +- sqrt(b e) i.
TYPED_TEST(GeneralEigen, DeflatesEigenvaluesAloneByAnAbsoluteTest) {
    const double e = eps<TypeParam>;
    // Take d = 1, b = 1 and e = 2 eps: it is above eps min(1, b), so EigenValues finds a pair, but
    // not above eps 2 |d|, so the others split it. With d = 0 and b = 4 the limits are eps and 4
    // eps, and 2 eps lies between them again. The factor 1 + eps gives the next number above a
    // power of two.
    const struct {
        double d, b, e;
        bool isPairOfValues, isPairWithVectors;
    } cases[] = {
        {1, 1, e, false, false},
        {1, 1, 2 * e, true, false},
        {1, 1, 2 * e * (1 + e), true, true},
        {1, 1, 4 * e, true, true},
        {0, 4, 2 * e, true, false}, // by the norm of the block
        {0, 4, 4 * e * (1 + e), true, true},
    };
    for (const auto& c : cases)
        forEachExport<TypeParam>([&](const std::string& operation, const Export& function) {
            SCOPED_TRACE(testing::Message() << function.name() << ", d " << c.d << ", b " << c.b << ", e " << c.e);
            const Problem<TypeParam> p(operation, function, 2, 1, byRows({c.d, c.e, -c.b, c.d}));
            ASSERT_EQ(p.run(), StatusOk);
            // Where the block splits, e counts as zero and both imaginary parts must be exactly 0,
            // as expectNear has no tolerance at 0.
            const double im = (operation == values ? c.isPairOfValues : c.isPairWithVectors) ? std::sqrt(c.b * c.e) : 0;
            EXPECT_TRUE(p.re(0, 0, 0) == c.d && p.re(0, 0, 1) == c.d);
            expectNear(p.im, {im, -im});
        });
}

// Beside two diagonal entries whose sum, rounded in the caller's mode, is at most twice the smallest normal number,
// the operations with vectors measure a subdiagonal entry against all the rows not yet split off, not the trailing 2x2
// block alone. Each matrix is given by rows, so the one iterated is its transpose.
TYPED_TEST(GeneralEigen, DeflatesBesideZeroDiagonalEntriesByAllRowsNotYetSplitOff) {
    using T = TypeParam;
    // The sum least + next lies halfway between 2 least and the next number above it. Rounding to
    // nearest or toward zero gives 2 least, and rounding up gives the larger one, so the same
    // matrix takes different branches in different modes.
    const double e = 2 * eps<T>, least = std::numeric_limits<T>::min(), next = least * (1 + eps<T>);
    const double tail = sizeof(T) == 4 ? 0x1p-60 : 0x1p-500;
    const struct {
        std::vector<double> a;
        int mode;
        bool isPairOfValues, isPairWithVectors;
    } cases[] = {
        {{5, 0, 0, 1, 0, e, 7, -1, 0}, FE_TONEAREST, true, false}, // 2 eps counts as zero against the column sum 8
        {{0, e, -1, 0}, FE_TONEAREST, true, true},                 // but not against 1
        {{1, 0, 0, 1, least, tail, 1, -1, next}, FE_TONEAREST, false, false},
        {{1, 0, 0, 1, least, tail, 1, -1, next}, FE_TOWARDZERO, false, false},
        {{1, 0, 0, 1, least, tail, 1, -1, next}, FE_UPWARD, false, true}, // the sum rounds up past the threshold
    };
    for (const auto& c : cases)
        forEachExport<T>([&](const std::string& operation, const Export& function) {
            const int n = static_cast<int>(std::lround(std::sqrt(c.a.size())));
            SCOPED_TRACE(testing::Message() << function.name() << ", case " << &c - cases);
            const Problem<T> p(operation, function, n, 1, byRows(c.a));
            // Only the call itself runs in the changed mode. The matrix is filled before it, and
            // the results are judged after it.
            ASSERT_EQ(inRoundingMode(c.mode, [&] { return p.run(); }), StatusOk);
            // The block in question is the trailing one, so a pair starts at n - 2: at 1 for order
            // 3 and at 0 for order 2.
            EXPECT_EQ(p.im(0, 0, n - 2) > 0, operation == values ? c.isPairOfValues : c.isPairWithVectors);
        });
}

// Rounding down, the squares of the last vector overflow to the largest number instead of infinity, and it keeps
// their scale.
TYPED_TEST(GeneralEigen, LengthensAVectorWhoseSquaresOverflowRoundingDown) {
    const std::vector<double> jordan = {0.5, 1, 0, 0, 0, 0.5, 1, 0, 0, 0, 0.5, 1, 0, 0, 0, 0.5};
    for (const int mode : roundingModes)
        for (const auto& operation : {both, right})
            for (const char* shape : {"_m", "_ma"}) {
                const Problem<TypeParam> p(operation, exportOf<TypeParam>(operation + shape), 4, 1, byRows(jordan));
                ASSERT_EQ(inRoundingMode(mode, [&] { return p.run(); }), StatusOk);
                double squares = 0;
                for (int i = 0; i < 4; ++i)
                    squares += std::pow(p.sets[0].vectors(0, i, 3), 2);
                // Only float rounding down or toward zero is expected to keep the longer vector,
                // with length 256. In the other modes, and in double, the length is 1.
                const bool isLonger = sizeof(TypeParam) == 4 && (mode == FE_DOWNWARD || mode == FE_TOWARDZERO);
                EXPECT_NEAR(std::sqrt(squares), isLonger ? 256 : 1, 10 * eps<TypeParam>) << operation + shape;
            }
}

// The real overload returns a real number, where std::conj would return a complex one that can't
// be assigned to a real entry. It lets the power method below serve real and complex matrices with
// the same code.
long double conjugate(long double x) { return x; }
std::complex<long double> conjugate(std::complex<long double> x) { return std::conj(x); }

// The 2-norm of the n x n matrix m, by rows, from below by the power method on m' m: infinite where that overflows.
template <class Entry>
long double twoNormAtLeast(const std::vector<Entry>& m) {
    // Each step forms w = m v and then v = m' w. Any ratio |w| / |v| is at most the norm, up to
    // rounding, so the largest ratio seen is a bound from below even if the 60 steps haven't
    // converged.
    const int n = static_cast<int>(std::lround(std::sqrt(m.size())));
    std::vector<Entry> v(n), w(n);
    // These entries are all at least 0.7, so the start is never zero, and they differ, so that it
    // is unlikely to miss the leading direction of a regular matrix.
    for (int i = 0; i < n; ++i)
        v[i] = 1.7L + std::cos(1.3L * i + 0.4L);
    long double norm = 0;
    for (int step = 0; step < 60; ++step) {
        long double lengthOfV = 0, lengthOfW = 0, largest = 0;
        for (int i = 0; i < n; ++i) {
            w[i] = 0;
            for (int j = 0; j < n; ++j)
                w[i] += m[i * n + j] * v[j];
            lengthOfV += std::norm(v[i]);
            lengthOfW += std::norm(w[i]);
        }
        // Nothing is left to iterate on, as with a matrix of zeros, for which the result is 0.
        if (lengthOfW == 0)
            break;
        norm = std::max(norm, std::sqrt(lengthOfW / lengthOfV));
        for (int i = 0; i < n; ++i) {
            v[i] = 0;
            for (int j = 0; j < n; ++j)
                v[i] += conjugate(m[j * n + i]) * w[j];
            largest = std::max(largest, std::abs(v[i]));
        }
        if (largest == 0)
            break;
        // Dividing by an infinite entry would turn the vector into zeros and NaN, so the overflow
        // is passed on as an infinite norm. The caller that inverts a nearly singular matrix then
        // gets a distance of 0.
        if (!(largest < std::numeric_limits<long double>::infinity()))
            return std::numeric_limits<long double>::infinity();
        // Rescales to a largest entry of 1, so that the vector doesn't overflow or vanish over the
        // steps. The ratio above doesn't depend on its length.
        for (Entry& x : v)
            x /= largest;
    }
    return norm;
}

// An upper bound of the smallest singular value of m - lambda I, as one over the 2-norm of its inverse from below, by
// the power method. m is n x n by rows.
long double leastSingularValueAtMost(const std::vector<long double>& m, std::complex<long double> lambda) {
    using Entry = std::complex<long double>;
    // For m = diag(1, 2) and lambda = 1.5, the shifted matrix is diag(-0.5, 0.5), its inverse
    // diag(-2, 2) with norm 2, and the result 0.5, the distance to the nearest eigenvalue. The
    // norm from below makes the result a bound from above, so it can overstate an error but not
    // hide one.
    const int n = static_cast<int>(std::lround(std::sqrt(m.size())));
    std::vector<Entry> a(n * n), inverse(n * n);
    for (int i = 0; i < n * n; ++i) {
        // Every (n + 1)th element is on the diagonal: 0, 4 and 8 for order 3. The shift is
        // subtracted in long double, so that it adds little rounding of its own.
        a[i] = m[i] - (i % (n + 1) == 0 ? lambda : Entry(0));
        inverse[i] = i % (n + 1) == 0;
    }
    for (int k = 0; k < n; ++k) { // Gauss-Jordan with partial pivoting
        int p = k;
        for (int i = k + 1; i < n; ++i)
            p = std::abs(a[i * n + k]) > std::abs(a[p * n + k]) ? i : p;
        // Without a pivot in the column the shifted matrix is singular, so lambda is an exact
        // eigenvalue and its error is 0.
        if (std::abs(a[p * n + k]) == 0)
            return 0;
        for (int j = 0; j < n; ++j) {
            std::swap(a[k * n + j], a[p * n + j]);
            std::swap(inverse[k * n + j], inverse[p * n + j]);
        }
        for (int i = 0; i < n; ++i)
            if (i != k) {
                // Must be computed before the inner loop, which overwrites a[i * n + k] when j
                // reaches k.
                const Entry factor = a[i * n + k] / a[k * n + k];
                for (int j = 0; j < n; ++j) {
                    a[i * n + j] -= factor * a[k * n + j];
                    inverse[i * n + j] -= factor * inverse[k * n + j];
                }
            }
    }
    // The elimination clears the columns above and below the pivots but leaves the pivots as they
    // are, so each row is divided by its own at the end.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            inverse[i * n + j] /= a[i * n + i];
    return 1 / twoNormAtLeast(inverse);
}

// The backward errors of the header, for each eigenvalue and each vector, in units of eps |A|, after taking off
// twice the smallest subnormal number for each part of an eigenvalue. A pair's imaginary parts are negatives of each
// other up to that allowance, and exactly so rounding to nearest. Vectors have length 1, but rounding down those
// with x' A = lambda x' of real eigenvalues can be longer.
template <class T>
double largestBackwardError(const Problem<T>& p, int mode) {
    const bool isNearest = mode == FE_TONEAREST, roundsDown = mode == FE_DOWNWARD || mode == FE_TOWARDZERO;
    using Entry = std::complex<long double>;
    const int n = p.n;
    // Twice the smallest subnormal number for the real and for the imaginary part, combined as the
    // length of a complex number: sqrt(2^2 + 2^2) = 2 sqrt(2).
    const long double allowance = 2 * std::sqrt(2.0L) * std::numeric_limits<T>::denorm_min();
    double largest = 0;
    for (int object = 0; object < p.count; ++object) {
        const std::vector<long double> m(p.original.begin() + object * n * n,
                                         p.original.begin() + (object + 1) * n * n);
        const long double unit = eps<T> * twoNormAtLeast(m);
        // A matrix of zeros has a unit of 0. Its errors are then taken as they are instead of
        // being divided by it.
        const auto inUnits = [&](long double error) {
            return static_cast<double>(std::max(0.0L, error - allowance) / (unit > 0 ? unit : 1));
        };
        for (int k = 0; k < n; ++k) {
            const Entry lambda(p.re(object, 0, k), p.im(object, 0, k));
            largest = std::max(largest, inUnits(leastSingularValueAtMost(m, lambda)));
            if (lambda.imag() > 0) {
                EXPECT_TRUE(k + 1 < n && p.re(object, 0, k + 1) == lambda.real() && p.im(object, 0, k + 1) < 0);
                const long double gap = std::abs(lambda.imag() + p.im(object, 0, k + 1));
                EXPECT_TRUE(isNearest ? gap == 0 : gap <= allowance) << "pair " << k << " is off by " << gap;
            }
        }
        for (const auto& set : p.sets)
            for (int k = 0; k < n; ++k) {
                // Unlike hasVectors, this tests both vectors of a pair. The second one uses the
                // columns of the first, with the opposite sign for the imaginary part and its own
                // eigenvalue, which can differ a little from the conjugate when not rounding to
                // nearest.
                const bool isFirst = p.im(object, 0, k) > 0, isSecond = k > 0 && p.im(object, 0, k) < 0;
                const int column = isSecond ? k - 1 : k;
                const long double sign = (set.ofRows ? 1 : -1) * (isSecond ? -1 : 1);
                const Entry lambda(p.re(object, 0, k), p.im(object, 0, k));
                long double residual = 0, length = 0;
                for (int i = 0; i < n; ++i) {
                    Entry sum = 0;
                    for (int j = 0; j < n; ++j) {
                        const Entry x(set.vectors(object, j, column),
                                      isFirst || isSecond ? sign * set.vectors(object, j, column + 1) : 0);
                        sum += (set.ofRows ? m[j * n + i] : m[i * n + j]) * x;
                        // Takes lambda x off inside the sum, at the one j that belongs to row i,
                        // where x is at hand.
                        if (j == i)
                            sum -= lambda * x;
                    }
                    residual += std::norm(sum);
                    // The sign of the imaginary part is left out, as it doesn't change the length.
                    const Entry x(set.vectors(object, i, column),
                                  isFirst || isSecond ? set.vectors(object, i, column + 1) : 0);
                    length += std::norm(x);
                }
                // Divided by the length, because a vector that came out longer would otherwise
                // have a residual as many times larger.
                largest = std::max(largest, inUnits(std::sqrt(residual / length)));
                const long double lengthError = std::sqrt(length) - 1, slack = 10 * n * eps<T>;
                if (roundsDown && set.ofRows && !isFirst && !isSecond)
                    EXPECT_TRUE(lengthError >= -slack && lengthError <= std::sqrt(std::numeric_limits<T>::max()));
                else
                    EXPECT_LE(std::abs(lengthError), slack) << "vector " << k;
            }
    }
    return largest;
}

// Computes the binomial coefficient from C(n - 1, k - 1) * n / k, multiplying first, so that each
// division comes out whole: C(5, 2) = C(4, 1) * 5 / 2 = 4 * 5 / 2 = 10. The companion family uses
// it for its first row, which for n = 3 is 3, -3, 1, from x^3 = 3 x^2 - 3 x + 1.
double choose(int n, int k) { return k == 0 ? 1 : choose(n - 1, k - 1) * n / k; }

// Random, graded, nearly triangular and nearly diagonal matrices, Jordan blocks, a companion matrix with one root of
// multiplicity n, far from normal ones and a perturbed cycle, from the smallest subnormal numbers to near overflow, in
// every rounding mode. C is the figure of the header: 42 rounding to nearest and 400 otherwise.
TYPED_TEST(GeneralEigen, KeepsWithinTheBackwardErrorsOfItsHeader) {
    using T = TypeParam;
    Random random;
    int n = 0;
    // The Jordan block has its ones below the diagonal for odd orders and above it for even ones,
    // so orders 3, 5 and 8 try both sides. The functions read n by reference, and it has to be set
    // before they are called.
    const std::pair<const char*, Entries> families[] = {
        {"random", [&](int, int, int) { return random.real(); }},
        {"graded", [&](int, int i, int j) { return random.real() * std::pow(1e-3, i + j); }},
        {"nearly upper triangular", [&](int, int i, int j) { return random.real() * (i > j ? 1e-12 : 1); }},
        {"nearly diagonal, equal", [&](int, int i, int j) { return i == j ? 0.75 : random.real() * 1e-9; }},
        {"Jordan block", [&](int, int i, int j) { return i == j ? 0.5 : (n % 2 ? i - j : j - i) == 1; }},
        {"companion of (x - 1)^n",
         [&](int, int i, int j) { return i > 0 ? i == j + 1 : (j % 2 ? -1 : 1) * choose(n, j + 1); }},
        {"far from normal", [&](int, int i, int j) { return random.real() * (j > i ? 1e6 : 1); }},
        {"perturbed cycle", [&](int, int i, int j) { return (j == (i + 1) % n) + random.real() * 1e-5; }},
    };
    const bool single = sizeof(T) == 4;
    // The third scale is below the smallest normal number, where entries have lost digits. The
    // last is near overflow and is divided by the order before use, so that sums over a row stay
    // in range.
    const double scales[] = {1, single ? 0x1p-60 : 0x1p-600, single ? 0x1p-140 : 0x1p-1065,
                             single ? 0x1p120 : 0x1p1015};
    const struct {
        int mode;
        double c;
    } modes[] = {{FE_TONEAREST, 42}, {FE_DOWNWARD, 400}, {FE_UPWARD, 400}, {FE_TOWARDZERO, 400}};
    double worst = 0;
    for (const auto& family : families)
        for (const int order : {3, 5, 8}) {
            n = order;
            // The entries are drawn once for each family and order, so that every scale, mode and
            // export gets the same matrix and their errors can be compared.
            std::vector<double> entries(n * n);
            double peak = 0;
            for (int i = 0; i < n * n; ++i)
                peak = std::max(peak, std::abs(entries[i] = family.second(0, i / n, i % n)));
            for (const double scale : scales)
                for (const auto& mode : modes)
                    forEachExport<T>([&](const std::string& operation, const Export& function) {
                        SCOPED_TRACE(testing::Message() << function.name() << ", " << family.first << " of order " << n
                                                        << " times " << scale << ", mode " << mode.mode);
                        // The largest entry is the scale, or a little below near overflow.
                        const Problem<T> p(operation, function, n, 1,
                                           byRows(entries, (scale > 1 ? scale / n : scale) / peak));
                        ASSERT_EQ(inRoundingMode(mode.mode, [&] { return p.run(); }), StatusOk);
                        const double error = largestBackwardError(p, mode.mode);
                        EXPECT_LE(error, mode.c);
                        // The largest share of its own bound that any error has reached, which
                        // makes the modes with 42 and with 400 comparable.
                        worst = std::max(worst, error / mode.c);
                    });
        }
    EXPECT_GT(worst, 0.05); // the families come near enough to the bound to show it
}

TYPED_TEST(GeneralEigen, StopsAtAMatrixThatDoesNotConverge) {
    // NaN keeps three rows of matrix 1 together. The last splits off, and must come back at its true scale.
    const double large = sizeof(TypeParam) == 4 ? 0x1p60 : 0x1p600;
    // In matrix 1 the NaNs are at (0, 1) and (1, 2), which ties rows 0 to 2 together and leaves
    // row 3 on its own. Matrices 0 and 2 are diagonal and would be solved at once, if they were
    // reached.
    const Entries entries = [=](int k, int i, int j) {
        return i == j ? large : k == 1 && j == i + 1 && j < 3 ? NAN : 0;
    };
    for (const auto& operation : operations)
        for (const bool single : {false, true}) { // then matrix 1 alone
            const Problem<TypeParam> p(operation, exportOf<TypeParam>(operation + (single ? "_m" : "_ma")), 4,
                                       single ? 1 : 3, [&](int k, int i, int j) { return entries(k + single, i, j); });
            ASSERT_EQ(p.run(), StatusNoConvergence) << operation;
            p.re.forEach([&](int k, int, int i) {
                // Matrix 0 is complete, matrix 1 has just the eigenvalue that split off, in place
                // 3, and matrix 2 was never started. Adding single turns the index of a matrix
                // solved alone into its index in the array.
                const bool isFound = k + single == 0 || (k + single == 1 && i == 3);
                EXPECT_TRUE(isFound ? p.re(k, 0, i) == large && p.im(k, 0, i) == 0
                                    : p.re.isUntouched(k, 0, i) && p.im.isUntouched(k, 0, i));
            });
            // Vectors are written only for matrix 0. The eigenvalue found in matrix 1 comes
            // without its vector.
            for (const auto& set : p.sets)
                set.vectors.forEach(
                    [&](int k, int i, int j) { EXPECT_EQ(set.vectors.isUntouched(k, i, j), k + single > 0); });
        }
}

TYPED_TEST(GeneralEigen, ReadsPairsWithTheSignOfTheirDestinationWhenTheStridesAreExchanged) {
    forEachExport<TypeParam>([](const std::string& operation, const Export& function) {
        // EigenValues has no vectors whose sign could be tested, and the layout PerElement is left
        // out of the exchange of strides.
        if (operation == values || function.layout() == Layout::PerElement)
            return;
        const int count = function.takesCount() ? 2 : 1;
        // The eigenvalues are +- i sqrt(2), so this one has a pair for certain, which the random
        // matrices below may not have.
        Problem<TypeParam>(operation, function, 2, count, byRows({0, 1, -2, 0})).expectSolved(true);
        for (const int n : {3, 6, 9})
            Problem<TypeParam>(operation, function, n, count, randomEntries()).expectSolved(true);
    });
}

// The first matrix never converges. On threads only the rest of its own run is left alone; Left and Right never
// run on threads.
TYPED_TEST(GeneralEigen, OnThreadsStopsOnlyTheRunOfAFailure) {
    // Four threads share 600 matrices in runs of 150, so the failure of matrix 0 affects matrices
    // 1 to 149 and the runs from 150 on are completed.
    constexpr int n = 4, count = 600, threads = 4, run = count / threads;
    const Entries entries = [](int k, int i, int j) {
        return i == j ? i + 1 : k == 0 && j == i + 1 && j < 3 ? NAN : 0;
    };
    const ScriptedCore core(threads);
    for (const auto& operation : operations)
        for (const Export& function : exportsOf<TypeParam>(operation + "_ma")) {
            SCOPED_TRACE(function.name());
            const Problem<TypeParam> p(operation, function, n, count, entries);
            ASSERT_EQ(p.run(), StatusNoConvergence);
            const bool isThreaded = operation == values || operation == both;
            // Starts behind the matrix that fails. On threads, matrix 149 must be untouched and
            // matrix 150 solved; without threads, all of them must be untouched.
            for (int k = 1; k < count; ++k) {
                const bool isDone = isThreaded && k >= run;
                for (int i = 0; i < n; ++i)
                    ASSERT_TRUE(isDone ? p.re(k, 0, i) == i + 1 && p.im(k, 0, i) == 0 : p.re.isUntouched(k, 0, i))
                        << "matrix " << k;
                for (const auto& set : p.sets)
                    ASSERT_EQ(set.vectors.isUntouched(k, 0, 0), !isDone) << "matrix " << k;
            }
        }
}

// In 64f, Left on single matrices and on arrays take the shifts of a trailing block as real from different
// discriminants, which tells most matrices of tiny entries apart, unless they are scaled.
TYPED_TEST(GeneralEigen, TellsLeftOnArraysFromLeftOnOneMatrixAtTinyScales) {
    if (sizeof(TypeParam) == 4)
        return;
    constexpr int n = 4, count = 32;
    // The second size is just above 2^-400, below which matrices are scaled up, so both are tiny
    // but not scaled.
    for (const double largest : {1e-19, 0x1p-399}) {
        int differing = 0;
        for (int k = 0; k < count; ++k) {
            Random random(k + 1);
            std::vector<double> a(n * n);
            for (double& entry : a)
                entry = random.real() * largest;
            const Problem<double> one(left, exportOf<double>(left + "_m"), n, 1, byRows(a));
            const Problem<double> array(left, exportOf<double>(left + "_ma"), n, 1, byRows(a));
            ASSERT_EQ(one.run(), StatusOk);
            ASSERT_EQ(array.run(), StatusOk);
            // Counts a matrix once if any eigenvalue or vector element differs at all. More than
            // half must differ, so a change that makes the two exports compute alike is noticed.
            differing +=
                one.re.values() != array.re.values() || one.sets[0].vectors.values() != array.sets[0].vectors.values();
        }
        EXPECT_GT(differing, count / 2) << "largest entry " << largest;
    }
}

// Beyond their last digits: in 64f, EigenValuesVectors on one matrix and on arrays give some vectors of opposite
// sign, and Left at tiny scales some eigenvalues of another kind. Left also tells the two apart on an infinity.
TYPED_TEST(GeneralEigen, TellsTheShapesApartBeyondTheLastDigits) {
    using T = TypeParam;
    const Problem<T> one(left, exportOf<T>(left + "_m"), 2, 1, byRows({1, INFINITY, 2, 3}));
    const Problem<T> array(left, exportOf<T>(left + "_ma"), 2, 1, byRows({1, INFINITY, 2, 3}));
    ASSERT_EQ(one.run(), StatusOk);
    ASSERT_EQ(array.run(), StatusOk);
    EXPECT_TRUE(one.im(0, 0, 0) == 0 && std::isnan(array.im(0, 0, 0)));
    if (sizeof(T) == 4)
        return;
    int oppositeVectors = 0, otherKinds = 0;
    for (int k = 0; k < 40; ++k) {
        // Orders 3 to 6 in turn. The seed comes from k, so each matrix can be made again on its
        // own.
        const int n = 3 + k % 4;
        Random random(k + 1);
        std::vector<double> a(n * n);
        for (double& entry : a)
            entry = random.real();
        for (const auto& operation : {both, left}) {
            const double scale = operation == both ? 1 : 1e-20;
            const Problem<T> single(operation, exportOf<T>(operation + "_m"), n, 1, byRows(a, scale));
            const Problem<T> many(operation, exportOf<T>(operation + "_ma"), n, 1, byRows(a, scale));
            ASSERT_EQ(single.run(), StatusOk);
            ASSERT_EQ(many.run(), StatusOk);
            for (int i = 0; i < n; ++i)
                otherKinds += (single.im(0, 0, i) == 0) != (many.im(0, 0, i) == 0);
            for (std::size_t set = 0; set < single.sets.size(); ++set)
                for (int j = 0; j < n; ++j) {
                    // Two vectors are opposite if their sum vanishes within the tolerance in every
                    // element. Both have length 1, so they can't pass by being tiny.
                    bool isOpposite = true;
                    for (int i = 0; i < n; ++i)
                        isOpposite = isOpposite && std::abs(single.sets[set].vectors(0, i, j) +
                                                            many.sets[set].vectors(0, i, j)) <= 100 * eps<T>;
                    oppositeVectors += isOpposite && operation == both;
                }
        }
    }
    EXPECT_GT(oppositeVectors, 0);
    EXPECT_GT(otherKinds, 0);
}

// [[d, e], [-L, d]], read transposed, with e between the absolute floors of the operations with vectors before and
// after scaling: it holds a pair where the lower floor applies, that is where A is scaled up or left as it is.
TYPED_TEST(GeneralEigen, ScalesExactlyBelowAndFromItsThresholds) {
    const bool single = sizeof(TypeParam) == 4;
    // The matrix is scaled up below the first number and scaled down from the second on, the
    // second itself included. In between it is left as it is.
    const double below = single ? 0x1p-40 : 0x1p-400, from = single ? 0x1p41 : 0x1p401;
    const struct {
        double threshold, d, e;
        bool isUp;
    } sides[] = {{below, single ? 0x1p-100 : 0x1p-940, single ? 0x1p-110 : 0x1p-980, true},
                 {from, single ? 0x1p-80 : 0x1p-600, single ? 0x1p-70 : 0x1p-580, false}};
    // Tests the last number below each threshold, the threshold and the next one above it. At
    // 2^-40 exactly, float isn't scaled up, so the higher floor applies and no pair is found; one
    // number lower it is scaled up and the pair appears. EigenValues finds no pair on either side.
    for (const auto& side : sides)
        for (const double largest :
             {side.threshold * (1 - eps<TypeParam> / 2), side.threshold, side.threshold * (1 + eps<TypeParam>)}) {
            const bool isScaled = side.isUp ? largest < side.threshold : largest >= side.threshold;
            forEachExport<TypeParam>([&](const std::string& operation, const Export& function) {
                const Problem<TypeParam> p(operation, function, 2, 1, byRows({side.d, side.e, -largest, side.d}));
                ASSERT_EQ(p.run(), StatusOk);
                const bool isPair = operation != values && isScaled == side.isUp;
                EXPECT_EQ(p.im(0, 0, 0) > 0, isPair) << function.name() << std::hexfloat << ", L " << largest;
            });
        }
}

// The exports differ in a few roundings. Each case pins one result of a matrix in every export, by operation and
// shape, so that it shows both the exports that round differently and those that must not.
TYPED_TEST(GeneralEigen, RoundsAsEachExportDoes) {
    // An eigenvalue, or entry (0, k) of the vectors with x' A = lambda x' or with A x = lambda x.
    enum class Result { Re, Im, OfRows, OfColumns };
    // The function bits gives the expected number for an operation and a shape, so one case can
    // state different results for different exports. The matrix is by rows and k is the index of
    // the eigenvalue or of the vector.
    struct Case {
        const char* what;
        std::vector<double> a;
        Result result;
        int k;
        std::function<double(const std::string& operation, bool onArrays)> bits;
    };
    const auto isValues = [](const std::string& operation, bool) { return operation == values; };
    const auto isBothOnOne = [](const std::string& operation, bool onArrays) { return operation == both && !onArrays; };
    // Two exports treat a block with an undefined discriminant as a pair: EigenValuesVectors on
    // one matrix and Left on arrays. The others take it as real.
    const auto pairsUndefinedBlocks = [=](const std::string& operation, bool onArrays) {
        return isBothOnOne(operation, onArrays) || (operation == left && onArrays);
    };
    const Case undefinedBlock = {"a block with a NaN off its diagonal",
                                 {-0x1.ba7ca973ab1d3p-1, NAN, -0x1.9d64f7129b543p-1, -0x1.7ca0ca3623a08p-3},
                                 Result::Im,
                                 1,
                                 [=](const std::string& operation, bool onArrays) {
                                     return pairsUndefinedBlocks(operation, onArrays) ? NAN : 0;
                                 }};
    const Case vectorsOfUndefinedBlock = {"the vectors of a block with a NaN off its diagonal",
                                          {1, NAN, -1, 1},
                                          Result::OfColumns,
                                          1,
                                          [=](const std::string& operation, bool onArrays) {
                                              return pairsUndefinedBlocks(operation, onArrays) ? -eps<TypeParam> / 2
                                                                                               : 0;
                                          }};
    const std::vector<double> cycle = {3, -1, 0, -2, -2, 1, 1, 2, 3};
    // The signs of the zeros matter here: a sum of negative zeros is -0.0 only if no positive zero
    // enters it, so a sum that starts from +0 gives another result.
    const std::vector<double> zeros = {-3, 0, -1, 0, 0, 1, 0, -0.0, 1, -0.0, -0.0, 0, 0, 2, -0.0, -0.0};
    const Case singles[] = {
        {"the real pair of an equalised block, from two rounded roots",
         {-0.0, 0, -2, 0, -2, 0, 0, 3, -0.0},
         Result::Re,
         0,
         [&](const std::string& operation, bool onArrays) {
             return isBothOnOne(operation, onArrays) ? 0x1.21436ap-11
                    : isValues(operation, onArrays)  ? 0x1p-22
                                                     : 0x1.214368p-11;
         }},
        {"a bulge start that is negligible only in single precision",
         {0, 2, 0, 2, 2, 0, 2, 0, 0, -2, 2, 1, 0, 0, -2, 0},
         Result::Re,
         0,
         [&](const std::string& operation, bool onArrays) {
             return isValues(operation, onArrays) ? -0x1.fffffcp0 : -2;
         }},
        {"a reduction's sum of negative zeros", zeros, Result::Re, 3, [](const std::string&, bool) { return -0.0; }},
        undefinedBlock,
        vectorsOfUndefinedBlock,
    };
    // These replace the float cases for double, since each matrix was chosen for the digits of its
    // type and most would show nothing in the other. The cases with zeros and NaN are in both
    // lists.
    const Case doubles[] = {
        {"the real shift, divided", cycle, Result::Im, 1,
         [&](const std::string& operation, bool onArrays) {
             return isValues(operation, onArrays) || isBothOnOne(operation, onArrays) ? 0x1.a2bdc952b4869p-3
                                                                                      : 0x1.a2bdc952b4866p-3;
         }},
        {"the bulge, divided", cycle, Result::OfRows, 2,
         [&](const std::string& operation, bool onArrays) { return isBothOnOne(operation, onArrays) ? 0x1p-56 : 0; }},
        // Upper Hessenberg and transposed, so that the reduction leaves it alone; at m = 1 the two tests differ only in
        // the order of the three diagonal terms.
        {"a bulge start that the order of the diagonal sum decides",
         {-0x1.6a9fea3f12ddap+0, 0x1.69f08aa51792cp-50, 0, 0, 0x1.fb36f0e71167fp+1, -0x1.0c63d6122cfcep+0,
          -0x1.0a9f4426143bfp+0, 0, 0x1.64e0735650cefp+0, -0x1.785805b6f3107p+1, -0x1.73daf03c1d2cbp+0,
          0x1.84a122c6f181bp+1, 0x1.ec085ad3f1bf2p+0, 0x1.72aa2e10759cfp+0, 0x1.214930c9aadb9p+1,
          -0x1.f1353e1f8668fp+0},
         Result::Re,
         0,
         [&](const std::string& operation, bool onArrays) {
             return isValues(operation, onArrays) ? -0x1.6a9fea3f12dfbp+0 : -0x1.6a9fea3f12de1p+0;
         }},
        {"a discriminant between the tiny numbers of the two types",
         {1e-40, 2e-40, 3e-40, 4e-40, 5e-40, 6e-40, 7e-40, 8e-40, 1e-39},
         Result::Re,
         0,
         [](const std::string& operation, bool onArrays) {
             return operation == left && onArrays ? -0x1.f8f78ee259ffp-134 : -0x1.f8f78ee25a02p-134;
         }},
        {"a reduction's sum of negative zeros", zeros, Result::Re, 3, [](const std::string&, bool) { return -0.0; }},
        undefinedBlock,
        vectorsOfUndefinedBlock,
    };
    // The two arrays differ in length and so in type, and the spans give the conditional one
    // common type.
    for (const Case& c : sizeof(TypeParam) == 4 ? std::span<const Case>(singles) : std::span<const Case>(doubles))
        forEachExport<TypeParam>([&](const std::string& operation, const Export& function) {
            SCOPED_TRACE(function.name() + ": " + c.what);
            const int n = static_cast<int>(std::lround(std::sqrt(c.a.size())));
            const Problem<TypeParam> p(operation, function, n, 1, byRows(c.a));
            ASSERT_EQ(p.run(), StatusOk);
            const auto wanted = static_cast<TypeParam>(c.bits(operation, function.takesCount()));
            // Stays empty if the operation doesn't give the result in question, as with OfRows
            // under Left, and the case then checks nothing for that export.
            std::vector<TypeParam> found;
            if (c.result == Result::Re || c.result == Result::Im)
                found.push_back((c.result == Result::Re ? p.re : p.im)(0, 0, c.k));
            for (const auto& set : p.sets)
                if (c.result == (set.ofRows ? Result::OfRows : Result::OfColumns))
                    found.push_back(set.vectors(0, 0, c.k));
            for (const TypeParam value : found)
                EXPECT_TRUE(sameBits(value, wanted)) << std::hexfloat << value << " for " << wanted;
        });
}

// No matrix is known to lead an export to StatusEigenvectorBlock, so the solver is asked directly.
TYPED_TEST(GeneralEigen, RefusesABlockWithoutAPivot) {
    using T = TypeParam;
    using own::general::Complex;
    // Less the eigenvalue 1, the block is [[0, 0.25], [-0.25, 0]], so its largest pivot is 0.25.
    // That is accepted at a least pivot of 0.25 and refused at 0.5. With the right side (1, 1) the
    // solution is x = (-4, 4).
    const own::general::Block<T> block{1, 0.25, -0.25, 1};
    own::general::SmallSolution<T, T> real{};
    own::general::SmallSolution<T, Complex<T>> complex{};
    for (const T leastPivot : {T(0.25), T(0.5)}) {
        EXPECT_EQ((solveBlock<T, T>(block, 1, {1, 1}, leastPivot, real)), leastPivot == T(0.25));
        EXPECT_EQ((solveBlock<T, Complex<T>>(block, {1, 0.125}, {{1, 0}, {1, 0}}, leastPivot, complex)),
                  leastPivot == T(0.25));
    }
    // Read after the refused call with 0.5, so it also demands that a refusal leaves the earlier
    // solution in place.
    EXPECT_TRUE(real.x[0] == -4 && real.x[1] == 4);
}

TYPED_TEST(GeneralEigen, ChecksItsArguments) {
    forEachExport<TypeParam>([](const std::string& operation, const Export& function) {
        const Problem<TypeParam> p(operation, function, 3, 1, randomEntries());
        // The index of the source's last argument divides the list: offsets and strides are
        // checked for the source on one side and for the destinations, from last + 1, on the
        // other.
        const int last = static_cast<int>(Arguments(p.a).list.size()) - 1; // of the source's arguments
        expectChecks(function, p.arguments(),
                     {Check::Pointers,
                      Check::Sizes,
                      Check::Count,
                      {Check::Offsets, 0, last},
                      {Check::Strides, 0, last},
                      {Check::Offsets, last + 1},
                      {Check::Strides, last + 1}});
    });
}

TYPED_TEST(GeneralEigen, UsesThreadsAboveItsThresholds) {
    // Left and Right are left out, as they never run on threads.
    for (const auto& operation : {values, both})
        for (const Export& function : exportsOf<TypeParam>(operation + "_ma")) {
            const auto problem = [&](int count) {
                return Problem<TypeParam>(operation, function, 2, count, randomEntries());
            };
            // The number of 2x2 matrices given as the point where threads come in, which is lower
            // with vectors than without.
            const int count = operation == values ? 1667 : 501;
            expectThreading(
                function, [&](int n) { return problem(n).arguments(); }, count, 1);
            const ScriptedCore core(4);
            // Solves matrices of order 7 with four threads and checks every one, so that the
            // results on threads are tested and not just their use.
            Problem<TypeParam>(operation, function, 7, operation == values ? 179 : 46, randomEntries()).expectSolved();
        }
}

TYPED_TEST(GeneralEigen, ReportsScratchSizesThatFit) {
    const bool single = sizeof(TypeParam) == 4;
    for (const auto& operation : {values, both}) {
        const Export query = exportOf<TypeParam>(operation + "GetBufSize");
        // The largest order each query accepts, which depends on the operation and the type. One
        // more is refused below.
        const int largest = operation == values ? (single ? 23167 : 16381) : (single ? 13376 : 9458);
        int bytes = 0;
        EXPECT_EQ(query(Size{largest}, &bytes), StatusOk);
        EXPECT_EQ(query(Size{3}, &bytes), StatusOk);
        for (const int order : {0, -1, largest + 1, 1 << 30, INT_MAX})
            EXPECT_EQ(query(Size{order}, &bytes), StatusBadSize);
        // Still the size for order 3 from the last query that succeeded, so the refused ones must
        // not have written to bytes. In float that is 96 or 168 bytes, and twice as much in
        // double.
        EXPECT_EQ(bytes, (operation == values ? 96 : 168) * (single ? 1 : 2));
        // Both arguments are wrong here, and the null pointer must be reported ahead of the size.
        EXPECT_EQ(query(Size{0}, static_cast<int*>(nullptr)), StatusNullPointer);
    }
}

} // namespace
} // namespace test
