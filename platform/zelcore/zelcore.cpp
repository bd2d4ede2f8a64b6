// A stand-in for the core library, with just what zelm needs.
#include "zelcore.h"

#include <cpuid.h>
#include <omp.h>

#include <algorithm>
#include <climits>
#include <cstdint>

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

} // namespace

int ZELCORE_API ownGetNumThreads() { return omp_get_max_threads(); }

int ZELCORE_API zelGetMaxCacheSizeB(int* pSize) {
    static const int bytes = largestCache();
    *pSize = bytes;
    return bytes > 0 ? 0 : -1;
}
