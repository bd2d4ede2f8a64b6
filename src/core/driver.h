// The threaded driver: shares the objects of an array among a team of OpenMP threads.
#pragma once

#include <concepts>
#include <cstdint>

#include "core/base.h"

namespace own {

// A work estimate. It wraps modulo 2^32 and is compared as a signed number, so an enormous call may stay serial.
class Work {
public:
    template <std::convertible_to<int> Number>
    Work(Number number) : value_(static_cast<std::uint32_t>(static_cast<int>(number))) {}

    friend Work operator+(Work a, Work b) { return a.value_ + b.value_; }
    friend Work operator*(Work a, Work b) { return a.value_ * b.value_; }

    bool isAbove(int threshold) const { return static_cast<std::int32_t>(value_) > threshold; }
    bool isAtLeast(int threshold) const { return static_cast<std::int32_t>(value_) >= threshold; }

private:
    std::uint32_t value_;
};

// How often a driver that forks asks the core library for the number of threads. The first answer decides whether
// to fork; the last is the size of the team to request.
enum class ThreadQueries { Once, Twice };

// A call as the driver sees it, free of layouts and element types.
struct Job {
    Status (*kernel)(const void* call, Slice slice, void* scratch);
    const void* call;
    int count;
    ThreadQueries queries;
    void* callerScratch = nullptr;  // for a serial run
    std::uint64_t scratchBytes = 0; // that each thread of a team needs in its place
};

// Runs the kernel once over the whole array or once per thread over its slice, and returns the first failure
// reported. Slices lie in thread order and differ in length by at most one, the longer ones first.
Status runJob(const Job& job);

// A call whose kernel works in a scratch buffer.
template <class Call>
concept UsesScratch = requires(const Call& call) {
    call.buffer.pointer;
};

template <class Call>
ZELM_INLINE Status runSlice(const Call& call, Slice slice, void* scratch) {
    if constexpr (UsesScratch<Call>)
        return statusOf([&] { return call.run(slice, static_cast<decltype(call.buffer.pointer)>(scratch)); });
    else
        return statusOf([&] { return call.run(slice); });
}

template <class Call>
ZELM_INLINE void* callerScratchOf(const Call& call) {
    if constexpr (UsesScratch<Call>)
        return call.buffer.pointer;
    else
        return nullptr;
}

// What the slices of a call share. That is the call itself, unless it has work to do once, before any slice starts,
// such as reading an operand that a slice may overwrite: its prepare() then returns the object to run().
template <class Call>
ZELM_INLINE decltype(auto) prepared(const Call& call) {
    if constexpr (requires { call.prepare(); })
        return call.prepare();
    else
        return call;
}

template <class Call>
Status drive(const Call& call) {
    const auto& task = prepared(call);
    const auto kernel = [](const void* erased, Slice slice, void* scratch) {
        return runSlice(*static_cast<decltype(&task)>(erased), slice, scratch);
    };
    Job job{kernel, &task, call.count, Call::threadQueries, callerScratchOf(call)};
    if constexpr (UsesScratch<Call>)
        job.scratchBytes = call.scratchBytes();
    return runJob(job);
}

} // namespace own
