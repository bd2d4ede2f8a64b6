// What the DLL's lifetime tests share: output that needs no C runtime, and a threaded sum checked against a + b.
#pragma once

#include <windows.h>

#include <xmmintrin.h>

#include "zelm/vector_sums.h"

namespace lifetime {

// As the process exits the C runtime may be gone, so this writes to the standard output itself.
inline void say(const char* text) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, lstrlenA(text), &written, nullptr);
}

enum class Where { alone, onTeam };

// When the plugin calls the library once more as it is unloaded.
enum class Moment { never, processExitInDllMain, processExitInDestructor, unload };

// The exception flags that call() raises on the caller's thread.
template <class Call>
unsigned flagsRaisedBy(Call call) {
    _mm_setcsr(_mm_getcsr() & ~0x3Fu);
    call();
    return _mm_getcsr() & 0x3Fu;
}

// zelmAdd_vava_32f on 40000 vectors of length 1, a work estimate of 120000 where threads start above 20000. The last
// sum is inf + -inf: it raises FE_INVALID only where the caller's thread computes the last vector, which on a team it
// never does. Says whether each sum has the bits of one rounded add and the call ran where `expected` says.
inline bool addsOnce(decltype(&zelmAdd_vava_32f) add, Where expected) {
    constexpr int count = 40000;
    static float first[count], second[count], sums[count], expectedSums[count];
    for (int n = 0; n < count; ++n) {
        first[n] = static_cast<float>(n % 977) * 0.37f + 1.0f / static_cast<float>(n + 3);
        second[n] = static_cast<float>(n % 131) * -1.9f + 1e-3f;
    }
    first[count - 1] = __builtin_inff();
    second[count - 1] = -__builtin_inff();
    for (int n = 0; n < count; ++n)
        expectedSums[n] = first[n] + second[n];

    ZelmStatus status = StatusOk;
    const unsigned flags = flagsRaisedBy([&] {
        status = add(first, sizeof(float), sizeof(float), second, sizeof(float), sizeof(float), sums, sizeof(float),
                     sizeof(float), 1, count);
    });
    const bool alone = (flags & _MM_EXCEPT_INVALID) != 0;
    for (int n = 0; n < count; ++n)
        if (__builtin_memcmp(&sums[n], &expectedSums[n], sizeof(float)) != 0)
            return false;
    return status == StatusOk && alone == (expected == Where::alone);
}

} // namespace lifetime
