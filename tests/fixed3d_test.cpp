// The fixed-size 3D helpers.
#include <bit>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <utility>

#include "support/fixture.h"

namespace test {
namespace {

using Floats = std::vector<float>;
using Floating = Operand<float>;

// Matrices are 16 floats row by row, so the element in row r and column c is at 4 * r + c. Points
// multiply from the left as row vectors, which puts a translation at 12, 13 and 14, and makes the
// left factor of a product act first.
const Floats identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The tests name a helper by its middle part: "Add_v3" becomes zelmAdd_v3_32f. The vector or
// matrix suffix belongs to the name passed in.
Export helper(const std::string& name) { return Export("zelm" + name + "_32f"); }

// Every operand ends at a guard page.
Floating in(const Floats& values) { return Floating::dense(static_cast<int>(values.size())).assign(values); }

// The values pass through an operand because Random fills operands. Each call takes further
// numbers from the generator, so adding or moving a call changes what later ones receive.
Floats randomFloats(Random& random, int count) { return random.fill(Floating::dense(count)).values(); }

// The result of an export whose destination, of `length` floats, is its last argument.
template <class... Items>
Floats resultOf(const std::string& name, int length, const Items&... items) {
    // The destination has exactly `length` floats. It goes after the other arguments, so an export
    // with its result elsewhere in the list, or with an in-place destination, has to be called
    // through helper directly.
    const auto dst = Floating::dense(length);
    // A wrong status is recorded as a failure and the values are still returned, since an ASSERT
    // cannot leave a function that has a result.
    EXPECT_EQ(helper(name)(items..., dst), StatusOk) << name;
    return dst.values();
}

// Adds the suffix _m4 to the name, so a matrix export with another suffix, such as
// RotationAxis_v3m4, goes through resultOf with a length of 16.
template <class... Items>
Floats matrixOf(const std::string& name, const Items&... items) {
    return resultOf(name + "_m4", 16, items...);
}

// in() lays the vector out as a single row, so the last index k alone selects the element. With
// more elements in `found` than in `wanted`, at() throws instead of reading past the end.
testing::AssertionResult same(const Floats& found, const Floats& wanted) {
    return holds(in(found), [&](int, int, int k) { return wanted.at(k); });
}

// The tolerance is absolute. The comparison is written as a negated <= so that a NaN difference
// fails, which also refuses two equal infinities. A tolerance of 0 asks for equal values but takes
// -0 for 0. The loop runs over `wanted`, so further elements of `found` are not looked at.
testing::AssertionResult close(const Floats& found, const Floats& wanted, float tolerance = 1e-5F) {
    for (std::size_t k = 0; k < wanted.size(); ++k)
        if (!(std::abs(found.at(k) - wanted[k]) <= tolerance))
            return testing::AssertionFailure() << "element " << k << " is " << found[k] << ", not " << wanted[k];
    return testing::AssertionSuccess();
}

// Calls element(k) in rising order of k, which fixes the sequence of random numbers when the
// callback draws them. The result is converted to float at the end, so a callback computing in
// double is rounded to float once, in the current rounding mode.
template <class Element>
Floats tabulate(int length, Element element) {
    Floats values;
    for (int k = 0; k < length; ++k)
        values.push_back(static_cast<float>(element(k)));
    return values;
}

// Here i is the start of a row of `a` and j a column of `b`: k = 6 gives i = 4 and j = 2, hence
// a[4] * b[2] + a[5] * b[6] + a[6] * b[10] + a[7] * b[14]. The terms are added from the left, and
// exact comparisons rely on that order.
Floats product(const Floats& a, const Floats& b) {
    return tabulate(16, [&](int k) {
        const int i = k / 4 * 4, j = k % 4;
        return a[i] * b[j] + a[i + 1] * b[4 + j] + a[i + 2] * b[8 + j] + a[i + 3] * b[12 + j];
    });
}

// Element k = 6, row 1 and column 2, is read from 2 * 4 + 1 = 9, row 2 and column 1.
Floats transposed(const Floats& m) {
    return tabulate(16, [&](int k) { return m[k % 4 * 4 + k / 4]; });
}

// Multiplies the row vector (p, 1) by m and divides by the fourth sum. The translation is paired
// with the z term and x with y; another grouping could differ in the last bit and fail the tests
// that compare with same. For an affine matrix the divisor is 1 and changes nothing.
Floats imageOf(const Floats& p, const Floats& m) {
    const auto sum = [&](int j) { return (m[12 + j] + p[2] * m[8 + j]) + (p[0] * m[j] + p[1] * m[4 + j]); };
    return tabulate(3, [&](int j) { return sum(j) / sum(3); });
}

TEST(Fixed3d, VectorOperationsFollowTheirFormulas) {
    Random random;
    for (const int n : {2, 3, 4})
        for (int round = 0; round < 10; ++round) {
            const std::string v = "_v" + std::to_string(n);
            const Floats a = randomFloats(random, n), b = randomFloats(random, n), c = randomFloats(random, n),
                         d = randomFloats(random, n);
            const auto s = static_cast<float>(random.real()), t = static_cast<float>(random.real());
            // Checks an operation twice against the same formula: into a destination of its own,
            // and with the first source as destination. The second call would go wrong if an
            // element were written before the elements still depending on it were read.
            const auto expect = [&](const char* name, auto element, const auto&... rest) {
                EXPECT_TRUE(same(resultOf(name + v, n, in(a), rest...), tabulate(n, element))) << name << v;
                const Floating inPlace = in(a);
                helper(name + v)(inPlace, rest..., inPlace);
                EXPECT_TRUE(same(inPlace.values(), tabulate(n, element))) << name << v << " in place";
            };
            // Adds the products beginning at index `first` and wrapping round: with n = 4 and
            // first = 1 the order is 1, 2, 3, 0. The start changes the rounding of the sum, not
            // its meaning.
            const auto dot = [&](const Floats& x, const Floats& y, int first = 0) {
                float sum = 0;
                for (int k = first; k < first + n; ++k)
                    sum += x[k % n] * y[k % n];
                return sum;
            };
            expect(
                "Add", [&](int k) { return a[k] + b[k]; }, in(b));
            expect(
                "Sub", [&](int k) { return a[k] - b[k]; }, in(b));
            expect(
                "MulC", [&](int k) { return a[k] * s; }, s);
            expect(
                "Max", [&](int k) { return std::max(a[k], b[k]); }, in(b));
            expect(
                "Min", [&](int k) { return std::min(a[k], b[k]); }, in(b));
            // For 4-vectors the squares are added from the second element on with the first one
            // last, unlike in DotProduct, LenSqr and Len, which start at element 0.
            expect("Normalize", [&](int k) { return a[k] / std::sqrt(dot(a, a, n == 4 ? 1 : 0)); });
            // The difference is scaled and added to the start. The form a * (1 - s) + b * s would
            // round differently and fail the exact comparison.
            expect(
                "InterpolationLinear", [&](int k) { return a[k] + (b[k] - a[k]) * s; }, in(b), s);
            expect(
                "BaryCentric", [&](int k) { return a[k] + (b[k] - a[k]) * s + (c[k] - a[k]) * t; }, in(b), in(c), s, t);
            EXPECT_TRUE(same(resultOf("DotProduct" + v, 1, in(a), in(b)), {dot(a, b)}));
            EXPECT_TRUE(same(resultOf("LenSqr" + v, 1, in(a)), {dot(a, a)}));
            EXPECT_TRUE(same(resultOf("Len" + v, 1, in(a)), {std::sqrt(dot(a, a))}));

            // The cubic with given end points and end tangents, in double because s is captured as
            // one. At s = 0.5 the weights of p0, t0, p1 and t1 are 0.5, 0.125, 0.5 and -0.125. The
            // terms are not grouped as in the exports, so the results are compared with a
            // tolerance.
            const auto cubic = [s = double{s}](double p0, double t0, double p1, double t1) {
                return p0 * (1 + 2 * s) * (1 - s) * (1 - s) + t0 * s * (1 - s) * (1 - s) + p1 * s * s * (3 - 2 * s) +
                       t1 * s * s * (s - 1);
            };
            EXPECT_TRUE(close(resultOf("Hermite" + v, n, in(a), in(b), in(c), in(d), s),
                              tabulate(n, [&](int k) { return cubic(a[k], b[k], c[k], d[k]); })));
            // The curve runs from the second point to the third. The outer two only shape the
            // tangents, half the difference of the neighbours on either side, so the Hermite cubic
            // serves for both tests.
            EXPECT_TRUE(
                close(resultOf("InterpolationCatmullRom" + v, n, in(a), in(b), in(c), in(d), s),
                      tabulate(n, [&](int k) { return cubic(b[k], (c[k] - a[k]) / 2, c[k], (d[k] - b[k]) / 2); })));
        }
}

TEST(Fixed3d, VectorOperationsGiveKnownBits) {
    // 2 * 7 - 3 * 5 = -1: the product of two 2-vectors is a single number.
    EXPECT_TRUE(same(resultOf("CrossProduct_v2", 1, in({2, 3}), in({5, 7})), {-1}));
    EXPECT_TRUE(same(resultOf("CrossProduct_v3", 3, in({1, 2, 4}), in({3, 5, 11})), {2, 1, -1}));
    EXPECT_TRUE(
        same(resultOf("CrossProduct_v4", 4, in({1, 0, 0, 0}), in({0, 1, 0, 0}), in({0, 0, 1, 0})), {0, 0, 0, -1}));
    // The product is orthogonal to its three arguments, which checks the wanted values: 2 - 6 + 6
    // - 2, 2 - 12 + 18 - 8 and 2 - 24 + 54 - 32 are all 0.
    EXPECT_TRUE(
        same(resultOf("CrossProduct_v4", 4, in({1, 1, 1, 1}), in({1, 2, 3, 4}), in({1, 4, 9, 16})), {2, -6, 6, -2}));
    // Max and Min share the wanted values because the second operand is the result whenever
    // neither is greater, be it for a NaN or for zeros of opposite sign. NaN against 1 gives 1,
    // but 1 against NaN gives NaN.
    for (const char* name : {"Max_v4", "Min_v4"})
        EXPECT_TRUE(same(resultOf(name, 4, in({NAN, 1, 0, -0.0F}), in({1, NAN, -0.0F, 0})), {1, NAN, -0.0F, 0}));
    // Shows the order of the squares. Starting at element 1, 1 + 2^-16 + 2^24 rounds to 2^24 + 2,
    // and the last 1 lifts it to 2^24 + 4, whose root is one unit above 4096. Starting at element
    // 0 the sum is 2^24 + 2, the root is 4096 and the quotient would be 1.
    EXPECT_EQ(resultOf("Normalize_v4", 4, in({1, 1, 0x1p-8, 4096}))[3], 1 - 0x1p-23F);
    // With the start and both tangents at 0, only the weight of the end remains, about -0.0153.
    // The bit pattern fixes its rounding, which the tolerance of the random test would let vary.
    EXPECT_EQ(resultOf("Hermite_v2", 2, in({0, 0}), in({0, 0}), in({-1, -1}), in({0, 0}), 0.0732421875F)[0],
              std::bit_cast<float>(0xBC7ACC1A));
    // At s = 1 both curves end at (end - start) + start, which is 0 here.
    const Floats start{1, 1}, end{1e-8F, 2}, zero{0, 0};
    // 1e-8 - 1 rounds to -1, so adding 1 again gives 0 and the small end is lost, while (2 - 1) +
    // 1 returns 2. Catmull-Rom takes the same start and end as its middle arguments.
    EXPECT_TRUE(same(resultOf("Hermite_v2", 2, in(start), in(zero), in(end), in(zero), 1.0F), {0, 2}));
    EXPECT_TRUE(same(resultOf("InterpolationCatmullRom_v2", 2, in(zero), in(start), in(end), in(zero), 1.0F), {0, 2}));
    // An overflowing difference makes a tangent infinite, and both ends NaNs in its element alone.
    for (const float s : {0.0F, 1.0F}) {
        // FLT_MAX - -FLT_MAX is infinite, and the weight of that tangent is 0 at either end, which
        // makes a NaN. The second element runs undisturbed from 1 to 2, so it equals 1 + s at both
        // ends.
        const Floats ends =
            resultOf("InterpolationCatmullRom_v2", 2, in({-FLT_MAX, 1}), in({1, 1}), in({FLT_MAX, 2}), in(zero), s);
        EXPECT_TRUE(std::isnan(ends[0])) << s;
        EXPECT_EQ(ends[1], 1 + s) << s;
    }
}

// The square of a float needs at most 48 significant bits, so it is exact here, and the wider
// exponent range keeps squares that would vanish or overflow as floats. The errors left are tiny
// beside the bounds tested.
long double trueLength(const Floats& p) {
    long double sum = 0;
    for (const float e : p)
        sum += static_cast<long double>(e) * e;
    return std::sqrt(sum);
}

// With finite tangents the curves end at src1 - (src1 - src2) and start at src1, up to the signs of zeros; an
// overflowing src1 - src2 makes the start a NaN.
TEST(Fixed3d, CurvesStartAndEndWhereTheirHeaderSays) {
    Random random;
    // Powers of two from -30 to 30 give neighbours of very different size, for which src1 - (src1
    // - src2) often loses digits and differs from src2.
    const auto value = [&] { return static_cast<float>(std::ldexp(random.real(), random.integer(-30, 30))); };
    for (const int mode : roundingModes) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        for (int round = 0; round < 50; ++round) {
            Floats p[4];
            // The fourth elements are 0 in each point to include differences of zeros, whose sign
            // depends on the rounding mode. The comparisons below therefore use close with a
            // tolerance of 0 and not same.
            for (Floats& q : p)
                q = tabulate(4, [&](int k) { return k == 3 ? 0.0F : value(); });
            const auto curve = [&](const char* name, float s) {
                return inRoundingMode(mode,
                                      [&] { return resultOf(name, 4, in(p[0]), in(p[1]), in(p[2]), in(p[3]), s); });
            };
            // The two subtractions round, so the expected end has to be computed in the same mode
            // as the call. The same holds for endBetween, where the curve starts at the second
            // point.
            const Floats end =
                inRoundingMode(mode, [&] { return tabulate(4, [&](int k) { return p[0][k] - (p[0][k] - p[2][k]); }); });
            const Floats endBetween =
                inRoundingMode(mode, [&] { return tabulate(4, [&](int k) { return p[1][k] - (p[1][k] - p[2][k]); }); });
            EXPECT_TRUE(close(curve("Hermite_v4", 1), end, 0));
            EXPECT_TRUE(close(curve("Hermite_v4", 0), p[0], 0));
            EXPECT_TRUE(close(curve("InterpolationCatmullRom_v4", 1), endBetween, 0));
            EXPECT_TRUE(close(curve("InterpolationCatmullRom_v4", 0), p[1], 0));
        }
        // Rounding downward or toward zero, the difference stays finite, and so does the start.
        const Floating far = in({FLT_MAX, 1}), opposite = in({-FLT_MAX, 1}), zero = in({0, 0});
        // The difference is taken in the mode under test, so its own result tells which outcome to
        // expect. An infinite one times the weight 0 is a NaN; a finite one contributes 0 and
        // leaves the start at FLT_MAX.
        const auto [difference, start] = inRoundingMode(mode, [&] {
            return std::pair(FLT_MAX - -FLT_MAX, resultOf("Hermite_v2", 2, far, zero, opposite, zero, 0.0F));
        });
        EXPECT_TRUE(std::isinf(difference) ? std::isnan(start[0]) : start[0] == FLT_MAX);
        EXPECT_EQ(start[1], 1);
    }
}

// The squares are not scaled. Where they are normal, Len is within (n + 3) / 2 roundings of the true length; below
// 2^-63 each square loses up to half a unit of 2^-149 rounding to nearest, and a whole one in the other modes.
TEST(Fixed3d, LengthsKeepTheirBoundsInEveryMode) {
    Random random;
    for (const int mode : roundingModes)
        for (const int n : {2, 3, 4}) {
            const std::string v = "_v" + std::to_string(n);
            SCOPED_TRACE(v + " in mode " + std::to_string(mode));
            // The largest relative error of one rounding: half a unit in the last place to
            // nearest, and up to a whole unit in the directed modes.
            const long double u = mode == FE_TONEAREST ? 0x1p-24L : 0x1p-23L;
            const auto length = [&](const Floats& p) {
                return inRoundingMode(mode, [&] { return resultOf("Len" + v, 1, in(p))[0]; });
            };
            const auto normalized = [&](const Floats& p) {
                return inRoundingMode(mode, [&] { return resultOf("Normalize" + v, n, in(p)); });
            };
            // With zeros elsewhere the sum is the single square x * x, so the limits below depend
            // on one element alone and are the same for each n.
            const auto along = [&](float x) { return tabulate(n, [&](int k) { return k == n - 1 ? x : 0; }); };

            for (int round = 0; round < 300; ++round) {
                // One scale for the whole vector, between 2^-50 and 2^50, keeps the squares far
                // from overflow and, but for very small draws, normal.
                const int scale = random.integer(-50, 50);
                const Floats p = tabulate(n, [&](int) { return std::ldexp(random.real(), scale); });
                const long double exact = trueLength(p);
                // The squares and their additions put up to n roundings into the sum, the root
                // halves their effect and adds one of its own. That is (n + 2) / 2, inside the
                // bound.
                EXPECT_LE(std::abs(length(p) - exact), (n + 3) * u / 2 * exact) << p[0];
                // The division by the length costs one more rounding than the length itself, so
                // the bound rises from (n + 3) / 2 to (n + 5) / 2.
                EXPECT_LE(std::abs(trueLength(normalized(p)) - 1), (n + 5) * u / 2) << p[0];
            }

            // Below 2^-63, with the vectors of lengths 1.73 * 2^-74 and 2^-74 that come out 0.58 and 1.41 times as
            // long rounding to nearest, and 2^-75 along every axis, which vanishes and so meets the bound.
            std::vector<Floats> small{Floats(n, 0x1p-75F), tabulate(n, [](int) { return 0x1.000002p-75F; }),
                                      tabulate(n, [](int k) { return k == 0 ? 0x1.bb67acp-75F : 0x1p-75F; })};
            // Goes from 2^-64 down to 2^-76 in steps of a quarter, where the squares turn from
            // subnormal to 0. Each x gives a vector with elements in fixed proportion, x/4, x/2,
            // 3x/4 and x for n = 4, and one with random elements.
            for (float x = 0x1.234568p-64F; x > 0x1p-76F; x *= 0.75F) {
                small.push_back(
                    tabulate(n, [&](int k) { return x * static_cast<float>(k + 1) / static_cast<float>(n); }));
                small.push_back(tabulate(n, [&](int) { return x * static_cast<float>(random.real()); }));
            }
            for (const Floats& p : small) {
                const long double exact = trueLength(p);
                // A subnormal square is off by up to u * 2^-126, which is 2^-150 to nearest and
                // 2^-149 otherwise. The n errors, divided by the length, bound the error of the
                // root, which then adds a relative u for its own rounding.
                EXPECT_LE(std::abs(length(p) - exact), (n * u * 0x1p-126L / (exact * exact) + u) * exact) << p[0];
            }

            // The square of 2^64 is 2^128, just beyond FLT_MAX. The other two modes stop at
            // FLT_MAX, whose root rounded down is the float below 2^64. An infinite length divides
            // each element to 0.
            const bool overflowsToInfinity = mode == FE_TONEAREST || mode == FE_UPWARD;
            EXPECT_EQ(length(along(0x1p64F)), overflowsToInfinity ? INFINITY : 0x1.fffffep63F);
            if (overflowsToInfinity) {
                EXPECT_TRUE(same(normalized(along(0x1p64F)), Floats(n)));
            }
            // An infinite element gives +inf in every mode, even where an overflow stops at FLT_MAX.
            EXPECT_EQ(length(tabulate(n, [](int k) { return k == 0 ? -INFINITY : 1.0F; })), INFINITY);
            // A zero vector has the length 0 and each element becomes 0 / 0.
            for (const float e : normalized(Floats(n)))
                EXPECT_TRUE(std::isnan(e));

            // The largest element whose square rounds to 0: 2^-75 to nearest, the float below 2^-74.5 downward or
            // toward zero, and none upward.
            const float lastVanishing = mode == FE_TONEAREST ? 0x1p-75F : mode == FE_UPWARD ? 0 : 0x1.6a09e6p-75F;
            // The next float up must already give a length. Rounding upward that is 2^-149, the
            // smallest float above 0, whose square is raised from almost nothing to 2^-149.
            EXPECT_GT(length(along(std::nextafter(lastVanishing, 1.0F))), 0);
            if (lastVanishing > 0) {
                EXPECT_EQ(length(along(lastVanishing)), 0);
                // Dividing by the vanished length gives -infinity for the negative element and 0 /
                // 0, a NaN, for the zeros beside it.
                const Floats infinite = normalized(along(-lastVanishing));
                for (int k = 0; k < n; ++k)
                    EXPECT_TRUE(k == n - 1 ? infinite[k] == -INFINITY : std::isnan(infinite[k])) << k;
            }
            if (mode == FE_TONEAREST) {
                // The ends of the range in which a vector along an axis is measured exactly: the
                // largest float whose square stays finite, and 2^-63, whose square 2^-126 is the
                // smallest normal float.
                for (const float x : {std::nextafter(0x1p64F, 0.0F), 0x1p-63F}) {
                    EXPECT_EQ(length(along(x)), x);
                    EXPECT_TRUE(same(normalized(along(x)), along(1)));
                }
            }
        }

    // Flushing subnormals to zero, or reading them as zero, drops the square of 2^-64.
    for (const unsigned flags : {flushToZero, denormalsAreZero}) {
        // The squares are 2^-124 and 2^-128, the latter subnormal. Without it the root is exactly
        // 2^-62; with it the length would be about 1.03 times as large.
        const float flushed = inModes({FE_TONEAREST, flags}, [&] {
            return resultOf("Len_v2", 1, in({0x1p-62F, 0x1p-64F}))[0];
        });
        EXPECT_EQ(flushed, 0x1p-62F) << flags;
    }
}

// A short vector keeps its direction and takes the length of the true length over Len's; for 4-vectors Normalize adds
// its squares in another order.
TEST(Fixed3d, NormalizeDividesByItsOwnLength) {
    // (1e-22)^2 becomes 7 * 2^-149.
    const auto square = static_cast<float>(std::nearbyint(1e-22L * 1e-22L / 0x1p-149L) * 0x1p-149L);
    // 1e-44 is about 7.14 units of 2^-149. Losing the 0.14 makes the length 9.904e-23, so the
    // quotient comes out near 1.0097 instead of 1.
    const float shortened = 1e-22F / std::sqrt(square);
    EXPECT_NEAR(shortened, 1.00968, 1e-5);
    EXPECT_TRUE(same(resultOf("Normalize_v3", 3, in({1e-22F, 0, 0})), {shortened, 0, 0}));

    const Floats p{0x1.e375f2p-4F, 0x1.3abc5cp+6F, 0x1.489a1ap+7F, 0x1.6a2d48p+6F};
    // Two lengths of the same vector, two units in the last place apart, from the two orders of
    // adding the squares. Dividing by one or the other tells which order Normalize used.
    const float len = 0x1.96dcc2p+7F, own = 0x1.96dcc6p+7F;
    EXPECT_EQ(resultOf("Len_v4", 1, in(p))[0], len);
    const Floats d = resultOf("Normalize_v4", 4, in(p));
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(d[k], p[k] / own);
        // For positive floats the difference of the bit patterns counts the steps between
        // neighbouring floats, so each quotient is two floats away from the one by Len.
        EXPECT_EQ(std::bit_cast<std::int32_t>(p[k] / len) - std::bit_cast<std::int32_t>(d[k]), 2) << k;
    }

