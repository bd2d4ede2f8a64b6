// Add, Sub, and Mul by a constant: one operation per element.
#include <cfenv>
#include <cmath>
#include <limits>
#include <sstream>

#include "support/fixture.h"

namespace test {
namespace {

// An export's use of threads, as functions of what it is called with.
struct Situation {
    Layout layout;
    // leastThreadedCount sets floatList only for names ending in 32f_L, so a 32f export with
    // another ending is judged by the same figures as a 64f one of its layout. contiguous is false
    // once the destination has gaps between its elements.
    bool floatList, contiguous;

    int byLayout() const { return layout == Layout::Standard ? 36864 : layout == Layout::PerObject ? 18432 : 9216; }
    // Gaps halve the limit in the standard layout alone, from 36864 to 18432. The other two
    // layouts keep their figure from byLayout, with or without gaps.
    int byStrides() const { return layout == Layout::Standard && !contiguous ? 18432 : byLayout(); }
};

using Threshold = int (*)(Situation); // the greatest estimate that stays serial
using Estimate = int (*)(int elements, int count);

int vectorSums(Situation s) { return s.floatList ? 40000 : 20000; }
// One less than vectorSums, because leastThreadedCount looks for an estimate above the threshold:
// here an estimate of exactly 40000 or 20000 already forks. With countAlone and 19999 that is at
// 10000 objects, where a threshold of 20000 would give 10001.
int constantMinusVectors(Situation s) { return s.floatList ? 39999 : 19999; }
// The - 1 lets an estimate equal to the limit fork. With twoArrays, 4 by 4 matrices and a limit of
// 9216, that happens at 192 objects, since 3 * 16 * 192 is exactly 9216.
int matrixSums(Situation s) { return s.byStrides() - 1; }
// The layout is asked first, so PerElement gets 17000 whatever the type and the gaps. 15000 needs
// both floatList and gaps; the remaining combinations get 35000.
int scaledMatrices(Situation s) {
    return s.layout == Layout::PerElement ? 17000 : s.floatList && !s.contiguous ? 15000 : 35000;
}
int scaledVectors(Situation s) { return s.byStrides(); }
int scaledByConstants(Situation s) { return s.byLayout(); }

// The estimates from here to vectorAndConstants equal the number of elements a call reads and
// writes, apart from a constant passed by value. Here an array, the destination and a single
// object make 2 * count + 1 objects: with 4 elements and a threshold of 20000, 2499 objects give
// 19996 and stay serial, while 2500 give 20004 and fork.
int oneArray(int elements, int count) { return elements * (2 * count + 1); }
int twoArrays(int elements, int count) { return 3 * elements * count; }
int arrayAndConstant(int elements, int count) { return 2 * elements * count; }
int arrayAndConstants(int elements, int count) { return count * (2 * elements + 1); }
int vectorAndConstants(int elements, int count) { return elements * count + elements + count; }
// Ignores the size of the vectors, so leastThreadedCount gives the same count for 2, 3 or 7
// elements.
int countAlone(int, int count) { return 2 * count; }

struct Group {
    const char* operations;
    // Null in the first group, whose operations have no threshold here. A test must compare this
    // with nullptr before it uses leastThreadedCount, which calls both pointers without looking.
    Estimate estimate = nullptr;
    Threshold threshold = nullptr;
    // How often a call that reaches its threshold asks the core for threads. The tests compare for
    // equality, so asking once more fails just as asking once less does.
    int queries = 2;
};

const Group groups[] = {
    {"Add_vc Add_vv Sub_vc Sub_cv Sub_vv Add_mm Add_tm Add_tt Sub_mm Sub_mt Sub_tm Sub_tt Mul_mc Mul_tc Mul_vc"},
    {"Add_vac Add_vav Sub_vac Sub_vav Sub_vva", oneArray, vectorSums},
    {"Add_vava Sub_vava", twoArrays, vectorSums},
    {"Add_vaca Sub_vaca Sub_cava", arrayAndConstants, vectorSums},
    {"Add_vca Sub_vca Sub_cav", vectorAndConstants, vectorSums},
    {"Sub_cva", countAlone, constantMinusVectors},
    {"Add_mam Add_mat Add_tam Add_tat", oneArray, matrixSums, 1},
    {"Add_mama Add_tama Add_tata", twoArrays, matrixSums, 1},
    {"Sub_mam Sub_mat Sub_tam Sub_tat Sub_mma Sub_mta Sub_tma Sub_tta", oneArray, matrixSums},
    {"Sub_mama Sub_mata Sub_tama Sub_tata", twoArrays, matrixSums},
    {"Mul_mac Mul_tac", arrayAndConstant, scaledMatrices},
    {"Mul_vac", arrayAndConstant, scaledVectors},
    {"Mul_vaca", arrayAndConstants, scaledByConstants},
    {"Mul_vca", vectorAndConstants, scaledByConstants},
};

// An export, with what its name says about it.
struct Subject {
    Subject(const std::string& operation, const Export& function, const Group& group)
        : operation(operation), function(function), group(group), forms(formsOf(operation)),
          reversed(forms[0].starts_with('c')) {
        // A constant that is named first still comes after the array among the arguments. Sub_cva
        // starts with the forms c and va; they become va and c, while reversed stays true so that
        // expected() computes constant minus element. isOnVectors() needs the exchange too, as it
        // looks at the first form only.
        if (reversed)
            std::swap(forms[0], forms[1]);
        // The destination is never transposed: Add_tam has the sources ta and m, and its
        // destination gets ma. An operation without arrays gets plain v or m, which makes
        // operand() cut its count to 1.
        forms.push_back(std::string(isOnVectors() ? "v" : "m") + (isOnArrays(operation) ? "a" : ""));
    }

