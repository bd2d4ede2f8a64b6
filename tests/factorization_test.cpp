// QR and Cholesky. Residuals show that results are right; plain scalar models pin their last bits.
#include <xmmintrin.h>

#include <cmath>
#include <limits>
#include <map>

#include "support/fixture.h"

namespace test {
namespace {

// Two groups of floats and one more, or four groups of doubles and one more.
constexpr int batch = 9;

template <class T>
constexpr T epsilon = std::numeric_limits<T>::epsilon();

// What a call looks like, apart from its numbers.
struct Setting {
    std::string operation;
    Export function;
    Placement placement;
    int width, height;
    bool inPlace = false;
    // Default initialisers run in the order of declaration, so function has to stay above count,
    // which asks it. The tests of threads replace this count with a larger one.
    int count = function.takesCount() ? batch : 1;

    Layout layout() const { return function.layout(); }
    bool isQR() const { return operation.starts_with("QR"); }
    bool isScattered() const { return layout() == Layout::PerElement; }
    // Not the opposite of hasGaps(): for a scattered layout both are false. The models rely on
    // this. modelQR, for one, asks for !hasGaps() so that scattered calls are summed like
    // contiguous ones.
    bool isContiguous() const { return !isScattered() && placement.elementGap == 0; }
    bool hasGaps() const { return !isScattered() && placement.elementGap != 0; }
    // The models treat these orders apart: modelCholesky adds their terms in plain order, and
    // expectSolution does not compare the bits of their QR solutions.
    bool isFixedOrder() const { return width == height && width >= 3 && width <= 6; }
    bool is(const std::string& variant) const { return function.name().ends_with(variant); }

    friend std::ostream& operator<<(std::ostream& out, const Setting& s) {
        return out << s.function.name() << ", " << s.height << " by " << s.width << ", gap " << s.placement.elementGap
                   << (s.inPlace ? ", in place" : "");
    }
};

using Sizes = std::vector<std::pair<int, int>>; // width and height
const Sizes squareSizes{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}};
const Sizes tallSizes{{1, 2}, {3, 4}, {6, 11}};

template <class T>
void forEachSetting(const std::vector<std::string>& operations, const Sizes& sizes,
                    const std::function<void(const Setting&)>& visit) {
    for (const auto& operation : operations)
        for (const Export& function : exportsOf<T>(operation))
            for (const auto& [width, height] : sizes)
                for (const Placement& placement : {placements::dense, placements::strided, Placement{0, 1, 1, 1}}) {
                    // A solution has as many elements as the matrix has columns and b as many as
                    // it has rows, so one can replace the other only in a square system. The
                    // result of a QR decomposition has the extent of a, whatever its shape.
                    const bool inPlace =
                        placement.address == 1 && (width == height || operation.starts_with("QRDecomp"));
                    const Setting setting{operation, function, placement, width, height, inPlace};
                    SCOPED_TRACE(setting);
                    visit(setting);
                }
}

// The operands of any of the four operations. A decomposition has no b.
template <class T>
struct Call {
    // A decomposition gets a copy of the operand a as its b, so that taking b as the result in
    // place means a itself there and the right side in a solver. The members are built in the
    // order of their declaration, so s, solves and a have to come before those that use them.
    explicit Call(const Setting& s)
        : s(s), solves(s.operation.find("BackSubst") != std::string::npos),
          a(formsOf(s.operation)[0], s.layout(), {s.count, s.height, s.width}, s.placement),
          b(solves ? vectors(s.height) : a),
          result(s.inPlace ? b
                 : solves  ? vectors(s.width)
                           : Operand<T>(formsOf(s.operation)[0], s.layout(), a.extent(), s.placement)),
          buffer(Operand<T>::dense(s.height)) {
        // Well conditioned as a matrix, as a factor, and as the lower half of a positive-definite matrix.
        Random random(s.height);
        a.fill([&](int, int r, int c) {
            if (r == c)
                return (s.isQR() && random.real() < 0 ? -1 : 1) * (1 + random.real() / 4);
            // The upper triangle of a Cholesky operand is NaN, so a routine that read it would
            // spoil its result visibly. Dividing by the height keeps the elements off the diagonal
            // small beside a diagonal near 1.
            return r < c && !s.isQR() ? std::numeric_limits<double>::quiet_NaN() : random.real() / s.height;
        });
        if (solves)
            random.fill(b);
    }

    Operand<T> vectors(int length) const {
        return Operand<T>(formsOf(s.operation)[1], s.layout(), {s.count, 1, length}, s.placement);
    }

    Arguments arguments() const {
        Arguments list(a);
        // QR takes the buffer right after a, and the height after the width. Cholesky takes
        // neither, as its matrices are square.
        if (s.isQR())
            list.add(buffer);
        if (solves)
            list.add(b);
        list.add(result, Size{s.width});
        if (s.isQR())
            list.add(Size{s.height});
        return list.add(Count{s.count});
    }

    ZelmStatus run() const { return s.function.call(arguments()); }