    Random random;
    for (const int mode : roundingModes)
        for (int round = 0; round < 300; ++round) {
            const Floats a = tabulate(4, [&](int) { return std::ldexp(random.real(), random.integer(-8, 8)); });
            const auto [found, byLen] = inRoundingMode(mode, [&] {
                const float l = resultOf("Len_v4", 1, in(a))[0];
                return std::pair(resultOf("Normalize_v4", 4, in(a)), tabulate(4, [&](int k) { return a[k] / l; }));
            });
            // Both quotients have the same numerator, so they differ by the gap between the two
            // lengths and one rounding each. The bound of 2^-21 is four units of 2^-23.
            for (int k = 0; k < 4; ++k)
                EXPECT_LE(std::abs(found[k] - byLen[k]), 0x1p-21 * std::abs(byLen[k])) << mode << " " << k;
        }
    // A subnormal quotient can move by a whole unit of 2^-149, here a 386th of it.
    const Floats tiny{0x1.b51268p-1F, 0x1.195866p-1F, 0x1.33c016p-1F, 0x1.c8p-141F};
    // The last element is 456 units of 2^-149 and the length about 1.18, so the quotient lies next
    // to 386.5 units and the last bits of the length decide between 386 and 387.
    const float byLen = tiny[3] / resultOf("Len_v4", 1, in(tiny))[0];
    EXPECT_EQ(resultOf("Normalize_v4", 4, in(tiny))[3] - byLen, 0x1p-149F);
}

