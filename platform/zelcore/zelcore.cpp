// A stand-in for the core library, with just what zelm needs.
#include "zelcore.h"

#include <cpuid.h>
#include <omp.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>

#ifdef _WIN32
#include <windows.h>
#include <winternl.h>

#include "../dll_entry.h"
#else
#include <pthread.h>
#endif

namespace {

struct CpuidAnswer {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0; // all zero if the processor lacks the leaf
};

CpuidAnswer cpuid(unsigned leaf, unsigned subleaf = 0) {
    CpuidAnswer answer;
    __get_cpuid_count(leaf, subleaf, &answer.eax, &answer.ebx, &answer.ecx, &answer.edx);
    return answer;
}

// The largest of the caches that a leaf enumerates as ways, partitions, line size and sets.
std::uint64_t largestEnumeratedCache(unsigned leaf) {
    constexpr unsigned mostCaches = 16;
    std::uint64_t largest = 0;
    for (unsigned index = 0; index < mostCaches; ++index) {
        const CpuidAnswer cache = cpuid(leaf, index);
        if ((cache.eax & 0x1F) == 0)
            break;
        const std::uint64_t ways = (cache.ebx >> 22) + 1, partitions = (cache.ebx >> 12 & 0x3FF) + 1;
        const std::uint64_t lineBytes = (cache.ebx & 0xFFF) + 1, sets = cache.ecx + 1ULL;
        largest = std::max(largest, ways * partitions * lineBytes * sets);
    }
    return largest;
}

int largestCache() {
    std::uint64_t bytes = std::max(largestEnumeratedCache(4), largestEnumeratedCache(0x8000001D));
    if (bytes == 0) {
        // Older processors only state the second level in KiB and the third in units of 512 KiB.
        const CpuidAnswer levels = cpuid(0x80000006);
        bytes = std::max<std::uint64_t>(levels.ecx >> 16, (levels.edx >> 18) * 512ULL) * 1024;
    }
    return static_cast<int>(std::min<std::uint64_t>(bytes, INT_MAX));
}

// Where the OpenMP runtime can no longer run a team, a caller must be told to use its own thread alone.
#ifdef _WIN32

// Set on a thread once this library has seen it end: the runtime has ended that thread's team in its own detach, and
// no new one can start under the loader's lock. A slot, not a thread_local, so that an ending thread allocates
// nothing.
DWORD endingSlot = TLS_OUT_OF_INDEXES;

// GCC 12 takes the fs-relative load in NtCurrentTeb for an access to an empty array.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
TEB* threadBlock() { return NtCurrentTeb(); }
#pragma GCC diagnostic pop

bool threadIsEnding() {
    // The first slots lie in the thread's own block, where reading one costs a load and keeps the caller's error code.
    if (endingSlot < TLS_MINIMUM_AVAILABLE)
        return threadBlock()->TlsSlots[endingSlot] != nullptr;
    if (endingSlot == TLS_OUT_OF_INDEXES)
        return false;
    const DWORD callersError = GetLastError(); // which TlsGetValue clears
    const bool ending = TlsGetValue(endingSlot) != nullptr;
    SetLastError(callersError);
    return ending;
}

bool teamsCanRun() { return !processExits() && !threadIsEnding(); }

#else

// A child made by fork has only the thread that forked, but the runtime's pool still names its parent's threads. The
// count of forks under way rises in a prepare handler, which runs before the fork whatever the order in which the
// program registered its own handlers, and falls in the parent's handler. In a child it never falls, so the child's
// fork handlers, the program's among them, and all that the child runs after them, see it above zero.
std::atomic<int> forksUnderWay = 0;

bool teamsCanRun() { return forksUnderWay.load(std::memory_order_relaxed) == 0; }

[[gnu::constructor]] void watchForks() {
    // Unregistered as the library unloads.
    pthread_atfork([] { forksUnderWay.fetch_add(1, std::memory_order_relaxed); },
                   [] { forksUnderWay.fetch_sub(1, std::memory_order_relaxed); }, nullptr);
}

#endif

// Threads that race to it compute the same value. A lock here could be left held in a child made by fork.
std::atomic<int> knownCacheBytes = -1;

} // namespace

#ifdef _WIN32
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    switch (reason) {
    case DLL_PROCESS_ATTACH: {
        // Pinned, as each load would take another of the process's thread-local slots.
        HMODULE self = nullptr;
        GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                           reinterpret_cast<LPCWSTR>(&knownCacheBytes), &self);
        endingSlot = TlsAlloc();
        break;
    }
    case DLL_THREAD_DETACH:
        if (endingSlot != TLS_OUT_OF_INDEXES)
            TlsSetValue(endingSlot, &endingSlot);
        break;
    default: break;
    }
    return TRUE;
}
#endif

int ZELCORE_API ownGetNumThreads() { return teamsCanRun() ? omp_get_max_threads() : 1; }

int ZELCORE_API zelGetMaxCacheSizeB(int* pSize) {
    int bytes = knownCacheBytes.load(std::memory_order_relaxed);
    if (bytes < 0) {
        bytes = largestCache();
        knownCacheBytes.store(bytes, std::memory_order_relaxed);
    }
    *pSize = bytes;
    return bytes > 0 ? 0 : -1;
}
