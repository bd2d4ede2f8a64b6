// EigenValuesSym and EigenValuesVectorsSym.
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <limits>
#include <numeric>

#include "support/fixture.h"

namespace test {
namespace {

using Numbers = std::vector<double>;

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

template <class T>
constexpr double eps = std::numeric_limits<T>::epsilon();

// A square matrix, row after row.
struct Square {
    Square(std::initializer_list<double> list) : elements(list), n(static_cast<int>(std::sqrt(list.size()))) {}
    explicit Square(int order) : elements(order * order), n(order) {}

    double& operator()(int row, int column) { return elements[row * n + column]; }
    double operator()(int row, int column) const { return elements[row * n + column]; }

    // Replaces A by R^T A R, where R turns the plane of p and q.
    void rotate(int p, int q, double angle) {
        const double c = std::cos(angle), s = std::sin(angle);
        const auto turn = [&](double& x, double& y) {
            const double turned = c * x - s * y;
            y = s * x + c * y;
            x = turned;
        };
        for (int i = 0; i < n; ++i)
            turn((*this)(i, p), (*this)(i, q));
        for (int i = 0; i < n; ++i)
            turn((*this)(p, i), (*this)(q, i));
    }

    Numbers elements;
    int n;
};

Square diagonalMatrix(const Numbers& diagonal) {
    Square a(static_cast<int>(diagonal.size()));
    for (int i = 0; i < a.n; ++i)
        a(i, i) = diagonal[i];
    return a;
}

// The eigenvalues by Jacobi's method, in descending order.
Numbers jacobiEigenvalues(Square a) {
    for (int sweep = 0; sweep < 12; ++sweep)
        for (int p = 0; p < a.n; ++p)
            for (int q = p + 1; q < a.n; ++q)
                if (std::abs(a(p, q)) > 1e-17)
                    a.rotate(p, q, std::atan(2 * a(p, q) / (a(q, q) - a(p, p))) / 2);
    Numbers values(a.n);
    for (int i = 0; i < a.n; ++i)
        values[i] = a(i, i);
    std::sort(values.rbegin(), values.rend());
    return values;
}

// One way into the algorithm: an export, called contiguously or not.
struct Road {
    Export function;
    bool withVectors, onArrays, contiguous;

    bool is(const char* suffix, bool whenContiguous) const {
        return function.name().ends_with(suffix) && contiguous == whenContiguous;
    }
    std::string name() const { return function.name() + (contiguous ? ", contiguous" : ", not contiguous"); }
};

template <class T>
std::vector<Road> roads() {
    std::vector<Road> all;
    for (const bool withVectors : {false, true})
        for (const bool onArrays : {false, true})
            for (const Export& function : exportsOf<T>(std::string("EigenValues") + (withVectors ? "Vectors" : "") +
                                                       (onArrays ? "Sym_ma" : "Sym_m"))) {
                all.push_back({function, withVectors, onArrays, false});
                if (function.layout() != Layout::PerElement)
                    all.push_back({function, withVectors, onArrays, true});
            }
    return all;
}

template <class T>
struct Call {
    Call(const Road& road, const std::vector<Square>& matrices, Placement contiguous = placements::padded)
        : road(road), n(matrices[0].n), count(static_cast<int>(matrices.size())), src(matrixOperand(contiguous)),
          vectors(matrixOperand(contiguous)), buffer(Operand<T>::dense({1, n, n}, contiguous)),
          values(Operand<T>::dense({count, 1, n}, contiguous)) {
        src.fill([&](int i, int row, int column) { return matrices[i](row, column); });
    }

    Operand<T> matrixOperand(Placement contiguous) const {
        return {road.onArrays ? "ma" : "m",
                road.function.layout(),
                {count, n, n},
                road.contiguous ? contiguous : placements::strided};
    }

    Arguments arguments() const {
        Arguments list(src, buffer);
        if (road.withVectors)
            list.add(vectors);
        return list.add(values, Size{n}, Count{count});
    }

    ZelmStatus run() const { return road.function.call(arguments()); }

    Numbers valuesOf(int i = 0) const {
        Numbers found(n);
        for (int k = 0; k < n; ++k)
            found[k] = values(i, 0, k);
        return found;
    }

    bool isUntouched(int i) const {
        bool untouched = true;
        for (int k = 0; k < n * n; ++k)
            untouched = untouched && values.isUntouched(i, 0, k % n) && vectors.isUntouched(i, k / n, k % n);
        return untouched;
    }