    bool isOnVectors() const { return forms[0].starts_with('v'); }

    std::string operation;
    Export function;
    Group group;
    std::vector<std::string> forms; // of the sources in the order of the arguments, and of the destination
    // Initialised from forms[0], so it has to stay declared after forms: members are initialised
    // in the order of their declaration.
    bool reversed;
};

template <class T>
std::vector<Subject> subjects() {
    std::vector<Subject> all;
    for (const Group& group : groups) {
        std::istringstream operations(group.operations);
        for (std::string operation; operations >> operation;)
            for (const Export& function : exportsOf<T>(operation))
                all.emplace_back(operation, function, group);
    }
    return all;
}

template <class T>
Subject subjectOf(const std::string& operation, Layout layout) {
    // The first group merely fills the place, even for operations listed elsewhere such as
    // Add_tam. A Subject made here must not be asked about thresholds.
    return {operation, exportOf<T>(operation, layout), groups[0]};
}

struct Placements {
    Placement a{}, b{}, dst{};
};

template <class T>
struct Problem {
    Problem(const Subject& subject, Extent extent, Placements where = {})
        : subject(subject), a(operand(0, extent, where.a)), b(operand(1, extent, where.b)),
          dst(operand(2, extent, where.dst)) {
        Random random;
        random.fill(a);
        random.fill(b);
    }

    // Positions 0 and 1 are the sources in the order of the arguments, and 2 is the destination.
    // From an extent of 2 objects of 3 by 7, ma keeps all three numbers, m becomes 1 object of 3
    // by 7, ta is stored as 2 objects of 7 by 3, and ca keeps one element per object.
    Operand<T> operand(int position, Extent extent, Placement placement) const {
        const std::string& form = subject.forms[position];
        if (form == "c")
            return Operand<T>::dense(1);
        if (!form.ends_with('a'))
            extent.count = 1;
        if (form.starts_with('t'))
            std::swap(extent.rows, extent.columns);
        if (form == "ca")
            extent.columns = 1;
        return {form, subject.function.layout(), extent, placement};
    }

    Arguments arguments() const {
        Arguments list(a);
        // A lone constant goes by value, while an array of constants goes as an operand, like a
        // and dst. The columns are passed before the rows, and vectors pass no rows.
        subject.forms[1] == "c" ? list.add(b(0, 0, 0)) : list.add(b);
        list.add(dst, Size{dst.extent().columns});
        if (!subject.isOnVectors())
            list.add(Size{dst.extent().rows});
        return list.add(Count{dst.extent().count});
    }

