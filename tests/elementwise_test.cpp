// Add and Sub on vectors and constants.
#include "support/fixture.h"

namespace test {
namespace {

const std::string operations[] = {"Add_vc", "Add_vv", "Add_vac", "Sub_vc", "Sub_cv", "Sub_vv", "Sub_vac"};

template <class T>
struct Problem {
    Problem(const std::string& operation, Layout layout, Extent extent, Placement placement, bool inPlace = false)
        : operation(operation), byValue(!operation.ends_with("vv")),
          a(isOnArrays(operation) ? "va" : "v", layout, extent, placement),
          b(byValue ? Operand<T>::dense(1) : Operand<T>("v", layout, extent, placement)),
          dst(inPlace ? a : Operand<T>(isOnArrays(operation) ? "va" : "v", layout, extent, placement)) {
        Random random;
        random.fill(a);
        random.fill(b);
    }

    Arguments arguments() const {
        Arguments list(a);
        byValue ? list.add(b(0, 0, 0)) : list.add(b);
        return list.add(dst, Size{dst.extent().columns}, Count{dst.extent().count});
    }

    T expected(int n, int k) const {
        const T x = a(n, 0, k), y = b(n, 0, byValue ? 0 : k);
        return operation.starts_with("Add") ? x + y : operation == "Sub_cv" ? y - x : x - y;
    }

    std::string operation;
    bool byValue;
    Operand<T> a, b, dst;
};

template <class T>
class ElementWise : public testing::Test {};
TYPED_TEST_SUITE(ElementWise, ElementTypes);

TYPED_TEST(ElementWise, GivesOneOperationPerElement) {
    for (const auto& operation : operations)
        for (const Export& function : exportsOf<TypeParam>(operation))
            for (const Placement& placement : placements::all)
                for (const int length : {1, 2, 3, 4, 5, 6, 7, 21})
                    for (const bool inPlace : {false, true}) {
                        const Problem<TypeParam> original(operation, function.layout(), {3, 1, length}, placement);
                        const Problem<TypeParam> p(operation, function.layout(), {3, 1, length}, placement, inPlace);
                        ASSERT_EQ(function.call(p.arguments()), StatusOk);
                        ASSERT_TRUE(holds(p.dst, [&](int n, int, int k) { return original.expected(n, k); }))
                            << function.name() << ", length " << length;
                    }
}

TYPED_TEST(ElementWise, ChecksItsArguments) {
    for (const auto& operation : operations)
        for (const Export& function : exportsOf<TypeParam>(operation))
            expectChecks(function, Problem<TypeParam>(operation, function.layout(), {1, 1, 3}, {}).arguments());
}

TYPED_TEST(ElementWise, UsesThreadsAboveItsThreshold) {
    for (const std::string operation : {"Add_vac", "Sub_vac"})
        for (const Export& function : exportsOf<TypeParam>(operation)) {
            const auto problem = [&](int count) {
                return Problem<TypeParam>(operation, function.layout(), {count, 1, 32}, placements::padded);
            };
            const int threshold = function.name().ends_with("32f_L") ? 40000 : 20000;
            const int count = leastCount([&](int n) { return 32 * (2 * n + 1) > threshold; });
            expectThreading(
                function, [&](int n) { return problem(n).arguments(); }, count, 2);

            const ScriptedCore core(4);
            const auto p = problem(count);
            ASSERT_EQ(function.call(p.arguments()), StatusOk);
            EXPECT_TRUE(holds(p.dst, [&](int n, int, int k) { return p.expected(n, k); })) << function.name();
        }
}

} // namespace
} // namespace test