    // Matrix i has these eigenvalues, and orthonormal vectors that belong to them.
    void expectSolved(int i, const Numbers& expected) const {
        const auto [lowest, highest] = std::ranges::minmax(expected);
        const double tolerance = 40 * eps<T> * std::max(-lowest, highest);
        for (int k = 0; k < n; ++k)
            ASSERT_NEAR(values(i, 0, k), expected[k], tolerance) << "matrix " << i << ", value " << k;
        for (int k = 0; k < n * n && road.withVectors; ++k) {
            const int row = k / n, column = k % n;
            double image = 0, overlap = 0;
            for (int j = 0; j < n; ++j) {
                image += double(src(i, row, j)) * vectors(i, j, column);
                overlap += double(vectors(i, j, row)) * vectors(i, j, column);
            }
            ASSERT_NEAR(image, double(values(i, 0, column)) * vectors(i, row, column), tolerance) << "matrix " << i;
            ASSERT_NEAR(overlap, row == column ? 1 : 0, 40 * eps<T>) << "matrix " << i;
        }
    }

    Road road;
    int n, count;
    Operand<T> src, vectors, buffer, values;
};

// Solves one matrix on every road and hands the finished call and its status to a check.
template <class T, class Expect>
void onEveryRoad(const Square& matrix, Expect expect) {
    for (const Road& road : roads<T>()) {
        SCOPED_TRACE(road.name());
        const Call<T> call(road, {matrix});
        expect(call, call.run());
    }
}

// A random, a graded, a diagonal, a small-integer and a repeated-eigenvalue matrix, none of them nearly singular.
std::vector<Square> matrixFamilies(int n) {
    Random random(n);
    const auto symmetric = [&](auto element) {
        Square a(n);
        for (int row = 0; row < n; ++row)
            for (int column = 0; column <= row; ++column)
                a(row, column) = a(column, row) = element(row, column);
        return a;
    };
    Square repeated = symmetric([](int r, int c) { return r != c ? 0 : r % 3 == 2 ? -1 : 2; });
    for (int i = 0; i < 3 * n && n > 1; ++i)
        repeated.rotate(i % n, (i + random.integer(1, n - 1)) % n, random.real());

    std::vector all{symmetric([&](int, int) { return random.real(); }),
                    symmetric([&](int r, int c) { return random.real() * std::exp2(3.0 * (r + c) / n - 2); }),
                    symmetric([&](int r, int c) { return r == c ? 4 * random.real() : 0; }),
                    symmetric([&](int, int) { return random.integer(-1, 2); }),
                    symmetric([&](int r, int c) { return repeated(r, c); })};
    const auto determinant = [](const Square& a) {
        const Numbers values = jacobiEigenvalues(a);
        return std::accumulate(values.begin(), values.end(), 1.0, std::multiplies());
    };
    for (Square& a : all)
        while (std::abs(determinant(a)) < 1e-3)
            for (int i = 0; i < n; ++i)
                a(i, i) += 1;
    return all;
}

template <class T>
class SymmetricEigen : public testing::Test {};
TYPED_TEST_SUITE(SymmetricEigen, ElementTypes);

TYPED_TEST(SymmetricEigen, SolvesMatricesOfEveryFamily) {
    const ScriptedCore core(1);
    for (const int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 29}) {
        const std::vector<Square> matrices = matrixFamilies(n);
        std::vector<Numbers> expected;
        for (const Square& a : matrices) {
            Numbers& values = expected.emplace_back(jacobiEigenvalues(a));
            if (n == 2 && values[0] < -values[1])
                std::swap(values[0], values[1]);
        }
        for (const Road& road : roads<TypeParam>()) {
            SCOPED_TRACE(road.name() + ", order " + std::to_string(n));
            const int count = road.onArrays ? 5 : 1;
            for (auto first = matrices.begin(); first != matrices.end(); first += count) {
                const Call<TypeParam> call(road, {first, first + count}, placements::all[n % 4]);
                ASSERT_EQ(call.run(), StatusOk);
                for (int i = 0; i < count; ++i)
                    call.expectSolved(i, expected[first - matrices.begin() + i]);
            }
        }
    }
}

// In the first three a sweep ends on a vanishing term; in the others the block splits in the middle of a sweep.
TYPED_TEST(SymmetricEigen, KeepsEveryUpdateOfASweep) {
    for (const Square& a : {Square{1, 1, 1, 1, 0, 0, 1, 0, 1}, Square{6, 1, 1, 1, 6, 0, 1, 0, 6},
                            Square{1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 2},
                            Square{6, 0, 3, 3, 0, 6, 0, 0, 3, 0, 5, 0, 3, 0, 0, 5},
                            Square{1, 0, 2, 4, 0, 1, 4, 0, 2, 4, 2, 2, 4, 0, 2, 1},
                            Square{1, 1, 0, 0, 1, 1, 1, 1, 0, 1, -1, 4, 0, 1, 4, -1}})
        onEveryRoad<TypeParam>(a, [&](const auto& call, ZelmStatus status) {
            ASSERT_EQ(status, StatusOk);
            call.expectSolved(0, jacobiEigenvalues(a));
        });
}

TYPED_TEST(SymmetricEigen, GivesKnownOrdersAndSigns) {
    const double h = std::sqrt(0.5), root5 = std::sqrt(5.0), root2 = std::sqrt(2.0);
    const struct {
        Square matrix;
        Numbers values;
        Square vectors;
    } cases[] = {
        {{2, 1, notANumber, 2}, {3, 1}, {h, -h, h, h}},
        {{-2, 1, 1, -2}, {-3, -1}, {h, h, -h, h}},
        {{1, 0, 0, 2}, {2, 1}, {0, -1, 1, 0}},
        {{2, 0, 0, 1}, {2, 1}, {-1, 0, 0, -1}},
        {{3, 0, 0, 3}, {3, 3}, {0, -1, 1, 0}},
        {{1, 2, 2, -1}, {root5, -root5}, {-0.8506508, 0.5257311, -0.5257311, -0.8506508}},
        {diagonalMatrix({2, 3, 3}), {3, 3, 2}, {0, 0, 1, 1, 0, 0, 0, 1, 0}},
        {{5, 0, 0, 0, 0, 1, 0, 1, 0}, {5, 1, -1}, {1, 0, 0, 0, -h, -h, 0, -h, h}},
        {{2, notANumber, 9, 1, 2, 1, 0, 1, 2}, {2 + root2, 2, 2 - root2}, {0.5, -h, -0.5, h, 0, h, 0.5, h, -0.5}},
    };
    for (const auto& known : cases)
        onEveryRoad<TypeParam>(known.matrix, [&](const auto& call, ZelmStatus status) {
            ASSERT_EQ(status, StatusOk);
            call.vectors.forEach([&](int, int row, int column) {
                EXPECT_NEAR(call.values(0, 0, column), known.values[column], 1e-6);
                if (call.road.withVectors) {
                    EXPECT_NEAR(call.vectors(0, row, column), known.vectors(row, column), 1e-6);
                }
            });
        });
}

TEST(SymmetricEigenBits, TellTheSinglePrecisionVariantsApart) {
    onEveryRoad<float>({0, -1, 3, -1, 4, 3, 3, 3, 9}, [](const auto& call, ZelmStatus) {
        const Road& road = call.road;
        Numbers expected{0x1.5d39c4p3, 0x1.d4d592p1, -0x1.937938p0};
        if (road.withVectors && road.onArrays)
            expected = {0x1.5d39c4p3, road.is("_L", true) ? 0x1.d4d58ep1 : 0x1.d4d592p1, -0x1.93793ap0};
        else if (road.withVectors || road.is("_m_32f", true)) // the root of the shift is a double
            expected = {0x1.5d39c4p3, 0x1.d4d58ep1, -0x1.93793ep0};
        EXPECT_EQ(call.valuesOf(), expected);
    });
}

TEST(SymmetricEigenBits, TellTheDoublePrecisionVariantsApart) {
    onEveryRoad<double>({9, 1, 0, 1, 4, 4, 0, 4, 4}, [](const auto& call, ZelmStatus) {
        const double smallest[] = {-0x1.c7704d3d48849p-5, -0x1.c7704d3d4883cp-5, -0x1.c7704d3d48764p-5};
        EXPECT_EQ(call.values(0, 0, 2), smallest[call.road.withVectors + call.road.onArrays]);
    });
}

TYPED_TEST(SymmetricEigen, CopiesOrderOneBitForBit) {
    const TypeParam signalling = std::numeric_limits<TypeParam>::signaling_NaN();
    for (const Road& road : roads<TypeParam>()) {
        const Call<TypeParam> call(road, {Square{0.0}});
        std::memcpy(call.src.address(0, 0, 0), &signalling, sizeof signalling);
        EXPECT_EQ(call.run(), StatusOk);
        EXPECT_EQ(call.values.storage()->snapshot(), call.src.storage()->snapshot()) << road.name();
        EXPECT_TRUE(call.buffer.isUntouched(0, 0, 0));
    }
}

TYPED_TEST(SymmetricEigen, DropsANegligibleColumnOnlyInArrays) {
    const double w = std::sqrt(eps<TypeParam>) * 0.75;
    onEveryRoad<TypeParam>({1, 0, w, 0, 2, 0, w, 0, 3}, [](const auto& call, ZelmStatus status) {
        EXPECT_EQ(status, StatusOk);
        if (call.road.withVectors) {
            EXPECT_EQ(call.vectors(0, 0, 0) == 0, call.road.onArrays && !call.road.is("32f_L", true));
        }
    });
}

TYPED_TEST(SymmetricEigen, ReportsSingularMatrices) {
    using T = TypeParam;
    onEveryRoad<T>({1, 1, 1, 1 + eps<T>}, [](const auto& call, ZelmStatus status) {
        const bool accepted = call.road.is("ValuesSym_ma_32f", true);
        EXPECT_EQ(status, accepted ? StatusOk : StatusSingular);
        EXPECT_EQ(call.isUntouched(0), !accepted);
        EXPECT_EQ(call.buffer.values(), call.src.values());
    });
    onEveryRoad<T>(diagonalMatrix({1, 0, 2}), [](const auto& call, ZelmStatus status) {
        const bool sorted = call.road.withVectors && !call.road.onArrays && !call.road.is("32f", false);
        EXPECT_EQ(status, StatusSingular);
        call.expectSolved(0, sorted ? Numbers{2, 1, 0} : Numbers{1, 0, 2});
    });
    onEveryRoad<T>(diagonalMatrix({1e-10, 1, 1}), [](const auto& call, ZelmStatus status) {
        const bool coarse = sizeof(T) == 4 || (call.road.withVectors && call.road.onArrays);
        EXPECT_EQ(status, coarse ? StatusSingular : StatusOk);
    });
}

// An error bound for eigenvalues and residuals; by default the one that holds for every input, 3 n (1 + |src|)
// sqrt(eps). Returns the largest error of an eigenvalue.
template <class T>
double expectWithinTheBound(const Call<T>& call, const Numbers& expected, double bound = 0) {
    const int n = call.n;
    const double norm = std::max(std::abs(expected.front()), std::abs(expected.back()));
    if (bound == 0)
        bound = 3 * n * (1 + norm) * std::sqrt(eps<T>);
    Numbers found = call.valuesOf();
    std::ranges::sort(found, std::greater());
    double largestError = 0;
    for (int k = 0; k < n; ++k) {
        const double error = std::abs(found[k] - expected[k]);
        EXPECT_LE(error, bound) << "value " << k;
        largestError = std::max(largestError, error);
    }
    for (int column = 0; column < n && call.road.withVectors; ++column) {
        double squares = 0;
        for (int row = 0; row < n; ++row) {
            double residual = -double(call.values(0, 0, column)) * call.vectors(0, row, column);
            for (int j = 0; j < n; ++j)
                residual += double(call.src(0, row, j)) * call.vectors(0, j, column);
            squares += residual * residual;
        }
        EXPECT_LE(std::sqrt(squares), bound) << "vector " << column;
    }
    return largestError;
}

// Two families come near the bound. In I + d (J - I) of order 30, with 29 d^2 just below eps, the array kernels
// drop the column of every Householder step, which puts the largest eigenvalue off by nearly sqrt(29 eps). In
// [[a, a, t], [a, -a, 0], [t, 0, sqrt(2) a]], whose last diagonal element is an eigenvalue of the upper block,
// losing t moves two eigenvalues by about 0.92 t. For a power of two a, t = a 2^-12 (32f) or a 2^-26.5 (64f, rounded
// down) is the largest t whose square vanishes beside a^2, so that sqrt(a^2 + t^2) = a and the column counts as
// reduced: a loss that grows with |src|^2. It is tried for a = 1024 and 2^20, each times 2^-20 to 2^20.
TYPED_TEST(SymmetricEigen, KeepsTheBoundOfItsHeader) {
    using T = TypeParam;
    const int n = 30;
    const T d = T(std::sqrt(eps<T> / (n - 1)) * 0.999);
    Square a(n);
    for (int k = 0; k < n * n; ++k)
        a.elements[k] = k % (n + 1) == 0 ? 1 : d;
    const double largest = 1 + (n - 1) * double(d);
    Numbers expected(n, 1 - double(d));
    expected[0] = largest;
    onEveryRoad<T>(a, [&](const auto& call, ZelmStatus status) {
        EXPECT_EQ(status, StatusOk);
        expectWithinTheBound(call, expected);
        const bool drops = call.road.onArrays && !(call.road.withVectors && call.road.is("32f_L", true));
        EXPECT_EQ(std::abs(call.values(0, 0, 0) - largest) > 0.9 * std::sqrt((n - 1) * eps<T>), drops);
    });

    const double vanishing = sizeof(T) == 4 ? 0x1p-12 : 0x1.6a09e667f3bccp-27, root2 = T(std::sqrt(2.0));
    const Numbers unscaled = jacobiEigenvalues({1, 1, vanishing, 1, -1, 0, vanishing, 0, root2});
    for (int power = -10; power <= 40; ++power) {
        SCOPED_TRACE("a = 2^" + std::to_string(power));
        const double scale = std::ldexp(1.0, power);
        Numbers scaled(3);
        for (int k = 0; k < 3; ++k)
            scaled[k] = scale * unscaled[k];
        const double norm = std::max(scaled[0], -scaled[2]), t = scale * vanishing;
        onEveryRoad<T>({scale, scale, t, scale, -scale, 0, t, 0, scale * root2},
                       [&](const auto& call, ZelmStatus status) {
                           EXPECT_TRUE(status == StatusOk || status == StatusSingular);
                           const double error = expectWithinTheBound(call, scaled);
                           // Those that test for reduced columns and sum in the element type lose t.
                           const Road& road = call.road;
                           const bool losesT = (road.withVectors || road.onArrays) &&
                                               !(sizeof(T) == 4 && road.withVectors && road.onArrays);
                           if (power >= 10) {
                               EXPECT_EQ(error > 40 * eps<T> * norm, losesT);
                           }
                       });
    }
}

// The largest element of transpose(vectors) * vectors - I.
template <class T>
double orthogonalityError(const Call<T>& call) {
    double largest = 0;
    for (int k = 0; k < call.n * call.n; ++k) {
        const int first = k / call.n, second = k % call.n;
        double product = first == second ? -1 : 0;
        for (int row = 0; row < call.n; ++row)
            product += double(call.vectors(0, row, first)) * call.vectors(0, row, second);
        largest = std::max(largest, std::abs(product));
    }
    return largest;
}

// Tridiagonal matrices, and these dense random ones, drop nothing, so the sharp bounds hold for them. The others have
// columns that become small in the reduction; they keep only the bound that holds for every input. The vectors are
// orthonormal in every case. Near the overflow limit more sweeps are needed, and the figures are wider; subnormal
// elements, with or without flush to zero and denormals as zero, keep the bound for every input.
TYPED_TEST(SymmetricEigen, KeepsTheBoundOfEachKindOfMatrix) {
    using T = TypeParam;
    const double rootEps = std::sqrt(eps<T>);
    const struct {
        const char* name;
        bool dropsNothing;
        double (*element)(Random&, int, int, double);
    } kinds[] = {
        {"tridiagonal", true, [](Random& r, int i, int j, double) { return i - j > 1 ? 0 : r.real(); }},
        {"graded tridiagonal", true,
         [](Random& r, int i, int j, double) { return i - j > 1 ? 0 : r.real() * std::exp2(-(i + j)); }},
        {"dense", true, [](Random& r, int, int, double) { return r.real(); }},
        {"graded", false, [](Random& r, int i, int j, double) { return r.real() * std::exp2(-(i + j)); }},
        {"nearly diagonal", false,
         [](Random& r, int i, int j, double root) { return i == j ? r.real() : r.real() * root; }},
        {"clustered", false,
         [](Random& r, int i, int j, double) {
             return (i == j ? 1 : 0) + std::copysign(i == j ? 1e-4 : 1e-5, r.real());
         }},
    };
    const double huge = sizeof(T) == 4 ? 1e17 : 1e152, tiny = std::numeric_limits<T>::min() / 4;
    for (const double scale : {1.0, huge, tiny})
        for (const auto& kind : kinds)
            for (const int n : {3, 5, 8, 17, 30}) {
                Random random(n);
                Square a(n);
                for (int row = 0; row < n; ++row)
                    for (int column = 0; column <= row; ++column)
                        a(row, column) = a(column, row) = T(T(kind.element(random, row, column, rootEps)) * scale);
                const Numbers expected = jacobiEigenvalues(a);
                const double norm = std::max(expected.front(), -expected.back()), unit = std::max(1.0, norm);
                for (const int mode : roundingModes)
                    for (const unsigned bits : {0u, flushToZero | denormalsAreZero})
                        for (const Road& road : roads<T>()) {
                            if (bits != 0 && scale != tiny)
                                continue;
                            SCOPED_TRACE(std::string(kind.name) + ", order " + std::to_string(n) + ", " + road.name() +
                                         ", rounding " + roundingModeName(mode) + ", scale " + std::to_string(scale) +
                                         ", flush " + std::to_string(bits));
                            const Call<T> call(road, {a});
                            const ZelmStatus status = inModes({mode, bits}, [&] { return call.run(); });
                            if (scale == huge && status == StatusNoConvergence)
                                continue;
                            ASSERT_TRUE(status == StatusOk || status == StatusSingular);
                            const bool nearest = mode == FE_TONEAREST;
                            expectWithinTheBound(call, expected);
                            if (kind.dropsNothing && scale != tiny)
                                expectWithinTheBound(call, expected,
                                                     (nearest ? 40 : (scale == huge ? 32 : 16) * n) * eps<T> * unit);
                            if (road.withVectors) {
                                const double figure = scale == huge ? (nearest ? 8 : 100) : (nearest ? 4 : 16);
                                EXPECT_LE(orthogonalityError(call), figure * n * eps<T>);
                            }
                        }
            }
}

// A step whose square root of the column's squares comes within eps of the subdiagonal element a drops the rest of
// the column, t, as the test for an empty column would. In 32f the sum and the root round in the element type,
// except in the matrix-array vector operations, which sum in doubles; there the sum still rounds away squares below
// half an ulp of a^2, far above 2 eps a once a is large. Whatever drops, it stays below 2 eps (1 + |a| + order a^2)
// in every rounding mode.
TEST(SymmetricEigenBits, DropWhatTheSquareRootRoundsAway) {
    const double e = eps<float>;
    const struct {
        double a, squares;
        bool roundedAway, inDoublesToo;
    } cases[] = {
        {0x1p40, 1.45 * e * 0x1p80, true, false},
        {1.99, 6.9 * e, true, false},
        {0x1p40, 0.9 * 0x1p-53 * 0x1p80, true, true}, // far above 2 eps a
        {0x1p40, 2 * e * (1 + 0x1p40 + 3 * 0x1p80), false, false},
        {1.99, 2 * e * (1 + 1.99 + 3 * 1.99 * 1.99), false, false},
    };
    for (const auto& known : cases) {
        const float a = float(known.a), t = float(std::sqrt(known.squares)), c = float(std::sqrt(2.0) * a);
        for (const int mode : roundingModes) {
            if (known.roundedAway && mode != FE_TONEAREST)
                continue;
            onEveryRoad<float>({a, a, 0, a, -a, 0, 0, 0, c}, [&](const auto& without, ZelmStatus withoutStatus) {
                const Road& road = without.road;
                SCOPED_TRACE(std::string("a = ") + std::to_string(known.a) + ", rounding " + roundingModeName(mode));
                inRoundingMode(mode, [&] { return without.run(); });
                const Call<float> call(road, {Square{a, a, t, a, -a, 0, t, 0, c}});
                const ZelmStatus status = inRoundingMode(mode, [&] { return call.run(); });
                const bool dropped = status == withoutStatus && call.valuesOf() == without.valuesOf() &&
                                     call.vectors.values() == without.vectors.values();
                const bool inElementType = road.withVectors != road.onArrays;
                const bool testsTheRoot = road.withVectors || road.onArrays;
                EXPECT_EQ(dropped, known.roundedAway && (known.inDoublesToo ? testsTheRoot : inElementType));
            });
        }
    }
}

// The product of the eigenvalues is a running one in the working precision: it underflows, or overflows to meet a
// zero eigenvalue, and a NaN determinant or product passes.
TEST(SymmetricEigenBits, TestARunningProductOfTheEigenvalues) {
    Square singular = diagonalMatrix({1e13, 1e13, 1e13, 1e13});
    singular(0, 1) = singular(1, 0) = -1e13;
    const struct {
        const char* name;
        Square matrix;
        ZelmStatus values, vectorsOfOne, vectorsOfArrays;
    } cases[] = {
        {"an underflow", diagonalMatrix({1e-24, 1e-24, 1e17, 1e17, 1e17}), StatusSingular, StatusSingular, StatusOk},
        {"an overflow times 0", singular, StatusOk, StatusSingular, StatusOk},
        {"a NaN determinant", {1e20, 1e20, 1e20, 1e20}, StatusOk, StatusOk, StatusSingular},
        {"a small product", diagonalMatrix(Numbers(7, 0.1)), StatusSingular, StatusSingular, StatusSingular},
    };
    for (const auto& known : cases)
        onEveryRoad<float>(known.matrix, [&](const auto& call, ZelmStatus status) {
            SCOPED_TRACE(known.name);
            const Road& road = call.road;
            EXPECT_EQ(status, !road.withVectors ? known.values
                              : road.onArrays   ? known.vectorsOfArrays
                                                : known.vectorsOfOne);
            if (&known == &cases[1] && !road.withVectors) {
                EXPECT_EQ(std::ranges::count(call.valuesOf(), 0.0), 1);
            }
        });
    onEveryRoad<double>(diagonalMatrix({1e-170, 1e-170, 1e150, 1e150, 1e150}),
                        [](const auto&, ZelmStatus status) { EXPECT_EQ(status, StatusSingular); });
}

// Order 2 takes the second eigenvalue from the determinant, so when the magnitudes nearly agree the second may be
// the larger, but never by more than the error bound.
TYPED_TEST(SymmetricEigen, PutsTheLargerMagnitudeFirstInOrderTwoUpToTheError) {
    using T = TypeParam;
    Random random(2);
    for (int k = 0; k < 64; ++k) {
        const double angle = 3.2 * random.real(), c = std::cos(angle), s = std::sin(angle);
        const double lesser = -(1 - k * eps<T> / 2);
        const Square a{T(c * c + lesser * s * s), T((1 - lesser) * c * s), T((1 - lesser) * c * s),
                       T(s * s + lesser * c * c)};
        for (const int mode : roundingModes)
            for (const Road& road : roads<T>()) {
                const Call<T> call(road, {a});
                ASSERT_EQ(inRoundingMode(mode, [&] { return call.run(); }), StatusOk);
                EXPECT_LE(std::abs(call.values(0, 0, 1)) - std::abs(call.values(0, 0, 0)), 40 * eps<T>)
                    << road.name() << ", rounding " << roundingModeName(mode);
            }
    }
}

TYPED_TEST(SymmetricEigen, LeavesIntermediateValuesWithoutConvergence) {
    // From the top: only the reduction has written values.
    onEveryRoad<TypeParam>({1, 0, 0, 0, 2, notANumber, 0, notANumber, 3}, [](const auto& call, ZelmStatus status) {
        const Road& road = call.road;
        EXPECT_EQ(status, StatusNoConvergence);
        EXPECT_TRUE(call.values.isUntouched(0, 0, 0));
        if (road.onArrays) {
            EXPECT_EQ(call.values(0, 0, 1), 1);
            EXPECT_EQ(call.values.isUntouched(0, 0, 2), !road.is("ValuesSym_ma_64f_P", false));
        }
    });
    // From the bottom, where the 7 has converged.
    onEveryRoad<TypeParam>({notANumber, 1, 0, 1, 2, 0, 0, 0, 7}, [](const auto& call, ZelmStatus status) {
        const bool recorded = !call.road.withVectors || (!call.road.onArrays && sizeof(TypeParam) == 8);
        EXPECT_EQ(status, StatusNoConvergence);
        EXPECT_EQ(call.values(0, 0, 2) == 7, recorded);
    });
}

// Order 2 has a closed form, so only from order 3 on can a NaN or an infinity off the diagonal exhaust the sweeps.
// Rounding alone can too: 10^4 (J - I) of order 30 fails in some operations of both types, but in
// zelmEigenValuesSym_m_32f only in contiguous calls.
TYPED_TEST(SymmetricEigen, RunsOutOfSweepsFromOrderThreeOn) {
    using T = TypeParam;
    for (const double bad :
         {notANumber, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
        for (const int n : {2, 3, 6})
            for (const int row : {1, n - 1}) {
                Square a(n);
                for (int i = 0; i < n; ++i)
                    a(i, i) = i + 1;
                a(row, 0) = a(0, row) = bad;
                SCOPED_TRACE(std::to_string(bad) + " at (" + std::to_string(row) + ", 0), order " + std::to_string(n));
                onEveryRoad<T>(a, [&](const auto&, ZelmStatus status) {
                    EXPECT_EQ(status, n == 2 ? StatusOk : StatusNoConvergence);
                });
            }

    const int n = 30;
    Square ones(n);
    for (int k = 0; k < n * n; ++k)
        ones.elements[k] = k % (n + 1) == 0 ? 0 : 1e4;
    int failures = 0;
    onEveryRoad<T>(ones, [&](const auto& call, ZelmStatus status) {
        failures += status == StatusNoConvergence;
        if (sizeof(T) == 4 && call.road.function.name().find("ValuesSym_m_32f") != std::string::npos) {
            EXPECT_EQ(status, call.road.contiguous ? StatusNoConvergence : StatusOk);
        }
    });
    EXPECT_GT(failures, 0);
}

// The least count at which matrices of order n go to threads.
int firstThreadedCount(const Road& road, int n) {
    return road.withVectors ? 1700 / (n * (2 * n + 1)) + 1
                            : (road.is("32f_L", true) ? 40000 : 20000) / (n * (n + 1)) + 1;
}

// The closed form of order 2, step by step in the current rounding mode, for the matrix with rows (a, b) and (b, c).
// Real is the working precision: double in the array kernels with vectors, T elsewhere.
template <class T, class Real>
[[gnu::noinline]] std::pair<Numbers, Square> solveOrderTwo(T a, T b, T c) {
    const volatile Real zero = 0; // which the compiler cannot fold into 0 - 0 = +0
    const Real e = eps<T>, t = Real(c) + a, dd = Real(a) - c, h2 = Real(b) + b;
    const Real r = std::sqrt(dd * dd + h2 * h2);
    const T lesserByDeterminant = T(a * c - b * b);
    Numbers values{T(r * Real(0.5)), T(r * Real(-0.5))};
    if (t > e || t < -e) {
        values[0] = T((t > e ? r + t : t - r) * Real(0.5));
        values[1] = lesserByDeterminant / T(values[0]);
    }
    const bool ascending = dd < -e;
    const Real z = ascending ? dd - r : dd + r;
    const auto cosineOf = [](Real tangent) { return Real(1 / std::sqrt(double(tangent * tangent) + 1)); };
    Real x = 1, y = 0;
    if (std::abs(z) > std::abs(h2)) {
        const Real tangent = (zero - h2) / z;
        y = cosineOf(tangent);
        x = tangent * y;
    } else if (!(std::abs(h2) <= e)) {
        const Real tangent = (zero - z) / h2;
        x = cosineOf(tangent);
        y = tangent * x;
    }
    const bool sameSigns = (t < -e) == ascending;
    const Real p = sameSigns ? zero - y : x, q = sameSigns ? x : y;
    return {values, {T(p), T(zero - q), T(q), T(p)}};
}

TYPED_TEST(SymmetricEigen, SolvesOrderTwoInTheCallersRoundingMode) {
    using T = TypeParam;
    const Square cases[] = {{1, 0, 0, 1},       {1, 0, 0, 2},          {2, 0, 0, 1},  {3, 0, 0, 3},
                            {2, 1, 1, 2},       {-2, 1, 1, -2},        {1, 2, 2, -1}, {0.3, 0.7, 0.7, -1.1},
                            {1, 1e-3, 1e-3, 1}, {-0.4, 0.9, 0.9, 0.25}};
    for (const int mode : roundingModes)
        for (const Road& road : roads<T>())
            for (const int threads : {1, 3}) {
                if (threads > 1 && !road.onArrays)
                    continue;
                SCOPED_TRACE(road.name() + ", rounding " + roundingModeName(mode) + ", threads " +
                             std::to_string(threads));
                const ScriptedCore core(threads);
                const int count = road.onArrays ? firstThreadedCount(road, 2) : 1;
                for (std::size_t first = 0; first < std::size(cases); first += count) {
                    std::vector<Square> matrices;
                    for (int i = 0; i < count; ++i)
                        matrices.push_back(cases[(first + i) % std::size(cases)]);
                    const Call<T> call(road, matrices);
                    std::fesetround(mode);
                    const ZelmStatus status = call.run();
                    std::vector<std::pair<Numbers, Square>> expected;
                    for (int n = 0; n < count; ++n) {
                        const T a = call.src(n, 0, 0), b = call.src(n, 0, 1), c = call.src(n, 1, 1);
                        expected.push_back(road.withVectors && road.onArrays ? solveOrderTwo<T, double>(a, b, c)
                                                                             : solveOrderTwo<T, T>(a, b, c));
                    }
                    std::fesetround(FE_TONEAREST);
                    ASSERT_EQ(status, StatusOk);
                    EXPECT_TRUE(holds(call.values, [&](int n, int, int k) { return T(expected[n].first[k]); }));
                    if (road.withVectors) {
                        EXPECT_TRUE(
                            holds(call.vectors, [&](int n, int r, int k) { return T(expected[n].second(r, k)); }));
                    }
                }
            }
}

// The case in known answers: the identity's vectors have negative zeros when rounding downward.
TYPED_TEST(SymmetricEigen, RotatesTheIdentityByMinusZeroRoundingDownward) {
    for (const Road& road : roads<TypeParam>())
        if (road.withVectors) {
            const Call<TypeParam> call(road, {Square{1, 0, 0, 1}});
            EXPECT_EQ(inRoundingMode(FE_DOWNWARD, [&] { return call.run(); }), StatusOk);
            EXPECT_TRUE(holds(call.vectors, [](int, int r, int c) {
                return TypeParam(r == c ? -0.0 : c == 0 ? 1 : -1);
            })) << road.name();
        }
}

TYPED_TEST(SymmetricEigen, StopsEachSliceAtItsFirstFailure) {
    const Numbers good{8, 7, 6, 5, 4, 3, 2, 1};
    for (const Road& road : roads<TypeParam>())
        for (const int threads : {1, 2}) {
            if (!road.onArrays)
                continue;
            SCOPED_TRACE(road.name());
            std::vector matrices(firstThreadedCount(road, 8), diagonalMatrix(good));
            matrices[1](1, 0) = notANumber;
            const ScriptedCore core(threads);
            const Call<TypeParam> call(road, matrices);
            ASSERT_EQ(call.run(), StatusNoConvergence);
            const int endOfSlice = (call.count + threads - 1) / threads;
            for (int i = 0; i < call.count; ++i)
                if (i == 0 || i >= endOfSlice)
                    ASSERT_EQ(call.valuesOf(i), good);
                else
                    ASSERT_EQ(call.isUntouched(i), i > 1);
            EXPECT_EQ(call.buffer.isUntouched(0, 0, 0), threads > 1);
        }
}

TYPED_TEST(SymmetricEigen, UsesThreadsAboveItsThreshold) {
    for (const Road& road : roads<TypeParam>())
        if (road.onArrays) {
            const auto makeCall = [&](int count) {
                std::vector<Square> matrices;
                for (int i = 0; i < count; ++i)
                    matrices.push_back({2, 1, 0, 0, 1, 2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1.0 + i});
                return Call<TypeParam>(road, matrices).arguments();
            };
            expectThreading(road.function, makeCall, firstThreadedCount(road, 4), 1);
        }
}

// A thread's share starts anywhere in the array, so nothing may depend on a matrix's place in it.
TYPED_TEST(SymmetricEigen, GivesTheSameBitsOnThreads) {
    const int n = 5;
    const std::vector<Square> families = matrixFamilies(n);
    for (const Road& road : roads<TypeParam>())
        if (road.onArrays) {
            SCOPED_TRACE(road.name());
            std::vector<Square> matrices;
            for (int i = 0; i < firstThreadedCount(road, n); ++i)
                matrices.push_back(families[i % families.size()]);
            const auto results = [&](int threads) {
                const ScriptedCore core(threads);
                const Call<TypeParam> call(road, matrices);
                EXPECT_EQ(call.run(), StatusOk);
                return std::pair{call.values.storage()->snapshot(), call.vectors.storage()->snapshot()};
            };
            EXPECT_TRUE(results(1) == results(3));
        }
}

TYPED_TEST(SymmetricEigen, ChecksItsArguments) {
    for (const Road& road : roads<TypeParam>())
        if (!road.contiguous)
            expectChecks(road.function, Call<TypeParam>(road, {diagonalMatrix({1, 2, 3})}).arguments(),
                         {Check::Pointers, Check::Sizes, Check::Count, Check::Offsets, Check::Strides});
}

} // namespace
} // namespace test