    std::vector<T> expected() const {
        const char operation = subject.operation[0];
        const bool constant = subject.forms[1].starts_with('c');
        std::vector<T> values;
        // Walks the elements of the destination, so the sources are looked up by its indexes. A
        // constant depends on the object alone, having one element. What is neither A nor M is a
        // subtraction, whose terms change places when the constant was named first.
        dst.forEach([&](int n, int row, int column) {
            const T x = a.asRead(n, row, column), y = constant ? b(n, 0, 0) : b.asRead(n, row, column);
            values.push_back(operation == 'A' ? x + y : operation == 'M' ? x * y : subject.reversed ? y - x : x - y);
        });
        return values;
    }

    testing::AssertionResult isSolved() const {
        // The expected values have to be computed before the call: in the tests that work in
        // place, dst is one of the sources and the call overwrites it.
        const std::vector<T> values = expected();
        if (const ZelmStatus status = subject.function.call(arguments()); status != StatusOk)
            return testing::AssertionFailure() << subject.function.name() << " gives status " << status;
        // The iterator moves on by one per element and ignores the indexes, so this relies on
        // holds visiting the elements in the same order as dst.forEach in expected().
        auto next = values.begin();
        return holds(dst, [&](int, int, int) { return *next++; })
               << " in " << subject.function.name() << ", " << dst.extent().rows << " by " << dst.extent().columns;
    }

