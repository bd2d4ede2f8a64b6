// The closed forms of Det and Invert in the caller's rounding mode. Exact arithmetic leaves only the signs of zeros to
// the mode, so these cases catch any zero that the compiler worked out in its own mode instead of the caller's.
#include <cfenv>
#include <map>

#include "square_matrices.h"

namespace test::square {
namespace {

using placements::dense, placements::strided;

// One way of calling an operation: an export, a placement of its matrices and whether it forks.
struct Path {
    Export function;
    Placement placement;
    bool threaded;

    std::string name() const {
        return function.name() + (placement.elementGap > 0 ? ", strided" : ", dense") + (threaded ? ", threaded" : "");
    }
    bool isStrided() const { return placement.elementGap > 0 || function.layout() == Layout::PerElement; }
};

template <class T>
std::vector<Path> pathsOf(const std::string& operation) {
    std::vector<Path> paths;
    for (const Export& function : bothShapes<T>(operation))
        for (const Placement& placement : {dense, strided})
            for (const bool threaded : {false, true})
                if (!threaded || function.takesCount())
                    paths.push_back({function, placement, threaded});
    return paths;
}

// What a path gives for each matrix, with the matrices repeated to fill an array that goes to threads.
template <class T>
struct Results {
    ZelmStatus status;
    std::vector<std::vector<T>> objects;
};

// One call on `matrices`, or one for each of them where the export takes a single matrix.
template <class T>
Results<T> run(const std::string& operation, const Path& path, int mode, const std::vector<std::vector<T>>& matrices) {
    if (!path.function.takesCount() && matrices.size() > 1) {
        Results<T> all{StatusOk, {}};
        for (const auto& matrix : matrices) {
            const auto one = run<T>(operation, path, mode, {matrix});
            all.status = all.status == StatusOk ? one.status : all.status;
            all.objects.push_back(one.objects[0]);
        }
        return all;
    }
    const int order = orderOf(matrices[0]), size = static_cast<int>(matrices.size());
    const bool inverting = operation == "Invert";
    const int count = path.threaded ? 20001 : size;
    const ScriptedCore core(path.threaded ? 3 : 1);
    const auto a = matricesFor<T>(path.function, count, order, path.placement);
    a.fill([&](int n, int r, int c) { return matrices[n % size][r * order + c]; });
    const auto x = inverting ? matricesFor<T>(path.function, count, order, path.placement) : Operand<T>::dense(count);
    const auto scratch = scratchFor<T>(order);
    const Arguments arguments = inverting ? Arguments(a, scratch, x, Size{order}, Count{count})
                                          : Arguments(a, Size{order}, scratch, x, Count{count});
    Results<T> results{inRoundingMode(mode, [&] { return path.function.call(arguments); }), {}};
    EXPECT_EQ(core.threadQueries() > 0, path.threaded) << path.name();

    // Every copy of a matrix has the bits of the first.
    const int elements = inverting ? order * order : 1;
    const auto element = [&](int n, int k) { return inverting ? x(n, k / order, k % order) : x(0, 0, n); };
    results.objects.resize(size);
    for (int n = 0; n < count; ++n)
        for (int k = 0; k < elements; ++k)
            if (n < size)
                results.objects[n].push_back(element(n, k));
            else if (!test::sameBits(element(n, k), results.objects[n % size][k]))
                ADD_FAILURE() << path.name() << ": object " << n << " differs from object " << n % size;
    return results;
}

template <class T>
testing::AssertionResult sameBits(const std::vector<T>& found, const std::vector<T>& wanted) {
    for (std::size_t i = 0; i < found.size(); ++i)
        if (!test::sameBits(found[i], wanted[i]))
            return testing::AssertionFailure() << "element " << i << " is " << found[i] << ", not " << wanted[i];
    return testing::AssertionSuccess();
}

// Integer matrices with many zeros, each a different mix of zero cofactors. A permutation of large elements keeps them
// regular.
template <class T>
std::vector<std::vector<T>> sparseIntegerMatrices(int order) {
    Random random(order + 40);
    std::vector<std::vector<T>> matrices;
    while (matrices.size() < groupAndRest) {
        std::vector<T> m(order * order);
        for (int k = 0; k < order; ++k)
            m[k * order + (k + static_cast<int>(matrices.size())) % order] = T(random.integer(0, 1) ? order : -order);
        for (T& element : m)
            if (element == 0 && random.integer(0, 2) == 0)
                element = T(random.integer(-1, 1)) * (random.integer(0, 1) ? 1 : -0.0);
        matrices.push_back(m);
    }
    return matrices;
}

template <class T>
class RoundingModes : public testing::Test {};
TYPED_TEST_SUITE(RoundingModes, ElementTypes);

// A determinant whose every minor is zero is +0, except rounding downward, where x - x is -0: in every form.
TYPED_TEST(RoundingModes, DeterminantsOfZeroMinors) {
    using T = TypeParam;
    for (const int mode : roundingModes)
        for (int order = 3; order <= 6; ++order) {
            const std::vector<T> zeros(order * order), ones(order * order, 1);
            const T zero = mode == FE_DOWNWARD ? -0.0 : 0.0;
            for (const Path& path : pathsOf<T>("Det")) {
                const auto found = run<T>("Det", path, mode, {zeros, ones});
                EXPECT_EQ(found.status, StatusOk);
                for (const auto& result : found.objects)
                    EXPECT_TRUE(sameBits(result, {zero}))
                        << path.name() << ", order " << order << ", " << roundingModeName(mode);
            }
        }
}

// diag(-1, 1, 1), also with a(0, 1) = -0: each zero of the inverse is a sum of zeros, some of them taken from +0.
TYPED_TEST(RoundingModes, InversesOfOrder3WithSignedZeros) {
    using T = TypeParam;
    const T z = -0.0;
    const std::vector<T> plain{-1, 0, 0, 0, 1, 0, 0, 0, 1}, minusZero{-1, z, 0, 0, 1, 0, 0, 0, 1};
    for (const int mode : roundingModes) {
        const bool downward = mode == FE_DOWNWARD;
        const T p = downward ? z : 0, m = downward ? 0 : z;
        const std::vector<T> inverse{-1, p, m, z, 1, z, m, z, 1}, ofMinusZero{-1, p, 0, z, 1, z, m, z, 1};
        for (const Path& path : pathsOf<T>("Invert"))
            if (path.isStrided()) {
                const auto found = run<T>("Invert", path, mode, {plain, minusZero});
                EXPECT_EQ(found.status, StatusOk);
                EXPECT_TRUE(sameBits(found.objects[0], inverse)) << path.name() << ", " << roundingModeName(mode);
                EXPECT_TRUE(sameBits(found.objects[1], ofMinusZero)) << path.name() << ", " << roundingModeName(mode);
            }
    }
}

// Paths that share their arithmetic agree bit for bit in every mode: threaded and serial, each matrix wherever it
// lies in the array, and the strided kernels with the pointer-per-element ones of the same shape.
TYPED_TEST(RoundingModes, PathsAgree) {
    using T = TypeParam;
    for (const std::string operation : {"Det", "Invert"})
        for (int order = 3; order <= 6; ++order) {
            const auto matrices = sparseIntegerMatrices<T>(order);
            for (const int mode : roundingModes) {
                std::map<std::string, Results<T>> firstOfShape;
                for (const Path& path : pathsOf<T>(operation)) {
                    SCOPED_TRACE(path.name() + ", " + operation + " of order " + std::to_string(order) + ", " +
                                 roundingModeName(mode));
                    const auto found = run<T>(operation, path, mode, matrices);
                    ASSERT_EQ(found.status, StatusOk);
                    // Det's two straight-line forms add the last row in different orders at order 4.
                    if (!path.isStrided() || (operation == "Det" && order == 4))
                        continue;
                    const std::string shape = matrixForm(path.function);
                    const auto [first, isFirst] = firstOfShape.try_emplace(shape, found);
                    for (std::size_t n = 0; n < found.objects.size() && !isFirst; ++n) {
                        EXPECT_TRUE(sameBits(found.objects[n], first->second.objects[n])) << "matrix " << n;
                    }
                }
            }
        }
}

} // namespace
} // namespace test::square