    Setting s;
    bool solves;
    Operand<T> a, b, result, buffer;
};

// The scalar models

template <class T>
using Rows = std::vector<std::vector<T>>;

template <class T>
Rows<T> rowsOf(const Operand<T>& operand, int n) {
    Rows<T> rows(operand.extent().rows, std::vector<T>(operand.extent().columns));
    for (int r = 0; r < operand.extent().rows; ++r)
        for (int c = 0; c < operand.extent().columns; ++c)
            rows[r][c] = operand(n, r, c);
    return rows;
}

template <class T>
std::vector<Rows<T>> objectsOf(const Operand<T>& operand) {
    // These are copies of the values, so they keep what the operand held even when a later call
    // writes over it.
    std::vector<Rows<T>> objects;
    objects.reserve(operand.extent().count);
    for (int n = 0; n < operand.extent().count; ++n)
        objects.push_back(rowsOf(operand, n));
    return objects;
}

template <class T>
testing::AssertionResult holdsObjects(const Operand<T>& operand, const std::vector<Rows<T>>& objects) {
    return holds(operand, [&](int n, int r, int c) { return objects[n][r][c]; });
}

template <class T, class Terms>
T modelSum(bool paired, T sum, int k, int end, Terms term) {
    // Paired, the terms at even distances from the start join sum and the others join second, and
    // an odd last term is added at the end: five terms give ((sum + t0 + t2) + (t1 + t3)) + t4.
    // The order decides the last bits. With fewer than two terms second is not added at all, as
    // its +0 would turn a sum of -0 into +0.
    if (paired && end - k >= 2) {
        T second = 0;
        for (; end - k >= 2; k += 2) {
            sum += term(k);
            second += term(k + 1);
        }
        sum += second;
    }
    for (; k < end; ++k)
        sum += term(k);
    return sum;
}

// Replaces a by its compact decomposition, with R on and above the diagonal and below it each
// reflector without its leading 1. v stands for the caller's buffer and keeps the last reflector
// from one object to the next. On failure a keeps the columns and reflections done so far, which
// the comparison then expects of the library too.
template <class T>
bool modelQR(const Setting& s, Rows<T>& a, std::vector<T>& v) {
    // In a square matrix the last column has nothing below its diagonal, so it gets no reflection
    // and is not tested for being near zero.
    for (int j = 0; j < std::min(s.width, s.height - 1); ++j) {
        const T squares = modelSum(!s.hasGaps(), T(0), j, s.height, [&](int i) { return a[i][j] * a[i][j]; });
        // A sum equal to epsilon passes, and so does NaN, for which the comparison is false.
        if (squares < epsilon<T>)
            return false;
        // The root takes the sign of the diagonal, so the two never cancel; a zero diagonal counts
        // as negative. For the column (3, 4) the root is 5 and the reciprocal 1/8, so v is (1,
        // 0.5), scale is -2 / 1.25 = -1.6 and f is -1.6 * (3 + 2) = -8. The column becomes -5 with
        // 0.5 stored below.
        const T reciprocal = 1 / (a[j][j] + (a[j][j] > 0 ? 1 : -1) * std::sqrt(squares));
        for (int i = j; i < s.height; ++i)
            v[i] = i == j ? 1 : a[i][j] * reciprocal;
        const T scale = -2 / modelSum(true, T(1), j + 1, s.height, [&](int i) { return v[i] * v[i]; });
        for (int c = j; c < s.width; ++c) {
            const T f = scale * modelSum(true, a[j][c], j + 1, s.height, [&](int i) { return a[i][c] * v[i]; });
            // In the column being eliminated the places below the diagonal would become about
            // zero, so they hold the reflector instead. f was computed before the loop, from the
            // old elements, and so is not affected.
            for (int i = j; i < s.height; ++i)
                a[i][c] = c == j && i > j ? v[i] : a[i][c] + v[i] * f;
        }
    }
    return true;
}

// Turns y from b into Q'b.
template <class T>
std::vector<T> modelQRSolution(const Setting& s, const Rows<T>& q, std::vector<T>& y) {
    // The grouping of the sums varies with the gaps, the layout and the export, and each choice
    // changes the last bits. Only contiguous exports of the standard layout that take a count
    // substitute in plain order.
    const bool pairedReflections = s.hasGaps() || s.is("mava_64f_L");
    const bool pairedSubstitution = !(s.isContiguous() && s.layout() == Layout::Standard && s.function.takesCount());
    for (int j = 0; j < std::min(s.width, s.height - 1); ++j) {
        // The reflector's first element is an implied 1. That is why this sum starts with y[j] and
        // the next one with 1, and why y[j] gains f itself, while the rows below gain f times what
        // column j of q stores.
        const T t = modelSum(pairedReflections, y[j], j + 1, s.height, [&](int i) { return y[i] * q[i][j]; });
        const T f =
            -2 / modelSum(pairedReflections, T(1), j + 1, s.height, [&](int i) { return q[i][j] * q[i][j]; }) * t;
        for (int i = j; i < s.height; ++i)
            y[i] += i == j ? f : q[i][j] * f;
    }
    std::vector<T> x(s.width);
    // Solves R x = Q'b from the last row upward, so that x[k] is known for each k > i. When the
    // matrix is tall, the elements of y past the width take no part.
    for (int i = s.width - 1; i >= 0; --i)
        x[i] = (y[i] - modelSum(pairedSubstitution, T(0), i + 1, s.width, [&](int k) { return q[i][k] * x[k]; })) /
               q[i][i];
    return x;
}

template <class T>
T modelReciprocalRoot(T d) {
    // Doubles, and floats below the normal range, take the exact root and division. The estimate
    // below would treat a subnormal as zero and give infinity.
    if (sizeof(T) == 8 || d < std::numeric_limits<T>::min())
        return 1 / std::sqrt(d);
    // The estimate's bits can differ between processors, so the model has to use the instruction
    // itself. One Newton step then refines it: for d = 4 and r = 0.5 it gives 0.5 * (1 - 3) * -0.5
    // = 0.5, unchanged, as r was exact. The order of the factors matters for the last bits.
    const T r = _mm_rsqrt_ps(_mm_set1_ps(static_cast<float>(d)))[0];
    return r * (d * r * r - 3) * T(-0.5);
}

template <class T>
bool modelCholesky(const Setting& s, const Rows<T>& a, Rows<T>& l) {
    const bool paired = !s.isContiguous() && !s.isFixedOrder();
    // What the result held before the call. Some failures leave a row, or the whole object, as it
    // was.
    const Rows<T> before = l;
    for (int i = 0; i < s.width; ++i)
        for (int j = 0; j <= i; ++j) {
            const T sum = modelSum(paired, a[i][j], 0, j, [&](int k) { return -(l[i][k] * l[j][k]); });
            // NaN is not <= 0, so such a pivot goes on and spreads through the result instead of
            // stopping the decomposition.
            if (j == i && sum <= 0) {
                // In the other cases a failing row keeps the elements already computed to the left
                // of its pivot. For the scattered fixed orders that row is not written, and,
                // except at order 4, a failure at the second pivot leaves the first row unwritten
                // too.
                if (s.isScattered() && s.isFixedOrder())
                    l[i] = before[i];
                if (s.isScattered() && s.isFixedOrder() && i == 1 && s.width != 4)
                    l = before;
                return false;
            }
            // The diagonal holds reciprocals of the roots, so both this function and
            // modelCholeskySolution multiply by it where they would otherwise divide.
            l[i][j] = j < i ? sum * l[j][j] : modelReciprocalRoot(sum);
        }
    return true;
}

template <class T>
std::vector<T> modelCholeskySolution(const Setting& s, const Rows<T>& l, std::vector<T> x, const void* address) {
    const int n = s.width;
    const bool paired = !s.isFixedOrder() || (n == 6 && s.is("mava_64f_P"));
    const bool blocks = s.isContiguous() && (s.is("_mv_32f") || s.is("_mva_32f"));
    // The distance in bytes from the result up to the next multiple of 16, and the number of
    // floats in it. An address that is 4 past a multiple gives a gap of 12 and a peel of 3. If the
    // gap is not a multiple of 4, no number of whole floats reaches the boundary and the blocks
    // are not used.
    const int gap = static_cast<int>(-reinterpret_cast<std::uintptr_t>(address) % 16), peel = gap / 4;
    for (int i = 0; i < n; ++i) {
        const auto term = [&](int k) { return -(l[i][k] * x[k]); };
        int done = 0;
        if (blocks && gap % 4 == 0 && i >= peel + 8) {
            // The first of eight running sums starts with x[i] and the peeled terms, the others
            // with zero. With a peel of 2 and i = 12, terms 0 and 1 are peeled, 2 to 9 go one to
            // each sum, and 10 and 11 are left for the plain sum below.
            T u[8] = {modelSum(false, x[i], 0, peel, term)};
            for (done = peel; done < i - (i - peel) % 8; ++done)
                u[(done - peel) % 8] += term(done);
            // The parentheses fix the order in which the eight sums are joined. Another order
            // could change the last bits.
            x[i] = ((u[0] + u[4]) + (u[2] + u[6])) + ((u[1] + u[5]) + (u[3] + u[7]));
        }
        x[i] = modelSum(paired && !blocks, x[i], done, i, term) * l[i][i];
    }
    // The orders of the rows k for systems of 4, 5 and 6, one list for each i. For order 4 and i =
    // 0, the terms of rows 2, 1 and 3 are subtracted in that order.
    static const Rows<int> mixed[] = {{{2, 1, 3}, {2, 3}, {3}, {}},
                                      {{2, 1, 3, 4}, {2, 3, 4}, {3, 4}, {4}, {}},
                                      {{5, 2, 1, 3, 4}, {5, 2, 3, 4}, {5, 3, 4}, {5, 4}, {5}, {}}};
    const bool isMixed = s.isContiguous() && s.is("_mv_32f") && n >= 4 && n <= 6;
    for (int i = n - 1; i >= 0; --i) {
        const auto term = [&](int place) {
            // Elsewhere k runs from the last row down to i + 1. The second substitution uses the
            // transposed factor, hence l[k][i], where the first one has l[i][k].
            const int k = isMixed ? mixed[n - 4][i][place] : n - 1 - place;
            return -(l[k][i] * x[k]);
        };
        x[i] = modelSum(paired, x[i], 0, n - 1 - i, term) * l[i][i];
    }
    return x;
}

// Compares a decomposition with the model, which stops at the first failure in each of the slices. On a team, even
// one of the caller alone, the buffer is left alone.
template <class T>
void expectDecomposition(const Call<T>& call, ZelmStatus status, const std::vector<int>& sliceEnds,
                         bool inOwnRegion = false) {
    // Starts from what the result holds now, because objects after a failure in their slice are
    // expected to be left alone. This and the model have to run before the call, which may
    // overwrite a.
    auto expected = objectsOf(call.result);
    auto buffer = call.buffer.values();
    int first = 0;
    for (const int end : sliceEnds) {
        // Assigning a to expected[n] lets modelQR work on the expected object directly, so a
        // failed one keeps its partial result. The break ends one slice only; the next starts at
        // its own first object, as another thread would.
        for (int n = first; n < end; ++n)
            if (call.s.isQR() ? !modelQR(call.s, expected[n] = rowsOf(call.a, n), buffer)
                              : !modelCholesky(call.s, rowsOf(call.a, n), expected[n]))
                break;
        first = end;
    }
    if (sliceEnds.size() > 1 || inOwnRegion)
        buffer = call.buffer.values();
    // The parameter hides the function of the same name, hence the qualified call.
    EXPECT_EQ(inOwnRegion ? test::inOwnRegion([&] { return call.run(); }) : call.run(), status);
    EXPECT_TRUE(holdsObjects(call.result, expected));
    EXPECT_EQ(call.buffer.values(), buffer);
}

template <class T>
void expectSolution(const Call<T>& call, bool threaded = false, bool inOwnRegion = false) {
    const Setting& s = call.s;
    std::vector<Rows<T>> expected;
    auto buffer = call.buffer.values();
    for (int n = 0; n < s.count; ++n) {
        auto y = rowsOf(call.b, n)[0];
        expected.push_back({s.isQR() ? modelQRSolution(s, rowsOf(call.a, n), y)
                                     : modelCholeskySolution(s, rowsOf(call.a, n), y, call.result.address(n, 0, 0))});
        // Outside the fixed orders, a serial QR solver leaves Q'b in the buffer. Each system
        // overwrites the one before, so the last one remains. modelQRSolution changes y in place
        // to provide it.
        if (s.isQR() && !s.isFixedOrder() && !threaded)
            buffer = y;
    }
    EXPECT_EQ(inOwnRegion ? test::inOwnRegion([&] { return call.run(); }) : call.run(), StatusOk);
    if (!s.isQR() || !s.isFixedOrder()) { // whose grouping is not promised
        EXPECT_TRUE(holdsObjects(call.result, expected));
    }
    EXPECT_EQ(call.buffer.values(), buffer);
}

const std::vector<std::string> qrDecompositions{"QRDecomp_m", "QRDecomp_ma"};
const std::vector<std::string> qrSolvers{"QRBackSubst_mv", "QRBackSubst_mva", "QRBackSubst_mava"};
const std::vector<std::string> choleskyDecompositions{"CholeskyDecomp_m", "CholeskyDecomp_ma"};
const std::vector<std::string> choleskySolvers{"CholeskyBackSubst_mv", "CholeskyBackSubst_mva",
                                               "CholeskyBackSubst_mava"};

template <class T>
class Factorization : public testing::Test {};
TYPED_TEST_SUITE(Factorization, ElementTypes);

// Decomposes, solves, and tests the normal equations A'(A x - b) = 0, which hold for square and tall systems alike.
template <class T>
void expectSmallResidual(const Setting& s) {
    const Call<T> solver(s);
    // Taken before the decomposition overwrites solver.a and before the solver, when it works in
    // place, overwrites b.
    const auto matrices = objectsOf(solver.a), rightSides = objectsOf(solver.b);
    const std::string name = (s.isQR() ? "QRDecomp_" : "CholeskyDecomp_") + formsOf(s.operation)[0];
    // A gapped or contiguous decomposition of a single matrix is looked up in the standard layout,
    // whichever layout the solver has. Scattered solvers and those with arrays of matrices keep
    // their own.
    const Layout layout = !isOnArrays(name) && !s.isScattered() ? Layout::Standard : s.layout();
    // The decomposition has its own a, with the same numbers as solver.a: both constructors seed
    // Random with the height and fill a first. Changing the seed or the order of the fills would
    // break that, and the residual would then be measured against the wrong matrices. The factors
    // go straight into solver.a.
    Call<T> decomposition({name, exportOf<T>(name, layout), s.placement, s.width, s.height});
    decomposition.result = solver.a;
    ASSERT_EQ(decomposition.run(), StatusOk);
    ASSERT_EQ(solver.run(), StatusOk);

    for (int n = 0; n < s.count; ++n) {
        // An operation may share one matrix among all its right sides, so the index wraps round
        // the matrices there are.
        const Rows<T>& stored = matrices[n % matrices.size()];
        // The upper half of a Cholesky operand holds NaN, so the full symmetric matrix is read
        // from the lower half.
        const auto a = [&](int r, int c) -> double { return r < c && !s.isQR() ? stored[c][r] : stored[r][c]; };
        std::vector<double> gradient(s.width);
        for (int r = 0; r < s.height; ++r) {
            const double residual = modelSum<double>(false, -rightSides[n][0][r], 0, s.width,
                                                     [&](int c) { return a(r, c) * solver.result(n, 0, c); });
            for (int c = 0; c < s.width; ++c)
                gradient[c] += a(r, c) * residual;
        }
        for (const double component : gradient) // A and b have elements up to about 1
            ASSERT_LT(std::abs(component), 30 * s.height * epsilon<T>) << "system " << n;
    }
}

TYPED_TEST(Factorization, SolvesSystemsAndLeastSquaresProblems) {
    forEachSetting<TypeParam>(qrSolvers, squareSizes, expectSmallResidual<TypeParam>);
    forEachSetting<TypeParam>(qrSolvers, tallSizes, expectSmallResidual<TypeParam>);
    forEachSetting<TypeParam>(choleskySolvers, squareSizes, expectSmallResidual<TypeParam>);
}

TYPED_TEST(Factorization, DecomposesToTheLastBit) {
    const auto visit = [](const Setting& s) { expectDecomposition(Call<TypeParam>(s), StatusOk, {s.count}); };
    forEachSetting<TypeParam>(qrDecompositions, squareSizes, visit);
    forEachSetting<TypeParam>(qrDecompositions, tallSizes, visit);
    forEachSetting<TypeParam>(choleskyDecompositions, squareSizes, visit);
}

TYPED_TEST(Factorization, SolvesToTheLastBit) {
    const auto visit = [](const Setting& s) { expectSolution(Call<TypeParam>(s)); };
    forEachSetting<TypeParam>(qrSolvers, {{2, 2}, {3, 3}, {6, 6}, {9, 9}, {6, 11}, {5, 14}}, visit);
    // Order 21 is the size here that reaches the sums in blocks of eight: they need i >= peel + 8,
    // where the peel is at most 3, and order 7 ends at i = 6.
    forEachSetting<TypeParam>(choleskySolvers, {{2, 2}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {21, 21}}, visit);
}

TYPED_TEST(Factorization, StopsAtTheFirstBadColumnOrPivot) {
    const auto visit = [](const Setting& s) {
        for (const int k : {0, 1, 2}) {
            const Call<TypeParam> call(s);
            const int victim = std::min(5, s.count - 1);
            // Makes column k tiny with a zero on the diagonal. Its squares add up to about epsilon
            // squared, far below epsilon, and the Cholesky pivot becomes zero less some squares.
            // Cholesky starts at row k to leave the NaNs above the diagonal alone.
            for (int r = s.isQR() ? 0 : k; r < s.height; ++r)
                call.a.set(victim, r, k, r == k ? 0 : call.a(victim, r, k) * epsilon<TypeParam>);
            // In a 3 by 3 matrix the third column gets no reflection, so k = 2 goes unnoticed and
            // the call succeeds.
            const bool isUntested = s.isQR() && k == s.height - 1;
            const ZelmStatus failure = s.isQR() ? StatusNearZeroDivisor : StatusNotPositiveDefinite;
            expectDecomposition(call, isUntested ? StatusOk : failure, {s.count});
        }
    };
    forEachSetting<TypeParam>(qrDecompositions, {{3, 3}, {6, 6}, {3, 4}}, visit);
    forEachSetting<TypeParam>(choleskyDecompositions, {{3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}, visit);
}

TYPED_TEST(Factorization, QRHasKnownAnswers) {
    using T = TypeParam;
    // In 32f each square is 2^-24 and two of them make 2^-23. In 64f the single square 2^-52 is
    // epsilon already.
    const T least = sizeof(T) == 4 ? 0x1p-12 : 0x1p-26, other = sizeof(T) == 4 ? least : 0; // squares add up to epsilon
    const auto decompose = [](int width, const std::vector<T>& a, ZelmStatus status = StatusOk) {
        const Call<T> call({"QRDecomp_m", exportOf<T>("QRDecomp_m"), {}, width, int(a.size()) / width});
        call.a.assign(a);
        EXPECT_EQ(call.run(), status);
        return call.result.values();
    };
    // The column (0, 2) has a root of 2, and its zero diagonal counts as negative, so v is (1,
    // -1), scale is -1 and f is 2. The second column is orthogonal to v and stays (1, 1).
    EXPECT_EQ(decompose(2, {0, 1, 2, 1}), (std::vector<T>{2, 1, -1, 1}));
    EXPECT_EQ(decompose(1, {3, 4}), (std::vector<T>{-5, 0.5}));
    decompose(1, {least, other});
    // Exactly epsilon passes, as above, and the slightest reduction of the larger element puts the
    // sum below it.
    decompose(1, {least * (1 - epsilon<T>), other}, StatusNearZeroDivisor);
    // A later column is tested as the reflections before it leave it: the second column becomes (-5, 0, least, other)
    // here, and (-3, -4, 0, 0) in the last case.
    decompose(2, {3, 3, 4, 4, 0, least, 0, other});
    decompose(2, {3, 3, 4, 4, 0, least * (1 - epsilon<T>), 0, other}, StatusNearZeroDivisor);
    decompose(2, {3, 5, 4, 0, 0, 0, 0, 0});
    // NaN does not compare below epsilon, so the call reports success and the NaN shows in the
    // result.
    EXPECT_TRUE(std::isnan(decompose(1, {std::numeric_limits<T>::quiet_NaN(), 1})[0]));
}

// Rounded to nearest or upward, a sum of squares that overflows leaves a reflector with a vector of zeros, which only
// negates the nonzero entries of the diagonal's row, and turns one above half the largest value into an infinity, or
// rounded upward a positive one into itself less the largest value. Adding the zero multiple of the reflector can turn
// -0 into +0, in that row too. An infinite entry gives NaN in its column and, off the diagonal, in the later ones.
TYPED_TEST(Factorization, QRColumnsWhoseSumsOfSquaresOverflow) {
    using T = TypeParam;
    const T inf = std::numeric_limits<T>::infinity(), nan = std::numeric_limits<T>::quiet_NaN(), z = -0.0;
    const bool single = sizeof(T) == 4;
    // A single square of big overflows: 4e38 in 32f and 4e308 in 64f. The squares of tall are
    // finite, and only their sum overflows.
    const T big = single ? 2e19 : 2e154, tall = single ? 8e18 : 8e153, most = std::numeric_limits<T>::max();
    const T half = most / 2, above = single ? 2e38 : 1e308, huge = single ? 1.71e38 : 1e308;
    // compact is the expected result row by row, and the same matrix is expected in each object of
    // a batch. In the first case the root is infinite and the reciprocal 0, so v is (1, 0, 0),
    // scale is -2 and f is -2 * big. That leaves big - 2 * big = -big on the diagonal and zeros
    // below.
    const struct {
        int mode, width, height;
        std::vector<T> a, compact;
    } cases[] = {
        {FE_TONEAREST, 1, 3, {big, big, big}, {-big, 0, 0}}, // not -sqrt(3) big
        {FE_TONEAREST, 1, 3, {-big, big, big}, {big, z, z}},
        {FE_TONEAREST, 1, 7, std::vector<T>(7, tall), {-tall, 0, 0, 0, 0, 0, 0}}, // seven squares of 6.4e37 pass 3.4e38
        {FE_TONEAREST, 2, 2, {big, -1, big, z}, {-big, 1, 0, 0}},
        {FE_TONEAREST, 1, 3, {huge, huge, huge}, {-inf, 0, 0}},
        {FE_TONEAREST, 1, 2, {half, big}, {-half, 0}},
        {FE_TONEAREST, 1, 2, {std::nextafter(half, inf), big}, {-inf, 0}},
        {FE_TONEAREST, 2, 3, {big, z, big, 3, big, 4}, {-big, z, 0, -5, 0, 0.5}}, // the second column as usual
        {FE_TONEAREST, 2, 2, {big, z, big, -1}, {-big, 0, 0, -1}},
        {FE_TONEAREST, 2, 3, {big, above, big, 1, big, 2}, {-big, -inf, 0, nan, 0, nan}},
        {FE_TONEAREST, 2, 3, {big, -huge, big, 0, big, 0}, {-big, inf, 0, nan, 0, nan}},
        {FE_TONEAREST, 2, 3, {big, inf, big, 1, big, 2}, {-big, nan, 0, nan, 0, nan}}, // inf - 2 inf
        {FE_TONEAREST, 2, 3, {big, 1, big, inf, big, 1}, {-big, nan, 0, nan, 0, nan}}, // 0 inf
        {FE_TONEAREST, 1, 3, {inf, big, big}, {nan, 0, 0}},
        {FE_TONEAREST, 3, 3, {big, 1, 1, inf, 1, 1, big, 1, 1}, {nan, nan, nan, nan, nan, nan, 0, nan, nan}},
        {FE_UPWARD, 1, 3, std::vector<T>(3, big), {-big, 0, 0}},
        {FE_UPWARD, 2, 2, {big, -1, big, z}, {-big, 1, 0, 0}},
        {FE_UPWARD, 1, 3, {huge, huge, huge}, {huge - most, 0, 0}},
        {FE_UPWARD, 2, 2, {big, above, big, 1}, {-big, above - most, 0, 1}},
        {FE_UPWARD, 2, 2, {big, -huge, big, 1}, {-big, inf, 0, nan}},
        {FE_UPWARD, 2, 3, {big, 1, big, inf, big, 1}, {-big, nan, 0, nan, 0, nan}},
    };
    for (const auto& known : cases)
        for (const auto& operation : qrDecompositions)
            for (const Export& function : exportsOf<T>(operation))
                for (const Placement& placement : {placements::dense, placements::strided}) {
                    const Call<T> call({operation, function, placement, known.width, known.height});
                    call.a.assign(known.a);
                    SCOPED_TRACE(call.s);
                    ASSERT_EQ(inRoundingMode(known.mode, [&] { return call.run(); }), StatusOk);
                    call.result.forEach([&](int n, int r, int c) {
                        const T found = call.result(n, r, c), wanted = known.compact[r * known.width + c];
                        // NaNs match whatever their payload, while the other values must agree in
                        // every bit, which tells -0 from +0.
                        EXPECT_TRUE(std::isnan(wanted) ? std::isnan(found) : sameBits(found, wanted))
                            << "case " << &known - cases << ", object " << n << " has " << found << " at (" << r << ", "
                            << c << "), not " << wanted;
                    });
                }
}

// Applying the first reflector to the second column adds 3e38 and 0.41e38 and overflows, although R is finite.
TEST(FactorizationBits, QRReflectionsOverflowWhileSumsOfSquaresAreFinite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first column gives v = (1, 0.414, 0) and scale = -1.707. For the second, 3e38 + 0.414e38
    // passes the largest float, so f is -infinity: the first row becomes -infinity, the second
    // too, and the third NaN from 0 * infinity. The second reflection then turns the lower two
    // into NaN.
    const std::vector<float> a{1, 3e38F, 1, 1e38F, 0, 0},
        secondColumn{-std::numeric_limits<float>::infinity(), nan, nan};
    for (const auto& operation : qrDecompositions)
        for (const Export& function : exportsOf<float>(operation))
            for (const Placement& placement : {placements::dense, placements::strided}) {
                const Call<float> call({operation, function, placement, 2, 3});
                call.a.assign(a);
                SCOPED_TRACE(call.s);
                ASSERT_EQ(call.run(), StatusOk);
                call.result.forEach([&](int n, int r, int c) {
                    const float found = call.result(n, r, c), wanted = secondColumn[r];
                    EXPECT_TRUE(c == 0 || (std::isnan(wanted) ? std::isnan(found) : sameBits(found, wanted)))
                        << "object " << n << " has " << found << " at (" << r << ", " << c << ")";
                });
            }
}

bool isThreaded(const Setting& s, int count);

// A call from inside the caller's own parallel region runs on a team, and leaves the buffer alone. Where the library
// shares the caller's OpenMP runtime, the team is the caller alone and stops where a lone caller stops; the DLL has a
// runtime of its own, which does not see the caller's region.
TYPED_TEST(Factorization, QRInsideTheCallersParallelRegion) {
    using T = TypeParam;
    const auto visit = [](Setting s) {
        // The setting comes by value, so that its count can be raised to the first one that is
        // threaded without changing the caller's.
        s.count = leastCount([&](int n) { return isThreaded(s, n); });
        const ScriptedCore core(2);
        const Call<T> call(s);
        if (call.solves)
            return expectSolution(call, true, true);
        for (int r = 0; r < s.height; ++r)
            call.a.set(1, r, 0, 0);
#ifdef _WIN32
        // Two threads get a half each, the first taking the odd object. 57 objects make slices
        // that end at 29 and 57. The bad object 1 stops the first slice, while the second is still
        // completed.
        const std::vector<int> slices{(s.count + 1) / 2, s.count};
#else
        const std::vector<int> slices{s.count};
#endif
        expectDecomposition(call, StatusNearZeroDivisor, slices, true);
    };
    forEachSetting<T>({"QRDecomp_ma"}, {{5, 5}, {2, 3}}, visit);
    forEachSetting<T>({"QRBackSubst_mva", "QRBackSubst_mava"}, {{5, 8}}, visit);
}

TYPED_TEST(Factorization, CholeskyRefusesPivotsUpToItsFloorOnly) {
    using T = TypeParam;
    forEachSetting<T>(choleskyDecompositions, {{2, 2}, {3, 3}, {5, 5}, {6, 6}, {7, 7}}, [](const Setting& s) {
        // Scattered matrices of order 3 refuse pivots up to 2^-23. The 64f array export of the
        // standard layout refuses them up to 2^-52 when there are gaps and the order is not 3 to
        // 5. The rest refuse only what is not above zero.
        const T floor = s.isScattered() && s.width == 3                                 ? 0x1p-23
                        : s.is("ma_64f") && s.hasGaps() && (s.width < 3 || s.width > 5) ? 0x1p-52
                                                                                        : 0;
        const T above = floor > 0 ? floor * (1 + epsilon<T>) : std::numeric_limits<T>::min() / 8;
        const Call<T> call(s);
        const auto decompose = [&](T pivot) {
            // The whole matrix is filled again for each pivot, because a call in place has
            // replaced it. With zeros off the diagonal, the second pivot reaches its test without
            // being changed.
            call.a.fill([&](int, int r, int c) { return r != c ? 0 : r == 1 ? pivot : 1; });
            return call.run();
        };
        EXPECT_EQ(decompose(floor), StatusNotPositiveDefinite);
        EXPECT_EQ(decompose(above), StatusOk);
        // The diagonal stores the reciprocal root, so its product with the root of the pivot has
        // to be 1, up to the error of the estimate and its refinement.
        EXPECT_NEAR(call.result(0, 1, 1) * std::sqrt(above), 1, 4 * epsilon<T>);
        EXPECT_EQ(decompose(std::numeric_limits<T>::quiet_NaN()), StatusOk);
        EXPECT_TRUE(std::isnan(call.result(0, 1, 1)));
    });
}

// The estimate of the reciprocal root in 32f takes a subnormal pivot for zero, and one Newton step turns an infinite
// pivot into NaN.
TYPED_TEST(Factorization, CholeskyDiagonalOfSubnormalAndInfinitePivots) {
    using T = TypeParam;
    const T subnormal = std::numeric_limits<T>::min() / 8, inf = std::numeric_limits<T>::infinity();
    const T fromSubnormal = 1 / std::sqrt(subnormal),
            fromInfinite = sizeof(T) == 4 ? std::numeric_limits<T>::quiet_NaN() : 0;
    forEachSetting<T>(choleskyDecompositions, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 6}, {7, 7}}, [&](const Setting& s) {
        const bool hasFloor =
            (s.isScattered() && s.width == 3) || (s.is("ma_64f") && s.hasGaps() && (s.width < 3 || s.width > 5));
        for (const auto& [pivot, wanted] : {std::pair{subnormal, fromSubnormal}, {inf, fromInfinite}}) {
            // An export with a floor above zero refuses the subnormal pivot, so only the infinite
            // one is tried there.
            if (hasFloor && pivot == subnormal)
                continue;
            const Call<T> call(s);
            const int last = s.width - 1;
            call.a.fill([&](int, int r, int c) { return r != c ? 0 : r == last ? pivot : 1; });
            ASSERT_EQ(call.run(), StatusOk);
            for (int n = 0; n < s.count; ++n) {
                const T found = call.result(n, last, last);
                EXPECT_TRUE(std::isnan(wanted) ? std::isnan(found) : sameBits(found, wanted))
                    << pivot << " gives " << found;
            }
        }
    });
}