// The axis is normalised as Normalize_v3 does it, so a long one vanishes rounding to nearest or upward.
TEST(Fixed3d, RotationAboutAnAxisNormalizesIt) {
    const auto rotationAbout = [](float z, int mode = FE_TONEAREST) {
        return inRoundingMode(mode, [&] { return resultOf("RotationAxis_v3m4", 16, in({0, 0, z}), 0.3F); });
    };
    // Within these limits the normalised axis is exactly (0, 0, 1), so the matrix must have the
    // same bits as for z = 1.
    for (const float z : {std::nextafter(0x1p64F, 0.0F), 0x1p-63F})
        EXPECT_TRUE(same(rotationAbout(z), rotationAbout(1))) << z;
    for (const int mode : {FE_TONEAREST, FE_UPWARD}) {
        // The length of the axis overflows to infinity and the axis becomes 0. The terms with the
        // axis vanish, which leaves the cosine on the diagonal: not a rotation, yet no error is
        // reported.
        const Floats m = rotationAbout(0x1p64F, mode);
        EXPECT_NEAR(m[0], std::cos(0.3), 1e-7) << mode;
        EXPECT_TRUE(close(m, {m[0], 0, 0, 0, 0, m[0], 0, 0, 0, 0, m[0], 0, 0, 0, 0, 1}, 0)) << mode;
    }
    const Floats tiny = rotationAbout(0x1p-75F);
    // The length of this axis vanishes, so the axis holds NaNs and an infinity. They spread over
    // the upper 3 by 3 part; in the first three rows only column 3, which is constant, stays
    // finite.
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(std::isfinite(tiny[k]), k % 4 == 3) << k;
}

