// A row binds an export to the operation behind it:
//
//     ZELM_SERIAL(zelmAdd_vv_32f, VectorSum<Plus, Standard<float>, Vector, Vector>);
//
// The operation is an aggregate of the export's arguments (see arguments.h), among them its `count`, with
//     Status check() const                     the argument checks
//     run(Slice) const                         the kernel; returns a Status, or nothing if it cannot fail
// An operation with a scratch buffer calls that member `buffer`, and its kernel is run(Slice, scratch).
//
// ZELM_THREADED also needs
//     bool wantsThreads() const                whether the work estimate passes the threshold
//     static constexpr ThreadQueries threadQueries
//     std::uint64_t scratchBytes() const       per thread, if there is a buffer
// and may offer prepare(), for work that must be done once before the array is sliced (see driver.h).
//
// ZELM_DIRECT binds an export to a plain function with the export's own parameters.
#pragma once

#include "core/arguments.h"
#include "core/driver.h"
#include "core/export_table.h"

namespace own {

// The two scales of thresholds that many operations share. On the first, the dearer an element, the lower.
template <class L>
constexpr int thresholdByLayout(bool contiguous) {
    return L::isPerElement ? 9216 : L::isStandard && contiguous ? 36864 : 18432;
}

// On the second only the 32f_L exports differ, those of some operations only in the contiguous case.
template <class L>
constexpr int flatThreshold(bool floatListsWait = true) {
    return std::is_same_v<L, PerObject<float>> && floatListsWait ? 40000 : 20000;
}

// Brace elision cuts the flat list into the operation's members. Arguments of the wrong type, or too many, do not
// compile by themselves; too few would, if it were not for the assertion.
template <class Call, class... Arguments>
ZELM_INLINE Call cutArguments(Arguments... arguments) {
    static_assert(
        !requires {
            Call{arguments..., 0};
        },
        "the prototype has fewer parameters than the operation");
    return Call{arguments...};
}

template <class Call, Status (*Driver)(const Call&) = nullptr>
struct CheckedRow {
    template <class... Arguments>
    ZELM_INLINE static Status call(Arguments... arguments) {
        const auto call = cutArguments<Call>(arguments...);
        if (const Status status = call.check(); status != StatusOk)
            return status;
        if constexpr (!std::is_same_v<CheckedRow, CheckedRow<Call>>)
            if (call.wantsThreads())
                return Driver(call);
        return runSlice(call, {0, call.count}, callerScratchOf(call));
    }
};

template <auto Function>
struct DirectRow {
    template <class... Arguments>
    ZELM_INLINE static Status call(Arguments... arguments) {
        static_assert(std::is_convertible_v<decltype(Function), decltype(Function(arguments...)) (*)(Arguments...)>,
                      "the prototype and the function have different parameters");
        return statusOf([&] { return Function(arguments...); });
    }
};

template <auto Export>
struct RowOf;

template <auto Export, class... Arguments>
Status ZELM_API CheckingFunction<Export, Status(ZELM_API*)(Arguments...)>::call(Arguments... arguments) {
    return RowOf<Export>::call(arguments...);
}

} // namespace own

#define ZELM_ROW(name, ...)                                                                                            \
    template <>                                                                                                        \
    struct RowOf<name> : __VA_ARGS__ {};                                                                               \
    template struct CheckingFunction<name>

#define ZELM_DIRECT(name, ...) ZELM_ROW(name, DirectRow<__VA_ARGS__>)

#define ZELM_SERIAL(name, ...) ZELM_ROW(name, CheckedRow<__VA_ARGS__>)

#define ZELM_THREADED(name, ...)                                                                                       \
    [[gnu::noinline]] static Status _q5_ownOMP_##name(const __VA_ARGS__& call) { return drive(call); }                 \
    ZELM_ROW(name, CheckedRow<__VA_ARGS__, _q5_ownOMP_##name>)