// Denormals as zero make a subnormal pivot zero; flush to zero makes one that a subtraction yields zero.
TYPED_TEST(Factorization, CholeskyPivotsUnderSubnormalModes) {
    using T = TypeParam;
    const T subnormal = std::numeric_limits<T>::min() / 8;
    forEachSetting<T>(choleskyDecompositions, {{1, 1}, {2, 2}, {4, 4}, {7, 7}}, [&](const Setting& s) {
        if (s.is("ma_64f") && s.hasGaps() && s.width != 4)
            return; // which refuses pivots up to 2^-52 anyway
        for (const unsigned bits : {flushToZero, denormalsAreZero}) {
            const Call<T> call(s);
            const int last = s.width - 1;
            call.a.fill([&](int, int r, int c) { return r != c ? 0 : r == last ? subnormal : 1; });
            const ZelmStatus status = inModes({FE_TONEAREST, bits}, [&] { return call.run(); });
            // At order 1 nothing is subtracted from the pivot, so flush to zero has no result to
            // act on and the call succeeds. At larger orders the subtraction delivers the
            // subnormal and flushes it.
            EXPECT_EQ(status, bits == flushToZero && last == 0 ? StatusOk : StatusNotPositiveDefinite) << bits;
        }
    });
}

TYPED_TEST(Factorization, ChecksItsArguments) {
    const CheckOrder countLast{Check::Pointers, Check::Strides, Check::Offsets, Check::Sizes, Check::Count};
    for (const auto& operations : {qrDecompositions, qrSolvers, choleskyDecompositions, choleskySolvers})
        for (const auto& operation : operations)
            for (const Export& function : exportsOf<TypeParam>(operation)) {
                const Call<TypeParam> call({operation, function, {}, 2, 2});
                // This one export tests its sizes after the strides and offsets.
                const bool isOdd = operation == "CholeskyBackSubst_mva" && call.s.layout() == Layout::PerObject;
                expectChecks(function, call.arguments(), isOdd ? countLast : usualChecks);
                if (call.s.isQR()) {
                    Arguments wide = call.arguments();
                    wide[Role::Size].integer = 3;
                    EXPECT_EQ(function.call(wide), StatusSizeMismatch);
                    // The width still exceeds the height of 2, yet the stride or offset is what
                    // gets reported, which shows that it is tested before the shape.
                    wide[call.s.isScattered() ? Role::Offset : Role::RowStride].integer = 1;
                    EXPECT_EQ(function.call(wide), call.s.isScattered() ? StatusBadOffset : StatusBadStride);
                }
            }
}

