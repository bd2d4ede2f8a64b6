// A threaded call that shows where it ran, for the tests of calls where a process or a thread ends or forks.
#pragma once

#include <xmmintrin.h>

#include "zelm/vector_sums.h"

namespace lifetime {

// What a flagged sum gave: wrong sums, or the right ones computed on the caller's thread alone or on a team.
enum class Sum { wrong, alone, onTeam };

constexpr int flaggedCount = 40000;

// What a flagged sum works on; calls from several threads at once need one each.
struct FlaggedArrays {
    float first[flaggedCount], second[flaggedCount], sums[flaggedCount], expectedSums[flaggedCount];
};

// zelmAdd_vava_32f on 40000 vectors of length 1, a work estimate of 120000 where threads start above 20000. The last
// sum is inf + -inf: it raises the invalid flag only where the caller's thread computes the last vector, which on a
// team it never does. It needs no C runtime, which may be gone as a process exits.
inline Sum flaggedSum(decltype(&zelmAdd_vava_32f) add, FlaggedArrays& arrays) {
    constexpr int count = flaggedCount;
    auto& [first, second, sums, expectedSums] = arrays;
    for (int n = 0; n < count; ++n) {
        first[n] = static_cast<float>(n % 977) * 0.37f + 1.0f / static_cast<float>(n + 3);
        second[n] = static_cast<float>(n % 131) * -1.9f + 1e-3f;
        sums[n] = 0;
    }
    first[count - 1] = __builtin_inff();
    second[count - 1] = -__builtin_inff();
    for (int n = 0; n < count; ++n)
        expectedSums[n] = first[n] + second[n];

    _mm_setcsr(_mm_getcsr() & ~0x3Fu);
    const ZelmStatus status = add(first, sizeof(float), sizeof(float), second, sizeof(float), sizeof(float), sums,
                                  sizeof(float), sizeof(float), 1, count);
    const bool alone = (_mm_getcsr() & _MM_EXCEPT_INVALID) != 0;
    if (status != StatusOk || __builtin_memcmp(sums, expectedSums, sizeof sums) != 0)
        return Sum::wrong;
    return alone ? Sum::alone : Sum::onTeam;
}

inline Sum flaggedSum(decltype(&zelmAdd_vava_32f) add = zelmAdd_vava_32f) {
    static FlaggedArrays arrays;
    return flaggedSum(add, arrays);
}

} // namespace lifetime