TEST(Fixed3d, IdentityScalingTranslationAndTransposeMoveBits) {
    EXPECT_TRUE(same(matrixOf("Identity"), identity));
    EXPECT_TRUE(same(matrixOf("Scaling", 2.0F, 3.0F, 4.0F), {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1}));
    EXPECT_TRUE(same(matrixOf("Translation", 2.0F, 3.0F, 4.0F), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2, 3, 4, 1}));

    // Sixteen different signalling NaNs, written and read as integers. Arithmetic on one of them
    // as a float would set its quiet bit, so equal bits show that Transpose only moves the
    // elements.
    const auto signalling = [](int, int row, int column) { return 0x7F800001 + 4 * row + column; };
    const auto nans = Operand<int>::dense({1, 4, 4}).fill(signalling), dst = Operand<int>::dense({1, 4, 4});
    helper("Transpose_m4")(nans, dst);
    EXPECT_TRUE(holds(dst, [&](int, int row, int column) { return signalling(0, column, row); }));

    const auto isIdentity = [](int position, float value) {
        const auto m = in(identity);
        m.set(0, 0, position, value);
        const auto result = Operand<int>::dense(1);
        helper("IsIdentity_m4")(m, result);
        return result(0, 0, 0);
    };
    // The comparison goes by value and not by bits, so -0 counts as a zero.
    EXPECT_EQ(isIdentity(1, -0.0F), 1);
    // Reading subnormals as zero, the comparison takes 1e-40 for a zero.
    EXPECT_EQ(isIdentity(4, 1e-40F), 0);
    EXPECT_EQ(inModes({FE_TONEAREST, denormalsAreZero}, [&] { return isIdentity(4, 1e-40F); }), 1);
    // Puts a wrong value in each position in turn: a NaN at even ones, and at odd ones the float
    // next to 1. At position 5, on the diagonal, this shows that there is no tolerance.
    for (int position = 0; position < 16; ++position)
        EXPECT_EQ(isIdentity(position, position % 2 == 0 ? NAN : 1 + FLT_EPSILON), 0);
}