bool isThreaded(const Setting& s, int count) {
    // The result has to exceed the threshold. For 5 by 5 matrices in the standard layout,
    // QRDecomp_ma counts 50 for each, so 56 of them make exactly 2800 and stay serial, and 57
    // fork.
    const int w = s.width, h = s.height, qrThreshold = s.layout() == Layout::Standard ? 2800 : 1800;
    // All the answers are computed and one is looked up. at() throws for an operation that is not
    // listed, such as QRDecomp_m, so only those with arrays may be asked for.
    const std::map<std::string, bool> answers{
        {"QRDecomp_ma", 2 * w * h * count > qrThreshold},
        {"QRBackSubst_mva", w * h + (w + h) * count > qrThreshold},
        {"QRBackSubst_mava", (w * h + w + h) * count > qrThreshold},
        {"CholeskyDecomp_ma", w * w * count > (s.is("32f")                         ? 7500
                                               : s.is("64f_L") && s.isContiguous() ? 720
                                                                                   : 2000)},
        {"CholeskyBackSubst_mva", (w + 2 * count) * w > (s.is("32f") ? 1200 : 720)},
        {"CholeskyBackSubst_mava",
         (w + 2) * w * count > ((s.is("32f") && s.isContiguous()) || s.is("64f_P") ? 2050 : 1700)}};
    return answers.at(s.operation);
}

