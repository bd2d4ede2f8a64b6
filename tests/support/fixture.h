// All that a family's tests need: operands, exports by name, the scripted core library, and the tests of what every
// operation has in common.
#pragma once

#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <cstdint>
#include <functional>
#include <type_traits>

#include <xmmintrin.h>

#include "scripted_core.h"
#include "support/exports.h"
#include "support/operands.h"

namespace test {

using ElementTypes = testing::Types<float, double>;

// The same numbers on every platform.
class Random {
public:
    explicit Random(std::uint32_t seed = 1) : state_(seed * 0x9E3779B97F4A7C15) {}

    // From lowest to highest, both included.
    int integer(int lowest, int highest) { return lowest + static_cast<int>((next() >> 32) % (highest - lowest + 1)); }

    // From -1 to 1, with all bits of a double in use.
    double real() { return static_cast<double>(static_cast<std::int64_t>(next())) * 0x1p-63; }

    template <class T>
    Operand<T> fill(const Operand<T>& operand) {
        return operand.fill([this](int, int, int) { return real(); });
    }

private:
    std::uint64_t next() { return state_ = state_ * 6364136223846793005 + 1442695040888963407; }

    std::uint64_t state_;
};

// The caller's floating-point modes: a rounding mode and the MXCSR bits of the subnormal modes.
struct Modes {
    int rounding;
    unsigned subnormals;
};
constexpr unsigned flushToZero = 0x8000, denormalsAreZero = 0x0040;

// What call() returns when it runs in `modes`. Afterwards rounding is back to nearest with no subnormal mode, so that
// the checks of the result round as usual.
template <class Call>
auto inModes(Modes modes, Call call) {
    const unsigned caller = _mm_getcsr();
    std::fesetround(modes.rounding);
    _mm_setcsr(_mm_getcsr() | modes.subnormals);
    auto result = call();
    _mm_setcsr(caller);
    std::fesetround(FE_TONEAREST);
    return result;
}

template <class Call>
auto inRoundingMode(int mode, Call call) {
    return inModes({mode, 0}, call);
}

constexpr int roundingModes[] = {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO};

inline const char* roundingModeName(int mode) {
    return mode == FE_TONEAREST  ? "to nearest"
           : mode == FE_DOWNWARD ? "downward"
           : mode == FE_UPWARD   ? "upward"
                                 : "toward zero";
}

// What call() returns when it runs inside a parallel region of the caller's own, on one of its threads.
template <class Call>
auto inOwnRegion(Call call, int threads = 2) {
    if constexpr (std::is_void_v<decltype(call())>) {
#pragma omp parallel num_threads(threads)
#pragma omp single
        call();
    } else {
        decltype(call()) result{};
#pragma omp parallel num_threads(threads)
#pragma omp single
        result = call();
        return result;
    }
}

// A quiet NaN whose payload tells where it came from.
template <class T>
T quietNan(int payload) {
    using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
    const Bits bits = (sizeof(T) == 4 ? 0x7FC00000 : 0x7FF8000000000000) + payload;
    T value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Equality that tells +0 from -0 and finds a NaN equal to itself.
template <class T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Whether every element has the bits of expected(n, row, column). Names the first that does not.
template <class T, class Expected>
testing::AssertionResult holds(const Operand<T>& operand, Expected expected) {
    auto result = testing::AssertionSuccess();
    operand.forEach([&](int n, int row, int column) {
        const T found = operand(n, row, column), wanted = expected(n, row, column);
        if (result && !sameBits(found, wanted))
            result = testing::AssertionFailure()
                     << "object " << n << " has " << found << " at (" << row << ", " << column << "), not " << wanted;
    });
    return result;
}

enum class Check { Pointers, Count, Sizes, Strides, InnerStrides, ObjectStrides, Offsets };

// One step in an order of checks: a check of the arguments at positions first to last, by default of all.
struct Stage {
    Stage(Check check, int first = 0, int last = INT_MAX) : check(check), first(first), last(last) {}

    Check check;
    int first, last;
};

using CheckOrder = std::vector<Stage>;
inline const CheckOrder usualChecks{Check::Pointers, Check::Count, Check::Sizes, Check::Strides, Check::Offsets};

// Spoils each argument of a valid call in every way, and each pair of them: the earlier check must decide the
// status, and nothing may be written.
void expectChecks(const Export& function, const Arguments& valid, const CheckOrder& order = usualChecks);

// Makes a valid call on `count` objects, with the same data every time.
using CallMaker = std::function<Arguments(int count)>;

// Tests that the export first asks for threads at `firstThreadedCount` objects, that it asks `queries` times when it
// forks, and that callers on several threads at once get the bits that a lone caller gets. Whether those are right
// is for the family to test.
void expectThreading(const Export& function, const CallMaker& makeCall, int firstThreadedCount, int queries);

// The least count for which isThreaded(count) holds.
int leastCount(const std::function<bool(int)>& isThreaded);

} // namespace test