TEST(Fixed3d, RotationsTurnTheRightWay) {
    // As a float, a quarter turn is slightly more than pi / 2, so its cosine c is a tiny negative
    // number and not 0, while the sine rounds to 1. Row 1 of RotationX then takes y to z, row 2 of
    // RotationY takes z to x and row 0 of RotationZ takes x to y.
    const float quarter = 0x1.921fb6p0F, c = std::bit_cast<float>(0xB33BBD2E);
    EXPECT_TRUE(same(matrixOf("RotationX", quarter), {1, 0, 0, 0, 0, c, 1, 0, 0, -1, c, 0, 0, 0, 0, 1}));
    EXPECT_TRUE(same(matrixOf("RotationY", quarter), {c, 0, -1, 0, 0, 1, 0, 0, 1, 0, c, 0, 0, 0, 0, 1}));
    EXPECT_TRUE(same(matrixOf("RotationZ", quarter), {c, 1, 0, 0, -1, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
    EXPECT_TRUE(same(matrixOf("RotationX", 0.0F), identity));

    const Floats x = matrixOf("RotationX", 0.7F), y = matrixOf("RotationY", 0.3F), z = matrixOf("RotationZ", -1.1F);
    const Floats xy = product(x, y);
    // The arguments come in the order y, x, z, but the turn about z is applied first, then x, then
    // y, since the leftmost factor acts first on a row vector.
    EXPECT_TRUE(close(matrixOf("RotationYawPitchRoll", 0.3F, 0.7F, -1.1F), product(z, xy)));
    // The rotation about z, carried by xy to another axis.
    EXPECT_TRUE(close(resultOf("RotationAxis_v3m4", 16, in(imageOf({0, 0, 3}, xy)), -1.1F),
                      product(product(transposed(xy), z), xy)));
}

TEST(Fixed3d, ViewsAndProjectionsMapTheirVolumes) {
    // The sign of the depth in view space: left-handed views look along +z and right-handed ones
    // along -z.
    for (const float z : {1.0F, -1.0F}) {
        const std::string hand = z > 0 ? "LH" : "RH";
        SCOPED_TRACE(hand);
        // The target is (3, 0, 4) away from the eye, 5 units. The up vector is that offset plus
        // the y axis, so it is neither of unit length nor at a right angle to the view, and what
        // remains of it is y.
        const Floats view = matrixOf("LookAt" + hand, in({1, 2, 3}), in({4, 2, 7}), in({3, 1, 4}));
        EXPECT_TRUE(close(imageOf({1, 2, 3}, view), {0, 0, 0}));
        EXPECT_TRUE(close(imageOf({4, 4, 7}, view), {0, 2, 5 * z}));
        EXPECT_TRUE(close(imageOf({5, 2, 0}, view), {5 * z, 0, 0}));
        EXPECT_TRUE(same(matrixOf("LookAt" + hand, in({0, 0, 0}), in({0, 0, 1}), in({0, 1, 0})),
                         {z, 0, 0, 0, 0, 1, 0, 0, 0, 0, z, 0, 0, 0, 0, 1}));

        // The lower left corner of the near plane and the upper right one of the far plane.
        const auto expectCorners = [&](const Floats& m, float l, float b, float r, float t) {
            EXPECT_TRUE(close(imageOf({l, b, 2 * z}, m), {-1, -1, 0}));
            EXPECT_TRUE(close(imageOf({r, t, 10 * z}, m), {1, 1, 1}));
        };
        expectCorners(matrixOf("Ortho" + hand, 6.0F, 4.0F, 2.0F, 10.0F), -3, -2, 3, 2);
        expectCorners(matrixOf("OrthoOffCenter" + hand, -1.0F, 5.0F, 3.0F, 7.0F, 2.0F, 10.0F), -1, 3, 5, 7);
        // The sizes are those of the near plane at 2. The far plane at 10 is five times as large,
        // which takes the corner (3, 2) to (15, 10) and, off centre, (5, 7) to (25, 35).
        expectCorners(matrixOf("Perspective" + hand, 6.0F, 4.0F, 2.0F, 10.0F), -3, -2, 15, 10);
        expectCorners(matrixOf("PerspectiveOffCenter" + hand, -1.0F, 5.0F, 3.0F, 7.0F, 2.0F, 10.0F), -1, 3, 25, 35);
        // Half the height of the near plane is 2 * 0.5 = 1, and the ratio 3 makes half its width
        // 3; both grow five times to the far plane.
        expectCorners(matrixOf("PerspectiveFov" + hand, 2 * std::atan(0.5F), 3.0F, 2.0F, 10.0F), -3, -1, 15, 5);
    }
    // Only in exact arithmetic: 3 * (1 / 7) + 3 / -7 is 2^-25, and 10 * (10 / 7) - 30 / 7 is one unit above 10.
    EXPECT_EQ(
        resultOf("AffineTransformCoord_m4v3", 3, in(matrixOf("OrthoLH", 2.0F, 2.0F, 3.0F, 10.0F)), in({0, 0, 3}))[2],
        0x1p-25F);
    EXPECT_EQ(resultOf("AffineTransformCoord_m4v3", 3, in(matrixOf("PerspectiveLH", 2.0F, 2.0F, 3.0F, 10.0F)),
                       in({0, 0, 10}))[2],
              1 + 0x1p-23F);
}

TEST(Fixed3d, ProjectionsKeepTheirSignsOfZeroAndInfinity) {
    const auto lastRow = [](const Floats& m) { return Floats(m.begin() + 12, m.end()); };
    // The depth offset with the near plane at 0 is 0 / (0 - 1), which is -0. In the centred form
    // the x and y offsets are plain zeros, off centre they are quotients such as (-1 + 1) / (-1 -
    // 1), again -0.
    EXPECT_TRUE(same(lastRow(matrixOf("OrthoLH", 2.0F, 2.0F, 0.0F, 1.0F)), {0, 0, -0.0F, 1}));
    EXPECT_TRUE(
        same(lastRow(matrixOf("OrthoOffCenterRH", -1.0F, 1.0F, -1.0F, 1.0F, 0.0F, 1.0F)), {-0.0F, -0.0F, -0.0F, 1}));
    EXPECT_TRUE(same(lastRow(matrixOf("PerspectiveLH", 2.0F, 2.0F, 0.0F, 1.0F)), {0, 0, -0.0F, 0}));
    EXPECT_TRUE(same(lastRow(matrixOf("PerspectiveFovLH", 1.0F, 1.0F, 0.0F, 1.0F)), {0, 0, 0, 0}));
    // With both planes at 1 the divisor is 0. The two constructions give infinities of opposite
    // sign, and zeros of opposite sign above, so their formulas for this element are not
    // interchangeable.
    EXPECT_EQ(matrixOf("PerspectiveLH", 2.0F, 2.0F, 1.0F, 1.0F)[14], INFINITY);
    EXPECT_EQ(matrixOf("PerspectiveFovLH", 1.0F, 1.0F, 1.0F, 1.0F)[14], -INFINITY);
}

// Nothing is checked: a near plane at 0 makes a finite matrix that takes every point off the plane z = 0 to depth 1.
TEST(Fixed3d, ANearPlaneAtZeroPutsEveryPointAtDepthOne) {
    // The scales of x and y are multiples of the near distance and become 0. The depth is z / z,
    // so the far distance no longer matters, and at z = 0 it would be 0 / 0.
    EXPECT_TRUE(same(matrixOf("PerspectiveLH", 2.0F, 2.0F, 0.0F, 100.0F),
                     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, -0.0F, 0}));
    for (const std::string hand : {"LH", "RH"}) {
        const Floats projections[] = {matrixOf("Perspective" + hand, 2.0F, 2.0F, 0.0F, 100.0F),
                                      matrixOf("PerspectiveFov" + hand, 1.0F, 1.5F, 0.0F, 100.0F),
                                      matrixOf("PerspectiveOffCenter" + hand, -1.0F, 3.0F, -2.0F, 1.0F, 0.0F, -3.0F)};
        for (const Floats& m : projections)
            for (const Floats& point : {Floats{0, 0, 0.5F}, Floats{-5, 7, 50}, Floats{3, -1, -2e-30F}})
                EXPECT_EQ(resultOf("AffineTransformCoord_m4v3", 3, in(m), in(point))[2], 1) << hand;
    }
}

// Each 0 - x is a subtraction from +0 at run time, so in the caller's mode: rounding downward, 0 - 0 and -1 + 1 are -0.
TEST(Fixed3d, ConstructionsRoundInTheCallersMode) {
    for (const int mode : roundingModes) {
        const float z = mode == FE_DOWNWARD ? -0.0F : 0.0F, n = -z; // 0 - 0 and (-1 + 1) / (0 - 2)
        // The mode covers the calls alone. It goes back to nearest before the comparisons, so that
        // the helpers of the test run in the usual mode.
        std::fesetround(mode);
        const Floats found[] = {matrixOf("RotationX", 0.0F),
                                matrixOf("RotationY", 0.0F),
                                matrixOf("RotationZ", 0.0F),
                                matrixOf("RotationYawPitchRoll", 0.0F, 0.0F, 0.0F),
                                matrixOf("OrthoOffCenterLH", -1.0F, 1.0F, -1.0F, 1.0F, 0.0F, 1.0F),
                                matrixOf("OrthoOffCenterRH", -1.0F, 1.0F, -1.0F, 1.0F, 0.0F, 1.0F),
                                matrixOf("PerspectiveOffCenterLH", -1.0F, 1.0F, -1.0F, 1.0F, 1.0F, 2.0F),
                                matrixOf("PerspectiveOffCenterRH", -1.0F, 1.0F, -1.0F, 1.0F, 1.0F, 2.0F)};
        std::fesetround(FE_TONEAREST);
        // In the rotations z stands where a negated sine is built as 0 - sin. The off-centre
        // projections have n where the sum -1 + 1 is divided by a negative width, and z where the
        // right-handed perspective turns that sign round.
        const Floats wanted[] = {
            {1, 0, 0, 0, 0, 1, 0, 0, 0, z, 1, 0, 0, 0, 0, 1},     {1, 0, z, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
            {1, 0, 0, 0, z, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},     {1, 0, z, 0, z, 1, 0, 0, 0, z, 1, 0, 0, 0, 0, 1},
            {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, n, n, -0.0F, 1}, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, n, n, -0.0F, 1},
            {1, 0, 0, 0, 0, 1, 0, 0, n, n, 2, 1, 0, 0, -2, 0},    {1, 0, 0, 0, 0, 1, 0, 0, z, z, -2, -1, 0, 0, -2, 0}};
        for (std::size_t k = 0; k < std::size(found); ++k)
            EXPECT_TRUE(same(found[k], wanted[k])) << "case " << k << ", mode " << mode;
    }
}

TEST(Fixed3d, ProductsSumFromLeftToRight) {
    Random random;
    const Floats a = randomFloats(random, 16), b = randomFloats(random, 16);
    EXPECT_TRUE(same(matrixOf("MulTranspose", in(a), in(b)), transposed(product(a, b))));
    // The destination lies once over the first factor and once over the second. Both must give the
    // bits of the product into separate memory, so an element may not be overwritten while a later
    // sum still needs it.
    const Floating first = in(a), second = in(b);
    helper("Mul_mm4x4")(first, in(b), first);
    helper("Mul_mm4x4")(in(a), second, second);
    EXPECT_TRUE(same(first.values(), product(a, b)));
    EXPECT_TRUE(same(second.values(), product(a, b)));
    expectChecks(helper("Mul_mm4x4"), Arguments(in(a), in(b), Floating::dense(16)));
}

TEST(Fixed3d, InvertsWithColumnPivotsAndAnAbsoluteThreshold) {
    // The rows are the powers 0 to 3 of 1, 2, 3 and 5, so the determinant is the product of their
    // differences: 1 * 2 * 4 * 1 * 3 * 2 = 48.
    EXPECT_EQ(resultOf("Det_m4", 1, in({1, 1, 1, 1, 1, 2, 3, 5, 1, 4, 9, 25, 1, 8, 27, 125}))[0], 48);
    Random random;
    const auto det = Floating::dense(1);
    for (int round = 0; round < 20; ++round) {
        const Floats a = randomFloats(random, 16);
        const Floating inverse = in(a);
        // An ASSERT, because the lines below use the inverse and divide by the determinant. The
        // matrix is also the destination.
        ASSERT_EQ(helper("Invert_m4")(inverse, det, inverse), StatusOk);
        // The smaller the determinant, the larger the elements of the inverse and their errors, so
        // the tolerance grows with its reciprocal.
        EXPECT_TRUE(close(product(a, inverse.values()), identity, 1e-5F / std::abs(det(0, 0, 0))));
        // Det expands along row 0 with the minors of rows 2 and 3, Invert multiplies its pivots: close, but not the
        // same.
        const auto minor = [&](int i, int j) { return a[8 + i] * a[12 + j] - a[8 + j] * a[12 + i]; };
        const auto cofactor = [&](int i, int j, int k) {
            return (a[4 + i] * minor(j, k) - a[4 + j] * minor(i, k)) + a[4 + k] * minor(i, j);
        };
        // Alternating signs along row 0, added from the left. The grouping here and in cofactor is
        // needed for the exact comparison with Det; the determinant from Invert is held to a
        // tolerance only.
        const float expanded = ((a[0] * cofactor(1, 2, 3) - a[1] * cofactor(0, 2, 3)) + a[2] * cofactor(0, 1, 3)) -
                               a[3] * cofactor(0, 1, 2);
        EXPECT_TRUE(same(resultOf("Det_m4", 1, in(a)), {expanded}));
        EXPECT_TRUE(close(det.values(), {expanded}));
    }

    // For a multiple of the identity each pivot is the value itself, so the threshold can be met
    // exactly and missed by one float.
    const auto diagonal = [](float value) { return in(tabulate(16, [&](int k) { return identity[k] * value; })); };
    const float threshold = std::bit_cast<float>(0x35C00000);
    const void* const noDet = nullptr;
    // A pivot equal to the threshold passes, and a null determinant pointer is accepted. The
    // constant is a typed pointer, so the call passes a pointer and not an integer.
    EXPECT_EQ(matrixOf("Invert", diagonal(threshold), noDet)[15], 1 / threshold);
    const Floating dst = in(identity);
    EXPECT_EQ(helper("Invert_m4")(diagonal(std::nextafter(threshold, 0.0F)), det, dst), StatusSingular);
    // A refusal writes 0 to the determinant and leaves the destination as it was, here the
    // identity.
    EXPECT_TRUE(same(det.values(), {0}) && same(dst.values(), identity));
    EXPECT_EQ(helper("Invert_m4")(diagonal(NAN), det, dst), StatusOk); // a NaN is not below the threshold

    // Pivots are sought along rows: of two matrices with the determinant 1e-3, the one whose large element stands in
    // row 0 is refused, and its transpose is not.
    Floats upper = identity;
    // Row 0 takes 1000 in column 1 as its pivot, and the elimination leaves -1e-3 / 1000 = -1e-6
    // in row 1, smaller than the threshold of about 1.43e-6. Transposed, the pivots are 1 and then
    // 1e-3.
    upper[1] = 1000, upper[5] = 1e-3F;
    EXPECT_EQ(helper("Invert_m4")(in(upper), det, Floating::dense(16)), StatusSingular);
    EXPECT_EQ(helper("Invert_m4")(in(transposed(upper)), det, Floating::dense(16)), StatusOk);

    // Row 0 puts column 2 first in the list of columns and column 0 third, so the tie in row 1 goes to column 1. Then
    // the pivots are 1, 1, 1.5 and 10 * 2^-23, below the threshold; with columns 0 and 1 exchanged they are 1, 1, -1
    // and -15 * 2^-23, which is not. The determinant is 15 * 2^-23 either way, up to its sign.
    Floats tie{0, 0, 1, 0, 1, 1, 0, 0.5F, 1, 0, 0, 1.5F, 0, 0, 0, -15 * 0x1p-23F};
    EXPECT_EQ(helper("Invert_m4")(in(tie), det, Floating::dense(16)), StatusSingular);
    for (int row = 0; row < 4; ++row)
        std::swap(tie[4 * row], tie[4 * row + 1]);
    EXPECT_EQ(helper("Invert_m4")(in(tie), det, Floating::dense(16)), StatusOk);
    EXPECT_EQ(det(0, 0, 0), -15 * 0x1p-23F);
}

TEST(Fixed3d, TransformsGroupTheirTerms) {
    Random random;
    const Floats m = randomFloats(random, 16);
    // The point the formulas work on. The lambdas hold it by reference, so it must be set to the
    // current source point before single or inArray is called.
    Floats p;
    const auto x = [&](int j) { return p[0] * m[j]; };
    const auto y = [&](int j) { return p[1] * m[4 + j]; };
    const auto z = [&](int j) { return p[2] * m[8 + j]; };
    const auto xFirst = [&](int j) { return x(j) + m[12 + j] + y(j); };
    const auto yFirst = [&](int j) { return y(j) + m[12 + j] + x(j); };
    // `in` and `out` count the floats of a source and a result point. inArray is the grouping of
    // the array form and equals single unless given: only AffineTransformCoord_m4v2 has one, which
    // starts with the y term in its first element and in the divisor.
    const struct {
        std::string name;
        int in, out;
        std::function<float(int)> single, inArray = single;
    } transforms[] = {
        {"AffineTransform_m4v2", 2, 4, xFirst},
        {"AffineTransform_m4v3", 3, 4, [&](int j) { return xFirst(j) + z(j); }},
        {"AffineTransform_m4v4", 4, 4, [&](int j) { return x(j) + y(j) + z(j) + p[3] * m[12 + j]; }},
        {"AffineTransformNormal_m4v2", 2, 2, [&](int j) { return x(j) + y(j); }},
        {"AffineTransformNormal_m4v3", 3, 3, [&](int j) { return x(j) + y(j) + z(j); }},
        {"AffineTransformCoord_m4v2", 2, 2, [&](int j) { return xFirst(j) / xFirst(3); },
         [&](int j) { return (j == 0 ? yFirst(0) : xFirst(1)) / yFirst(3); }},
        {"AffineTransformCoord_m4v3", 3, 3, [&](int j) { return imageOf(p, m)[j]; }},
    };
    // 21 is no multiple of 2, 4 or 8, so a loop that takes points in such groups has some left
    // over at the end.
    constexpr int count = 21;
    for (const auto& t : transforms)
        for (const int mode : roundingModes) {
            SCOPED_TRACE(t.name + " in mode " + std::to_string(mode));
            const auto src = random.fill(Floating::dense({count, 1, t.in})), dst = Floating::dense({count, 1, t.out});
            const Export array = helper(t.name + "a");
            std::vector<Floats> single, wanted, wantedInArray;
            std::fesetround(mode);
            // Strides are in bytes. The destination starts at its last point and steps backwards,
            // so the result of point n is found at count - 1 - n.
            EXPECT_EQ(array(in(m), src, 4 * t.in, dst.address(count - 1, 0, 0), -4 * t.out, count), StatusOk);
            for (int n = 0; n < count; ++n) {
                // The wanted values are computed inside the loop because they need the rounding
                // mode of the calls as well as the current p.
                p = tabulate(t.in, [&](int k) { return src(n, 0, k); });
                single.push_back(resultOf(t.name, t.out, in(m), in(p)));
                wanted.push_back(tabulate(t.out, t.single));
                wantedInArray.push_back(tabulate(t.out, t.inArray));
            }
            std::fesetround(FE_TONEAREST);
            for (int n = 0; n < count; ++n) {
                EXPECT_TRUE(same(single[n], wanted[n])) << "point " << n;
                EXPECT_TRUE(same(tabulate(t.out, [&](int k) { return dst(count - 1 - n, 0, k); }), wantedInArray[n]))
                    << "point " << n;
            }
            const void* const nothing = nullptr;
            // A negative count is accepted as nothing to do, before the null pointers or the zero
            // strides matter.
            EXPECT_EQ(array(nothing, nothing, 0, nothing, 0, -1), StatusOk);
        }
}

// Project takes the point through the three matrices to t and then to ((t.x + 1) * width) * 0.5,
// ((1 - t.y) * height) * 0.5 and (1 - t.z) * minZ + t.z * maxZ; Unproject starts from ((2 * x) / width - 1,
// (-2 * y) / height + 1, (z - minZ) / (maxZ - minZ)), which a singular product leaves and the identity keeps.
TEST(Fixed3d, ViewportFormulasHoldInEveryMode) {
    Random random;
    const Floats world = randomFloats(random, 16), view = randomFloats(random, 16),
                 projection = randomFloats(random, 16), zeros(16);
    const auto around = [&](double middle) { return static_cast<float>(middle * (1 + 0.2 * random.real())); };
    const float width = around(640), height = around(480), minZ = around(0.1), maxZ = around(0.9);
    // The x and y range of -1 to 1 becomes the viewport with y turned downwards, and depth 0 to 1
    // becomes minZ to maxZ. The point (0, 0, 0.5) lands in the centre, halfway between the depths.
    // The brackets fix the roundings.
    const auto toScreen = [&](const Floats& t) {
        return Floats{((t[0] + 1) * width) * 0.5F, ((1 - t[1]) * height) * 0.5F, (1 - t[2]) * minZ + t[2] * maxZ};
    };
    const auto fromScreen = [&](const Floats& p) {
        return Floats{(2 * p[0]) / width - 1, (-2 * p[1]) / height + 1, (p[2] - minZ) / (maxZ - minZ)};
    };
    constexpr int count = 9;
    const Floats points = tabulate(3 * count, [&](int k) { return around(k % 3 == 2 ? 0.5 : 300); });
    const auto point = [&](const Floats& values, int n) { return Floats(&values[3 * n], &values[3 * n + 3]); };
    // Calls the array form on packed points, 12 bytes each. The matrices go in as projection,
    // view, world, the reverse of the order in which they act on a point.
    const auto viewport = [&](const std::string& name, const Floats& first, const Floats& second, const Floats& third,
                              const Floating& dst) {
        return helper(name + "_m4v3a")(in(first), in(second), in(third), in(points), 12, width, height, minZ, maxZ, dst,
                                       12, count);
    };
    for (const int mode : roundingModes) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        const Floating projected = Floating::dense(3 * count), unprojected = Floating::dense(3 * count);
        std::vector<Floats> found, wanted;
        std::fesetround(mode);
        EXPECT_EQ(viewport("Project", projection, view, world, projected), StatusOk);
        // Three identities give an identity as the inverse, so the result shows the viewport
        // formula followed by the division by w, without an error from the inversion.
        EXPECT_EQ(viewport("Unproject", identity, identity, identity, unprojected), StatusOk);
        for (int n = 0; n < count; ++n) {
            const Floats p = point(points, n),
                         onScreen = toScreen(imageOf(imageOf(imageOf(p, world), view), projection));
            const Floating single = in(p), left = in(p);
            helper("Project_m4v3")(in(projection), in(view), in(world), single, width, height, minZ, maxZ, single);
            // A zero projection makes the product singular. The status says so, but the point has
            // already been taken through the viewport formula and is left there.
            EXPECT_EQ(helper("Unproject_m4v3")(in(zeros), in(view), in(world), left, width, height, minZ, maxZ, left),
                      StatusSingular);
            // Four results for each point, in step with `wanted`: Project single and array,
            // Unproject refused, and Unproject with identities. The message below recovers point
            // and case as k / 4 and k % 4.
            found.insert(found.end(), {single.values(), point(projected.values(), n), left.values(),
                                       point(unprojected.values(), n)});
            wanted.insert(wanted.end(), {onScreen, onScreen, fromScreen(p), imageOf(fromScreen(p), identity)});
        }
        std::fesetround(FE_TONEAREST);
        for (std::size_t k = 0; k < found.size(); ++k)
            EXPECT_TRUE(same(found[k], wanted[k])) << "point " << k / 4 << ", case " << k % 4;
    }
}

TEST(Fixed3d, UnprojectUndoesProject) {
    const Floats projection = matrixOf("PerspectiveLH", 2.0F, 1.0F, 1.0F, 9.0F),
                 view = matrixOf("Translation", 0.5F, 0.0F, 4.0F), world = matrixOf("RotationY", 0.4F);
    // The point is both source and destination in this and the array form, so Project and then
    // Unproject act on the same memory and should return to the start.
    const auto single = [&](const char* name, const Floats& first, const Floating& point) {
        return helper(name)(in(first), in(view), in(world), point, 64.0F, 48.0F, 0.25F, 0.75F, point);
    };
    const auto array = [&](const char* name, const Floats& first, const Floating& points, int count) {
        return helper(name)(in(first), in(view), in(world), points, 12, 64.0F, 48.0F, 0.25F, 0.75F, points, 12, count);
    };
    const Floats original{0.5, -0.25, 1, -1, 0.75, 0};
    const auto onScreen = [&](int k) {
        // k / 3 * 3 is the start of the point that holds coordinate k: k = 4 reads elements 3 to 5
        // and returns the second coordinate.
        const Floats t =
            imageOf(imageOf(imageOf({&original[k / 3 * 3], &original[k / 3 * 3] + 3}, world), view), projection);
        return Floats{(t[0] + 1) * 64 * 0.5F, (1 - t[1]) * 48 * 0.5F, (1 - t[2]) * 0.25F + t[2] * 0.75F}[k % 3];
    };

    const Floating point = in({original.begin(), original.begin() + 3}), points = in(original);
    single("Project_m4v3", projection, point);
    array("Project_m4v3a", projection, points, 2);
    EXPECT_TRUE(same(point.values(), tabulate(3, onScreen)) && same(points.values(), tabulate(6, onScreen)));
    EXPECT_EQ(single("Unproject_m4v3", projection, point), StatusOk);
    EXPECT_EQ(array("Unproject_m4v3a", projection, points, 2), StatusOk);
    // close runs over its second argument. In the first call that is the single point, so only its
    // three coordinates are compared with the six of `original`.
    EXPECT_TRUE(close(original, point.values()) && close(points.values(), original));

    const Floating corner = in({64, 48, 0.5});
    // The matrix is judged even when there are no points, so a count of 0 also reports the
    // singular product.
    for (const int count : {0, 1})
        EXPECT_EQ(array("Unproject_m4v3a", Floats(16), corner, count), StatusSingular);
    EXPECT_EQ(single("Unproject_m4v3", Floats(16), corner), StatusSingular);
    // (64, 48, 0.5) becomes 2 - 1, -2 + 1 and 0.25 / 0.5. These are the values after one
    // conversion, by the single form: the refused array call before it must have left the point
    // untouched, or it would have been converted twice.
    EXPECT_TRUE(same(corner.values(), {1, -1, 0.5}));
}

// Both forms invert (world * view) * projection: these factors put its first pivot on the threshold one way and
// below it the other way, or the other way round.
TEST(Fixed3d, UnprojectInvertsTheProductFromTheWorldOn) {
    const float threshold = std::bit_cast<float>(0x35C00000);
    const float factors[][3] = {{0x1.8a7276p-1F, 0x1.3475acp-1F, 0x1.9dab82p-19F},
                                {0x1.31e03cp+0F, 0x1.9514bp-1F, 0x1.96369ep-20F}};
    // The other diagonal elements are 1, so the product of three such matrices has the product of
    // the x values as its first pivot, rounded in the order of the multiplications.
    const auto diagonal = [](float x) {
        Floats d = identity;
        d[0] = x;
        return in(d);
    };
    for (const auto& [world, view, projection] : factors) {
        const float pivot = world * view * projection;
        // Makes sure that a row of factors is of use: the two groupings must fall on different
        // sides of the threshold, or the status could not tell them apart.
        ASSERT_NE(pivot < threshold, world * (view * projection) < threshold);
        const ZelmStatus wanted = pivot < threshold ? StatusSingular : StatusOk;
        const Floating point = in({1, 2, 0.5});
        EXPECT_EQ(helper("Unproject_m4v3")(diagonal(projection), diagonal(view), diagonal(world), point, 64.0F, 48.0F,
                                           0.0F, 1.0F, point),
                  wanted);
        EXPECT_EQ(helper("Unproject_m4v3a")(diagonal(projection), diagonal(view), diagonal(world), point, 12, 64.0F,
                                            48.0F, 0.0F, 1.0F, point, 12, 1),
                  wanted);
    }
}

// The test of the inversion is absolute, so a wide orthographic view is refused although it is well conditioned.
TEST(Fixed3d, UnprojectRefusesAWideOrthographicView) {
    // The smallest pivot is 2 / width or 1 / zf, so the limits are near 1398101.33 and 699050.67.
    // A float just above a limit still passes because its quotient rounds onto the threshold; the
    // next case rounds below it.
    const struct {
        float width, zf;
        ZelmStatus wanted;
    } cases[] = {{1e5F, 1, StatusOk},         {1398101.375F, 1, StatusOk},    {1398101.5F, 1, StatusSingular},
                 {1.4e6F, 1, StatusSingular}, {1e3F, 699050.6875F, StatusOk}, {1e3F, 699050.75F, StatusSingular}};
    for (const auto& [width, zf, wanted] : cases) {
        const Floats projection = matrixOf("OrthoLH", width, width / 2, 0.0F, zf);
        // A quarter of the width to the right, a quarter of the height down and half the depth:
        // 0.5, -0.5 and 0.5 after the projection, so (1.5 * 640) / 2 = 480 and (1.5 * 480) / 2 =
        // 360 on the screen.
        const Floating point = in({width / 4, -width / 8, zf / 2}), screen = Floating::dense(3);
        EXPECT_EQ(helper("Project_m4v3")(in(projection), in(identity), in(identity), point, 640.0F, 480.0F, 0.0F, 1.0F,
                                         screen),
                  StatusOk);
        EXPECT_TRUE(close(screen.values(), {480, 360, 0.5F})) << width;
        EXPECT_EQ(helper("Unproject_m4v3")(in(projection), in(identity), in(identity), screen, 640.0F, 480.0F, 0.0F,
                                           1.0F, screen),
                  wanted)
            << width << " " << zf;
    }
}

// In place needs one stride for both and destination points that do not overlap one another, so 16 bytes or more for
// 4-vectors, and 12 for 3-vectors, which takes the packed way of AffineTransformCoord_m4v3a.
TEST(Fixed3d, ArrayTransformsWorkInPlace) {
    Random random;
    const Floats m = randomFloats(random, 16), view = matrixOf("Translation", 0.5F, 0.0F, 4.0F);
    const struct {
        std::string name;
        int stride, out;
    } cases[] = {{"AffineTransform_m4v3a", 16, 4},
                 {"AffineTransform_m4v3a", 20, 4},
                 {"AffineTransformCoord_m4v3a", 12, 3},
                 {"AffineTransformCoord_m4v3a", 16, 3},
                 {"Project_m4v3a", 12, 3},
                 {"Unproject_m4v3a", 12, 3},
                 {"Unproject_m4v3a", 16, 3}};
    constexpr int count = 7;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " at " + std::to_string(c.stride));
        // The stride is in bytes and the length in floats: 7 points at 20 bytes take 35 floats,
        // the gap after the last one included.
        const int length = count * c.stride / 4;
        const Floats points = randomFloats(random, length);
        // The two families take different arguments, and one stride serves for source and
        // destination. The viewport functions use m as projection and as world.
        const auto run = [&](const Floating& src, const Floating& dst) {
            if (c.name.starts_with("AffineTransform"))
                return helper(c.name)(in(m), src, c.stride, dst, c.stride, count);
            return helper(c.name)(in(m), in(view), in(m), src, c.stride, 64.0F, 48.0F, 0.25F, 0.75F, dst, c.stride,
                                  count);
        };
        const Floating apart = Floating::dense(length), together = in(points);
        ASSERT_EQ(run(in(points), apart), StatusOk);
        ASSERT_EQ(run(together, together), StatusOk);
        for (int n = 0; n < count; ++n)
            for (int k = 0; k < c.out; ++k) {
                // Compares the floats written for each point and passes over the gaps between
                // points: at a stride of 20, point 2 starts at float 10.
                const int at = n * c.stride / 4 + k;
                EXPECT_TRUE(sameBits(together(0, 0, at), apart(0, 0, at))) << "point " << n << ", value " << k;
            }
    }
}

