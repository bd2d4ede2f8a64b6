/*
 * Runs the checks that many exports have in common: which status bad arguments produce, and how
 * calls behave around the count where threading starts. Both tests take snapshots of the operands'
 * memory and compare them after the calls. The threading test also makes two calls side by side,
 * handing one of them to a long-lived second thread through a mutex and a condition variable.
 */
#include "support/fixture.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace test {
namespace {

using Snapshot = std::vector<std::vector<std::byte>>;

Snapshot snapshotOf(const Arguments& arguments) {
    Snapshot snapshot;
    for (const auto& operand : arguments.operands)
        snapshot.push_back(operand->snapshot());
    return snapshot;
}

// The snapshot must come from the same operands in the same order, as they are matched by index.
void restore(const Arguments& arguments, const Snapshot& snapshot) {
    for (std::size_t i = 0; i < snapshot.size(); ++i)
        arguments.operands[i]->restore(snapshot[i]);
}

bool concerns(Check check, Role role) {
    const bool inner = role == Role::RowStride || role == Role::ElementStride;
    switch (check) {
    case Check::Pointers: return role == Role::Pointer;
    case Check::Count: return role == Role::Count;
    case Check::Sizes: return role == Role::Size;
    case Check::Strides: return inner || role == Role::ObjectStride;
    case Check::InnerStrides: return inner;
    case Check::ObjectStrides: return role == Role::ObjectStride;
    default: return role == Role::Offset;
    }
}

// An argument that a check concerns, with the values that must fail it.
struct Target {
    int position;
    ZelmStatus status;
    std::vector<int> badValues;

    // Works on a copy, so bad values can be stacked by spoiling a spoilt list again. Setting both
    // pointer and integer serves either kind of role; a pointer target has 0 as its only value.
    Arguments spoil(Arguments arguments, int value) const {
        arguments.list[position].pointer = nullptr;
        arguments.list[position].integer = value;
        return arguments;
    }
};

// For 8-byte elements the bad strides are 0, -8, 12, 9 and INT_MIN, and the bad offsets -8, 4 and
// 1: negative values and values that are no multiple of the element size. The first value is the
// one used when two arguments are bad at once.
Target targetAt(int position, const Argument& argument) {
    const int size = argument.elementBytes;
    switch (argument.role) {
    case Role::Pointer: return {position, StatusNullPointer, {0}};
    case Role::Count: return {position, StatusBadCount, {0, -1}};
    case Role::Size: return {position, StatusBadSize, {0, -1}};
    case Role::Offset: return {position, StatusBadOffset, {-size, size / 2, 1}};
    default: return {position, StatusBadStride, {0, -size, size + size / 2, size + 1, INT_MIN}};
    }
}

// A second caller thread. It lasts, since each new one would start a new team of OpenMP threads.
class OtherCaller {
public:
    static OtherCaller& instance() {
        // Never deleted, because the detached thread keeps using the mutex and condition variable
        // until the process ends.
        static auto* const caller = new OtherCaller;
        return *caller;
    }

    // Returns only after both functions have finished, so theirs may refer to the caller's local
    // variables. It handles one pair at a time, as there is a single task slot.
    void runBeside(const std::function<void()>& theirs, const std::function<void()>& ours) {
        std::unique_lock lock(mutex_);
        task_ = &theirs;
        changed_.notify_all();
        // Without this wait, ours could be over before the other thread had even woken up.
        changed_.wait(lock, [this] { return started_; });
        lock.unlock();
        ours();
        lock.lock();
        changed_.wait(lock, [this] { return task_ == nullptr; });
        // Reset for the next pair, which would otherwise skip the wait for its own start.
        started_ = false;
    }

private:
    OtherCaller() { std::thread(&OtherCaller::serve, this).detach(); }