TYPED_TEST(Factorization, UsesThreadsAboveItsThreshold) {
    using T = TypeParam;
    const auto visit = [](Setting s) {
        // Changes the captured setting, so s.count is whatever count was asked for last.
        const auto callOn = [&](int count) {
            s.count = count;
            return Call<T>(s);
        };
        const int count = leastCount([&](int n) { return isThreaded(s, n); });
        if (!s.inPlace)
            expectThreading(
                s.function, [&](int n) { return callOn(n).arguments(); }, count, 1);

        const ScriptedCore core(2);
        const Call<T> call = callOn(count);
        if (call.solves)
            return expectSolution(call, true);
        // Zeroes the first column of object 1, which lies in the first thread's half. That half
        // stops there, the other is completed, and the call as a whole still has to report the
        // failure.
        for (int r = 0; r < s.height; ++r)
            call.a.set(1, r, 0, 0);
        expectDecomposition(call, s.isQR() ? StatusNearZeroDivisor : StatusNotPositiveDefinite,
                            {(count + 1) / 2, count});
    };
    forEachSetting<T>({"QRDecomp_ma", "CholeskyDecomp_ma", "CholeskyBackSubst_mva", "CholeskyBackSubst_mava"}, {{5, 5}},
                      visit);
    forEachSetting<T>({"QRBackSubst_mva", "QRBackSubst_mava"}, {{5, 8}}, visit);
}

} // namespace
} // namespace test