// Operands for one call, a 4 by 4 matrix and `count` vectors of three, all with the same
// placement. The sources are random; the destination is left for the call to write.
struct Homogeneous {
    Homogeneous(int count, Placement placement)
        : a("m", Layout::Standard, {1, 4, 4}, placement), src("va", Layout::Standard, {count, 1, 3}, placement),
          dst("va", Layout::Standard, {count, 1, 3}, placement) {
        Random random;
        random.fill(a);
        random.fill(src);
    }
    Arguments arguments() const { return Arguments(a, src, dst, Count{src.extent().count}); }

    Floating a, src, dst;
};

TEST(Fixed3d, HomogeneousTransformMarksBadVectorsAndGoesOn) {
    const Export function = helper("AffineTransform3DH_mva");
    // Kept alive over all the calls, so that its counter, read at the end, shows that the number
    // of threads was asked for.
    const ScriptedCore core(4);
    for (const int mode : roundingModes)
        for (const Placement& placement : placements::all)
            for (const int count : {9, 400}) {
                SCOPED_TRACE("mode " + std::to_string(mode) + ", count " + std::to_string(count));
                const Homogeneous p(count, placement);
                // This transform multiplies rows of the matrix by a column vector, so row 3 gives
                // the divisor. Starting with 1 and ending with 0, it makes the divisor of a vector
                // (x, 0, 0) equal to x.
                p.a.set(0, 3, 0, 1), p.a.set(0, 3, 3, 0);
                const float lowest[] = {FLT_MIN, -FLT_MIN, 0, NAN,
                                        std::nextafter(FLT_MIN, 1.0F)}; // only the last passes
                // Vectors 2 to 6 get these divisors. A magnitude of FLT_MIN or less and a NaN are
                // refused, which leaves vectors 2 to 5 marked and vector 6 transformed.
                for (int n = 0; n < 5; ++n)
                    p.src.set(2 + n, 0, 0, lowest[n]), p.src.set(2 + n, 0, 1, 0), p.src.set(2 + n, 0, 2, 0);

                // Without a gap between elements the terms are added in pairs, otherwise from left
                // to right with the translation second. The wanted bits therefore depend on the
                // placement.
                const auto sum = [&](int n, int r) {
                    const auto t = [&](int k) { return p.a(0, r, k) * p.src(n, 0, k); };
                    return placement.elementGap == 0 ? (t(0) + t(1)) + (t(2) + p.a(0, r, 3))
                                                     : t(0) + p.a(0, r, 3) + t(1) + t(2);
                };
                // Every thread of a team rounds in the caller's mode.
                std::fesetround(mode);
                EXPECT_EQ(function.call(p.arguments()), StatusNearZeroDivisor);
                // A marked vector has FLT_MAX in its three elements, and the others are computed
                // in spite of the error status. They are multiplied by a rounded reciprocal; a
                // direct division could differ in the last bit.
                EXPECT_TRUE(holds(
                    p.dst, [&](int n, int, int k) { return n >= 2 && n < 6 ? FLT_MAX : sum(n, k) * (1 / sum(n, 3)); }));
                // Runs last because it overwrites the sources, which the formula above still
                // reads.
                function(p.a, p.src, p.src, count);
                std::fesetround(FE_TONEAREST);
                EXPECT_TRUE(same(p.src.values(), p.dst.values())) << "in place";
            }
    EXPECT_GT(core.threadQueries(), 0);
}

TEST(Fixed3d, HomogeneousTransformChecksAndThreadsLikeOtherArrayOperations) {
    const Export function = helper("AffineTransform3DH_mva");
    expectChecks(function, Homogeneous(1, {}).arguments());
    // The operands are made anew for each count. The Homogeneous object is gone once the lambda
    // returns, so the Arguments it hands back must not refer to it.
    expectThreading(
        function, [](int count) { return Homogeneous(count, {}).arguments(); }, 331, 2);
}

} // namespace
} // namespace test