    Subject subject;
    Operand<T> a, b, dst;
};

// Every size with straight-line code, and some that take the loops.
std::vector<Extent> extentsFor(const Subject& subject) {
    if (subject.isOnVectors())
        return {{3, 1, 1}, {3, 1, 3}, {3, 1, 4}, {3, 1, 5}, {3, 1, 6}, {2, 1, 39}};
    // The sizes 3 by 7 and 4 by 3 are the ones that tell rows from columns, which a square matrix
    // cannot do for an export that confuses the two in its sizes or strides.
    return {{2, 3, 3}, {2, 4, 4}, {2, 5, 5}, {2, 6, 6}, {2, 3, 7}, {2, 4, 3}};
}

template <class T>
class ElementWise : public testing::Test {};
TYPED_TEST_SUITE(ElementWise, ElementTypes);

TYPED_TEST(ElementWise, GivesOneOperationPerElement) {
    using namespace placements;
    constexpr Placement spaced{.objectGap = 1, .address = 1}, spread{.elementGap = 1};
    // Gaps in a single operand must be enough to keep rows and objects from being joined.
    const Placements mixes[] = {{dense, dense, dense},    {padded, dense, dense},       {dense, padded, dense},
                                {dense, dense, padded},   {spaced, oddAddress, spaced}, {strided, aligned, strided},
                                {spread, spread, spread}, {spread, strided, spread}};
    for (const Subject& subject : subjects<TypeParam>())
        for (const Extent extent : extentsFor(subject))
            for (const Placements& where : mixes)
                ASSERT_TRUE(Problem<TypeParam>(subject, extent, where).isSolved());
}

TYPED_TEST(ElementWise, WorksInPlace) {
    // Only a source with the destination's own form can be overwritten: either one in Add_vava,
    // the array alone in Add_vav, and never a transposed one, because the destination is always v
    // or m.
    for (const Subject& subject : subjects<TypeParam>())
        for (const int source : {0, 1})
            if (subject.forms[source] == subject.forms[2])
                for (const Extent extent : extentsFor(subject))
                    for (const Placement& placement : {placements::dense, placements::padded}) {
                        Problem<TypeParam> problem(subject, extent, {placement, placement, placement});
                        problem.dst = source == 0 ? problem.a : problem.b;
                        ASSERT_TRUE(problem.isSolved());
                    }
}

TYPED_TEST(ElementWise, ReadsSmallScatteredMatricesWholeBeforeWriting) {
    for (const char* operation : {"Add_tm", "Add_tam", "Add_tama", "Sub_mta"})
        for (int order = 3; order <= 6; ++order)
            for (const int count : {2, 131}) { // one by one, and more than a batch
                // The matrices have to be square, because a transposed source is stored with rows
                // and columns exchanged. Only then do its elements fill the same places as those
                // of the destination.
                Problem<TypeParam> problem(subjectOf<TypeParam>(operation, Layout::PerElement), {count, order, order});
                // The transposed source is the one overwritten. Writing element (0, 1) changes the
                // place that element (1, 0) has yet to read, so a path that stored each element as
                // soon as it was computed would get (1, 0) wrong.
                problem.dst = problem.subject.forms[0].starts_with('t') ? problem.a : problem.b;
                EXPECT_TRUE(problem.isSolved());
            }
}

TYPED_TEST(ElementWise, ReadsAConstantAgainOnlyWithElementPointers) {
    using T = TypeParam;
    for (const std::string operation : {"Mul_vaca", "Mul_vca"})
        for (const Export& function : exportsOf<T>(operation)) {
            const Problem<T> problem(subjectOf<T>(operation, function.layout()), {1, 1, 3});
            problem.a.assign({2, 3, 4});
            // The constant is made to lie in the first element of the destination, with the value
            // 2. Read once, it gives 2 * 2, 3 * 2 and 4 * 2. Read again after the first store it
            // is 4, which gives 4, then 3 * 4 and 4 * 4.
            problem.dst.set(0, 0, 0, 2);

            Arguments arguments = problem.arguments();
            // The number of arguments that a takes up, and so the index of the pointer to the
            // constants, which follows them.
            const std::size_t constants = problem.a.storage()->arguments().size();
            const void* const constant = problem.dst.address(0, 0, 0);
            arguments.list[constants].pointer = constant;
            // This layout takes a list of pointers, so it gets the address of the local variable
            // constant, which therefore has to outlive the call, together with an offset of 0.
            if (function.layout() == Layout::PerObject) {
                arguments.list[constants].pointer = &constant;
                arguments.list[constants + 1].integer = 0;
            }
            ASSERT_EQ(function.call(arguments), StatusOk);
            const std::vector<T> once{4, 6, 8}, again{4, 12, 16};
            EXPECT_EQ(problem.dst.values(), function.layout() == Layout::PerElement ? again : once) << function.name();
        }
}

TYPED_TEST(ElementWise, KeepsTheSignsOfZerosAndMultipliesByZero) {
    using T = TypeParam;
    for (const Subject& subject : subjects<T>()) {
        const Problem<T> problem(subject, {2, subject.isOnVectors() ? 1 : 3, 3});
        // -T(0) negates a floating-point zero and so keeps the sign. Rounded to nearest, -0 + 0 is
        // +0, so a path that skipped adding zeros would fail. -1 * 0 is -0 and infinity * 0 is
        // NaN, so a path that wrote plain zeros for a zero factor would fail too.
        problem.a.assign({0, -T(0), -1, std::numeric_limits<T>::infinity()});
        problem.b.assign({0});
        EXPECT_TRUE(problem.isSolved());
    }
}

CheckOrder checksOf(const Subject& subject) {
    const std::string& operation = subject.operation;
    const Layout layout = subject.function.layout();
    // The PerObject case has to come first, since the next condition takes _vav in whatever
    // layouts remain. _mam and _mma leave the usual order in the standard layout only.
    if (operation.ends_with("_vav") && layout == Layout::PerObject)
        return {Check::Pointers, Check::Sizes, Check::Strides, Check::Offsets, Check::Count};
    if (operation.ends_with("_vav"))
        return {Check::Pointers, Check::Sizes, Check::Strides, Check::Count, Check::Offsets};
    if ((operation.ends_with("_mam") || operation.ends_with("_mma")) && layout == Layout::Standard)
        return {Check::Pointers, Check::Count, Check::Strides, Check::Sizes};
    return usualChecks;
}

TYPED_TEST(ElementWise, ChecksItsArguments) {
    for (const Subject& subject : subjects<TypeParam>())
        expectChecks(subject.function, Problem<TypeParam>(subject, {1, 1, 3}).arguments(), checksOf(subject));
}

// The least count of objects of rows by columns for which an export forks.
int leastThreadedCount(const Subject& subject, bool contiguous, int rows, int columns) {
    const Group& group = subject.group;
    const Export& function = subject.function;
    const int threshold = group.threshold({function.layout(), function.name().ends_with("32f_L"), contiguous});
    // The estimate has to pass the threshold, not just reach it. For Mul_mac on 4 by 4 matrices in
    // the standard layout it is 32 * n against 35000, so 1093 objects (34976) stay serial and 1094
    // (35008) fork.
    return leastCount([&](int n) { return group.estimate(rows * columns, n) > threshold; });
}

// Puts elements between those of the destination, which makes a call not contiguous.
Placements contiguousIf(bool contiguous) {
    return {.dst = contiguous ? placements::dense : Placement{.elementGap = 1}};
}

template <class T>
void expectThreadsFromThreshold(const Subject& subject, bool contiguous) {
    const Export& function = subject.function;
    const Group& group = subject.group;
    const int rows = subject.isOnVectors() ? 1 : 4, columns = group.estimate == countAlone ? 2 : 4;
    const int count = leastThreadedCount(subject, contiguous, rows, columns);
    const Placements where = contiguousIf(contiguous);
    const auto problem = [&](int n) { return Problem<T>(subject, {n, rows, columns}, where); };

    // This export is expected to ask for no threads even at the count that its group predicts. Its
    // results are still tested at that count.
    const bool threaded = function.name() != "zelmSub_vva_64f_P";
    if (threaded && contiguous)
        expectThreading(
            function, [&](int n) { return problem(n).arguments(); }, count, group.queries);

    const Problem<T> large = problem(count);
    const ScriptedCore core(3);
    // expectThreading covers the contiguous calls. With gaps the edge is tested here, by a call
    // with one object fewer and then by one at the threshold.
    if (!contiguous) {
        Arguments fewer = large.arguments();
        --fewer[Role::Count].integer;
        EXPECT_EQ(function.call(fewer), StatusOk);
        // The last expectation reads the same counter, so the shorter call must have added nothing
        // to it.
        EXPECT_EQ(core.threadQueries(), 0) << function.name();
        // Clears what the shorter call wrote. Otherwise all but the last object would already be
        // right before the full call.
        large.dst.assign({0});
    }
    EXPECT_TRUE(large.isSolved());
    EXPECT_EQ(core.threadQueries(), threaded ? group.queries : 0) << function.name();
}

TYPED_TEST(ElementWise, UsesThreadsFromItsThreshold) {
    for (const Subject& subject : subjects<TypeParam>())
        if (subject.group.estimate != nullptr) {
            expectThreadsFromThreshold<TypeParam>(subject, true);
            if (subject.function.layout() != Layout::PerElement)
                expectThreadsFromThreshold<TypeParam>(subject, false);
        }
}

// Where both terms are NaNs, one SSE2 addition or subtraction gives the first one's, and so must every path, serial
// or threaded. The compiler would exchange the terms of a sum as it liked. A product of two NaNs may keep either
// payload, and a single NaN, in a sum or a product, is kept on every path.
TYPED_TEST(ElementWise, GivesTheNanOfTheFirstTermOrOfEitherFactor) {
    using T = TypeParam;
    using namespace placements;
    const T first = quietNan<T>(1), second = quietNan<T>(2);
    constexpr Placement spread{.elementGap = 1};
    const Placements mixes[] = {{dense, dense, dense},       {aligned, aligned, aligned}, {oddAddress, padded, dense},
                                {strided, aligned, strided}, {spread, spread, spread},    {spread, dense, spread}};
    for (const Subject& subject : subjects<T>()) {
        const bool product = subject.operation.starts_with("Mul");
        std::vector<std::pair<Extent, Placements>> cases;
        for (const Extent extent : extentsFor(subject))
            for (const Placements& where : mixes)
                cases.emplace_back(extent, where);
        const int rows = subject.isOnVectors() ? 1 : 3;
        // These cases have the least count that forks, so the rule is tested on threads as well as
        // on the small extents above.
        if (subject.group.estimate != nullptr)
            for (const int columns : {3, 7})
                for (const bool contiguous : {true, false})
                    if (contiguous || subject.function.layout() != Layout::PerElement)
                        cases.emplace_back(
                            Extent{leastThreadedCount(subject, contiguous, rows, columns), rows, columns},
                            contiguousIf(contiguous));
        const ScriptedCore core(3);
        for (const auto& [extent, where] : cases)
            for (const auto& [x, y] : {std::pair{first, second}, {first, T(3)}, {T(3), second}}) {
                const Problem<T> problem(subject, extent, where);
                problem.a.assign({x});
                problem.b.assign({y});
                ASSERT_EQ(subject.function.call(problem.arguments()), StatusOk);
                const bool both = std::isnan(x) && std::isnan(y);
                EXPECT_TRUE(holds(problem.dst,
                                  [&](int n, int row, int column) {
                                      if (!both)
                                          return std::isnan(x) ? x : y;
                                      // A product is allowed the second payload only if the result
                                      // really has it; otherwise it is held to the first, so a NaN
                                      // with neither payload fails. In a reversed subtraction b
                                      // supplies the first term, which makes the second payload
                                      // the right one.
                                      const bool kept = product && sameBits(problem.dst(n, row, column), second);
                                      return subject.reversed || kept ? second : first;
                                  }))
                    << subject.function.name() << ", " << extent.count << " of " << extent.rows << " by "
                    << extent.columns;
            }
    }
}

// The caller's rounding mode, flush to zero and denormals as zero reach every thread, so each element is still the one
// operation that the test computes in the same modes. Elements near the ends of the range make the modes matter.
TYPED_TEST(ElementWise, GiveOneOperationInTheCallersModes) {
    using T = TypeParam;
    const Modes modes[] = {{FE_TONEAREST, flushToZero | denormalsAreZero},
                           {FE_UPWARD, flushToZero},
                           {FE_TOWARDZERO, denormalsAreZero},
                           {FE_DOWNWARD, 0}};
    // large * 4 is twice the largest value, so products can overflow, and the rounding mode then
    // picks infinity or the largest finite number. small * small is a ninth of the least normal
    // number, where flush to zero acts. Denormals as zero acts on the subnormal terms themselves.
    const T large = std::numeric_limits<T>::max() / 2, subnormal = std::numeric_limits<T>::denorm_min() * 12345,
            small = std::sqrt(std::numeric_limits<T>::min()) / 3;
    const T scales[] = {large, subnormal, small, T(4)};
    for (const Modes& mode : modes)
        for (const Subject& subject : subjects<T>()) {
            const int rows = subject.isOnVectors() ? 1 : 3;
            std::vector<Extent> extents{{3, rows, 7}};
            if (subject.group.estimate != nullptr)
                extents.push_back({leastThreadedCount(subject, true, rows, 7), rows, 7});
            const ScriptedCore core(3);
            for (const Extent extent : extents)
                for (const Placement& placement : {placements::dense, placements::strided}) {
                    const Problem<T> problem(subject, extent, {placement, placement, placement});
                    Random random(3);
                    problem.a.fill([&](int n, int, int c) { return T(random.real()) * scales[(n + c) % 4]; });
                    // The two indexes differ by c + 1, so the pairing of scales changes along a
                    // row. In object 0 it runs large with subnormal, subnormal with 4, small with
                    // subnormal, then 4 with 4.
                    problem.b.fill([&](int n, int, int c) { return T(random.real()) * scales[(n + 2 * c + 1) % 4]; });
                    // The model and the call both run in the modes under test, while the sources
                    // are filled and the results compared outside, so that neither the data nor
                    // the comparison depends on the modes.
                    const auto [values, status] = inModes(mode, [&] {
                        const std::vector<T> expected = problem.expected();
                        return std::pair(expected, subject.function.call(problem.arguments()));
                    });
                    ASSERT_EQ(status, StatusOk) << subject.function.name();
                    auto next = values.begin();
                    ASSERT_TRUE(holds(problem.dst, [&](int, int, int) { return *next++; }))
                        << subject.function.name() << " in rounding mode " << mode.rounding << " with MXCSR flags "
                        << mode.subnormals << ", " << extent.count << " objects";
                }
        }
}

} // namespace
} // namespace test