    void serve() {
        for (std::unique_lock lock(mutex_);;) {
            changed_.wait(lock, [this] { return task_ != nullptr; });
            started_ = true;
            changed_.notify_all();
            // The lock is released while the task runs, so that runBeside can take it back and go
            // on with ours at the same time.
            lock.unlock();
            (*task_)();
            lock.lock();
            // Clearing the slot under the lock is what tells runBeside that the task is done.
            task_ = nullptr;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    const std::function<void()>* task_ = nullptr;
    bool started_ = false;
};

} // namespace

// Spoils each argument alone with all its bad values, then each pair with different statuses,
// where the one checked earlier must decide the result. With a null pointer and a count of 0, and
// pointers first in the order, the call must return StatusNullPointer. A count that the export
// does not take is left out, since spoiling it would have no effect.
void expectChecks(const Export& function, const Arguments& valid, const CheckOrder& order) {
    SCOPED_TRACE(function.name());
    std::vector<Target> targets; // in the order in which they are checked
    for (const Stage& stage : order)
        for (int i = stage.first; i <= stage.last && i < std::ssize(valid.list); ++i)
            if (concerns(stage.check, valid.list[i].role) && (stage.check != Check::Count || function.takesCount()))
                targets.push_back(targetAt(i, valid.list[i]));

    const Snapshot before = snapshotOf(valid);
    Arguments bare; // without the operands, whose gaps need no look after every call
    bare.list = valid.list;
    for (auto first = targets.begin(); first != targets.end(); ++first) {
        for (const int value : first->badValues)
            EXPECT_EQ(function.call(first->spoil(bare, value)), first->status)
                << "argument " << first->position << " is " << value;
        const Arguments spoilt = first->spoil(bare, first->badValues[0]);
        for (auto second = first + 1; second != targets.end(); ++second)
            if (second->status != first->status) {
                EXPECT_EQ(function.call(second->spoil(spoilt, second->badValues[0])), first->status)
                    << "arguments " << first->position << " and " << second->position << " are bad";
            }
    }
    // Compared before the valid call, which may write its results into the same operands.
    EXPECT_TRUE(snapshotOf(valid) == before) << "a refused call wrote";
    EXPECT_EQ(function.call(valid), StatusOk);
}

// Expects no thread query one object below the threshold and the given number at it. The threshold
// must be at least 2, as a count of 0 would be refused. The maker must fill its operands
// identically each time, because both concurrent results are compared with one result computed
// alone.
void expectThreading(const Export& function, const CallMaker& makeCall, int firstThreadedCount, int queries) {
    SCOPED_TRACE(function.name());
    constexpr int team = 3;
    const Arguments ours = makeCall(firstThreadedCount), theirs = makeCall(firstThreadedCount);
    const Snapshot before = snapshotOf(ours);
    const auto queriesAt = [&](int count) {
        const ScriptedCore core(team);
        // The copy has its own count but shares the operands, so the results land in ours.
        Arguments call = ours;
        call[Role::Count].integer = count;
        restore(ours, before);
        EXPECT_EQ(function.call(call), StatusOk);
        return core.threadQueries();
    };
    EXPECT_EQ(queriesAt(firstThreadedCount - 1), 0) << "just below the threshold";
    EXPECT_EQ(queriesAt(firstThreadedCount), queries) << "at " << firstThreadedCount << " objects";

    // Holds the result of the last run, the one at the full count, so the two runs above must keep
    // their order.
    const Snapshot alone = snapshotOf(ours);
    restore(ours, before);
    const ScriptedCore core(team);
    OtherCaller::instance().runBeside([&] { EXPECT_EQ(function.call(theirs), StatusOk); },
                                      [&] { EXPECT_EQ(function.call(ours), StatusOk); });
    EXPECT_TRUE(snapshotOf(ours) == alone && snapshotOf(theirs) == alone) << "concurrent callers disturb each other";
    function.markTriedConcurrently();
}

// Tries counts upwards from 1 and does not end unless the predicate becomes true. If threading
// needs 7 * count > 20, it rejects 7 and 14, accepts 21 and returns 3.
int leastCount(const std::function<bool(int)>& isThreaded) {
    int count = 1;
    while (!isThreaded(count))
        ++count;
    return count;
}

} // namespace test
