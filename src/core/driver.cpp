#include "core/driver.h"

#include <omp.h>

#include <algorithm>
#include <atomic>
#include <limits>

#include "core/packs.h"
#include "zelcore.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace own {
namespace {

// One scratch area for each thread of a team, on cache lines of its own.
class TeamScratch {
public:
    TeamScratch(int threads, std::uint64_t bytesPerThread) {
        constexpr std::uint64_t largestBlock = std::numeric_limits<Index>::max();
        if (bytesPerThread == 0)
            return;
        if (bytesPerThread <= largestBlock / threads - cacheLine) {
            areaBytes_ = (static_cast<std::size_t>(bytesPerThread) + cacheLine - 1) / cacheLine * cacheLine;
            block_ = omp_aligned_alloc(cacheLine, areaBytes_ * threads, omp_default_mem_alloc);
        }
        failed_ = block_ == nullptr;
    }
    TeamScratch(const TeamScratch&) = delete;
    TeamScratch& operator=(const TeamScratch&) = delete;
    ~TeamScratch() { omp_free(block_, omp_default_mem_alloc); }

    bool failed() const { return failed_; }
    void* area(int thread) const { return static_cast<std::byte*>(block_) + thread * areaBytes_; }

private:
    static constexpr std::size_t cacheLine = 64;

    void* block_ = nullptr;
    std::size_t areaBytes_ = 0;
    bool failed_ = false;
};

Slice sliceOf(int thread, int teamSize, int count) {
    const Index chunk = count / teamSize, rest = count % teamSize;
    return {thread * chunk + std::min<Index>(thread, rest), chunk + (thread < rest ? 1 : 0)};
}

// The OpenMP runtime is linked into the DLL and its threads outlive a call, so from the first team on the DLL must
// not be unloaded under them.
void keepLibraryLoaded() {
#ifdef _WIN32
    static const char anchor = 0;
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, &anchor, &module);
#endif
}

Status runTeam(const Job& job, int threads, const TeamScratch& scratch) {
    keepLibraryLoaded();
    const auto callerModes = FloatingPointModes::current();
    // The first failure to arrive stays. Not a critical section: a caller that shares the runtime may hold its lock.
    std::atomic<Status> merged = StatusOk;
#pragma omp parallel num_threads(threads)
    {
        const int thread = omp_get_thread_num();
        const Slice slice = sliceOf(thread, omp_get_num_threads(), job.count);

        // The runtime's threads keep whatever modes they were started or last left with.
        const auto ownModes = FloatingPointModes::current();
        callerModes.apply();
        const Status status = slice.count > 0 ? job.kernel(job.call, slice, scratch.area(thread)) : StatusOk;
        ownModes.apply();

        if (status != StatusOk) {
            Status none = StatusOk;
            merged.compare_exchange_strong(none, status);
        }
    }
    return merged.load();
}

} // namespace

Status runJob(const Job& job) {
    int threads = ownGetNumThreads();
    if (threads > 1 && job.count >= threads) {
        if (job.queries == ThreadQueries::Twice)
            threads = std::max(ownGetNumThreads(), 1);
        const TeamScratch scratch(threads, job.scratchBytes);
        if (!scratch.failed())
            return runTeam(job, threads, scratch);
    }
    return job.kernel(job.call, {0, job.count}, job.callerScratch);
}

} // namespace own
