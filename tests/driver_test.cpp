// The threaded driver on its own, with kernels that record what they are given.
#include "core/driver.h"

#include <omp.h>

#include <algorithm>
#include <cfenv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>

#include "core/packs.h"
#include "square_matrices.h"
#include "support/fixture.h"

namespace {

using own::Slice;
using own::ThreadQueries;
using Slices = std::vector<std::pair<own::Index, own::Index>>;

// Runs a job through the driver and notes every slice and scratch pointer its kernel receives.
// Records pile up over runs, so tests use a new Recorder wherever they compare the lists.
struct Recorder {
    std::function<ZelmStatus(Slice, void*)> kernel = [](Slice, void*) { return StatusOk; };
    Slices slices;
    std::set<void*> scratches;
    std::mutex mutex;
    char callerScratch = 0;

    ZelmStatus run(int count, ThreadQueries queries, std::uint64_t scratchBytes = 0) {
        const auto record = [](const void* call, Slice slice, void* scratch) {
            // The driver passes the call as a pointer to const, but the object behind it is not
            // const, so writing to it through the cast is legal.
            auto& self = *static_cast<Recorder*>(const_cast<void*>(call));
            // The lock is held until the kernel returns, so test kernels run one at a time and
            // need no locking of their own.
            const std::lock_guard lock(self.mutex);
            self.slices.emplace_back(slice.first, slice.count);
            self.scratches.insert(scratch);
            return self.kernel(slice, scratch);
        };
        const ZelmStatus status = own::runJob({record, this, count, queries, &callerScratch, scratchBytes});
        // Threads record in any order; sorting lets the lists be compared with expected ones in
        // array order.
        std::sort(slices.begin(), slices.end());
        return status;
    }
};

TEST(Driver, SlicesByTheAnswersOfTheCoreLibrary) {
    // Slices differ in size by at most one, the longer ones first: 10 objects over 4 threads give
    // 3, 3, 2, 2. An answer below 1 means a serial run, not an error.
    const struct {
        int count;
        ThreadQueries asks;
        // The second answer, where asked for, sets the number of threads, capped by the count: 2
        // objects with answers 2 and 4 give two slices. A first answer of 1 or less, or one above
        // the count, ends in a serial run without a second query.
        int firstAnswer, secondAnswer, queries;
        Slices slices;
    } cases[] = {
        {10, ThreadQueries::Twice, 4, 4, 2, {{0, 3}, {3, 3}, {6, 2}, {8, 2}}},
        {10, ThreadQueries::Twice, 4, 2, 2, {{0, 5}, {5, 5}}},
        {10, ThreadQueries::Once, 3, 2, 1, {{0, 4}, {4, 3}, {7, 3}}},
        {2, ThreadQueries::Twice, 2, 4, 2, {{0, 1}, {1, 1}}},
        {3, ThreadQueries::Twice, 4, 4, 1, {{0, 3}}},
        {10, ThreadQueries::Twice, 1, 4, 1, {{0, 10}}},
        {10, ThreadQueries::Twice, -1, 4, 1, {{0, 10}}},
        {10, ThreadQueries::Twice, 4, 0, 2, {{0, 10}}},
        {10, ThreadQueries::Twice, 4, -3, 2, {{0, 10}}},
    };
    for (const auto& c : cases) {
        const ScriptedCore core(c.firstAnswer, c.secondAnswer);
        Recorder recorder;
        EXPECT_EQ(recorder.run(c.count, c.asks), StatusOk);
        // The cases have no names, so the distance from the start of the table gives the index.
        EXPECT_EQ(recorder.slices, c.slices) << "case " << &c - cases;
        EXPECT_EQ(core.threadQueries(), c.queries) << "case " << &c - cases;
    }
}

TEST(Driver, CoversTheArrayWhenTheRuntimeGrantsFewerThreads) {
    const ScriptedCore core(4);
    Recorder recorder;
    test::inOwnRegion([&] { return recorder.run(10, ThreadQueries::Once); }); // a nested region gets one thread
    // Slicing must go by the threads granted, not those asked for; cutting for four would leave
    // the single thread with only the first three objects.
    EXPECT_EQ(recorder.slices, (Slices{{0, 10}}));
}

TEST(Driver, ReturnsTheFailureOfAnySlice) {
    for (const int threads : {1, 4}) {
        const ScriptedCore core(threads);
        Recorder recorder;
        recorder.kernel = [](Slice slice, void*) {
            // Only the slice that holds object 5 fails. With four threads that is {4, 2}, the
            // third, so the status comes neither from the caller's slice nor from the last.
            return slice.first <= 5 && 5 < slice.end() ? StatusSingular : StatusOk;
        };
        EXPECT_EQ(recorder.run(8, ThreadQueries::Once), StatusSingular);
        // A failure does not stop the others: every slice still runs.
        EXPECT_EQ(std::ssize(recorder.slices), threads);
    }
}

TEST(Driver, GivesEachThreadScratchOfItsOwn) {
    constexpr int bytes = 100;
    const ScriptedCore core(4);
    Recorder recorder;
    // Filling the whole area would spoil a neighbour or the caller's single byte if the driver
    // handed out the wrong memory.
    recorder.kernel = [](Slice, void* scratch) { return std::memset(scratch, 1, bytes), StatusOk; };
    recorder.run(8, ThreadQueries::Once, bytes);
    ASSERT_EQ(recorder.scratches.size(), 4U);
    EXPECT_EQ(recorder.callerScratch, 0);
    // The set is ordered by address, so comparing neighbours is enough to show that no two areas
    // overlap.
    for (auto area = recorder.scratches.begin(); std::next(area) != recorder.scratches.end(); ++area)
        EXPECT_GE(static_cast<char*>(*std::next(area)) - static_cast<char*>(*area), bytes);
}

TEST(Driver, RunsSeriallyInTheCallersScratchWhenTheTeamsCannotBeHad) {
    // With a 64-bit ptrdiff_t this is 2^63. Four times (2^62 + 64) wraps to 256 bytes, while four
    // times (2^61 - 128) is 2^63 - 512, which does not wrap but cannot be allocated.
    constexpr std::uint64_t addressSpace = std::uint64_t(PTRDIFF_MAX) + 1;
    // Four of the first wrap to a small size; four of the second are more than there is memory.
    for (const std::uint64_t bytes : {addressSpace / 2 + 64, addressSpace / 4 - 128}) {
        const ScriptedCore core(4);
        Recorder recorder;
        // Falling back is no failure: the status stays OK and the one slice covers the whole
        // array.
        EXPECT_EQ(recorder.run(8, ThreadQueries::Once, bytes), StatusOk);
        EXPECT_EQ(recorder.slices, (Slices{{0, 8}}));
        EXPECT_EQ(recorder.scratches, (std::set<void*>{&recorder.callerScratch}));
    }
}

TEST(Driver, WorkersGetTheirOwnModesBack) {
    const ScriptedCore core(4);
    Recorder().run(8, ThreadQueries::Once); // starts the workers in the default mode
    std::fesetround(FE_UPWARD);
    // The pool's threads may be reused from the run before, so any mode they take over from the
    // caller has to be undone afterwards.
    Recorder().run(8, ThreadQueries::Once);
    std::fesetround(FE_TONEAREST);
    int disturbed = 0;
#pragma omp parallel num_threads(4) reduction(+ : disturbed)
    // Each thread has its own control register, so every one reads its own mode.
    disturbed += _MM_GET_ROUNDING_MODE() != _MM_ROUND_NEAREST;
    EXPECT_EQ(disturbed, 0);
}

TEST(Driver, ThreadsComputeInTheCallersRoundingMode) {
    constexpr int count = 4000;
    const ScriptedCore core(4);
    const auto src = test::Operand<float>("va", test::Layout::Standard, {count, 1, 3}).assign({1});
    const test::Operand<float> dst("va", test::Layout::Standard, {count, 1, 3});
    // 2^-30 is far below half a unit in the last place of 1, so rounding to nearest gives 1 and
    // rounding up gives the next float, 1 + 2^-23. A share computed in the wrong mode would show
    // in dst.
    for (const auto& [mode, sum] : {std::pair(FE_TONEAREST, 1.0F), std::pair(FE_UPWARD, 0x1.000002p0F)}) {
        EXPECT_EQ(
            test::inRoundingMode(mode, [&] { return test::Export("zelmAdd_vac_32f")(src, 0x1p-30F, dst, 3, count); }),
            StatusOk);
        EXPECT_EQ(dst.values(), std::vector<float>(3 * count, sum));
    }
    // Two calls with two queries each show that both took the threaded path; otherwise the test
    // would prove nothing about workers.
    EXPECT_EQ(core.threadQueries(), 4);
}

// The caller sees the flags of its own share, the first, and of no other. Where no team can be had (under
// OMP_THREAD_LIMIT=1, which a second run of these tests sets, or inside a region of the caller's of two threads that
// the library's runtime sees) the caller's thread computes the whole array, raises its flags and still leaves pBuffer
// alone. The DLL has an OpenMP runtime of its own, which sees no region of its caller's.
TEST(Driver, ATeamThatCannotForkIsTheCallersThreadAlone) {
#ifdef _WIN32
    constexpr bool sharesTheCallersRuntime = false;
#else
    constexpr bool sharesTheCallersRuntime = true;
#endif
    constexpr int count = 20000, order = 7, matrices = 5000;
    const struct {
        const char* where;
        int offered, regionThreads; // 0: no region of the caller's
        bool nesting;
    } cases[] = {
        {"on the caller's thread", 1, 0, false},
        {"on a team", 4, 0, false},
        {"inside the caller's region of one thread", 4, 1, false},
        {"inside the caller's region", 4, 2, false},
        {"inside the caller's region, nesting", 4, 2, true},
    };
    const auto m = test::Random().fill(test::Operand<double>("ma", test::Layout::Standard, {matrices, order, order}));
    for (const auto& c : cases)
        for (const int invalid : {0, count - 1}) {
            // A region of one thread is not active in OpenMP's sense, so it does not use up the
            // single level allowed. A region of two does, unless nesting is on or the library has
            // a runtime of its own.
            const bool forks = c.offered > 1 && omp_get_thread_limit() > 1 &&
                               (c.regionThreads < 2 || c.nesting || !sharesTheCallersRuntime);
            const ScriptedCore core(c.offered);
            const auto a = test::Operand<float>("va", test::Layout::Standard, {count, 1, 1}).assign({1});
            const auto b = test::Operand<float>("va", test::Layout::Standard, {count, 1, 1}).assign({1});
            // Infinity plus minus infinity raises the invalid flag, and only in this vector.
            // Vector 0 lies in the caller's share and the last one in another thread's, if there
            // is a team.
            a.set(invalid, 0, 0, INFINITY);
            b.set(invalid, 0, 0, -INFINITY);
            const test::Operand<float> dst("va", test::Layout::Standard, {count, 1, 1});
            const auto buffer = test::square::scratchFor<double>(order);
            const auto determinants = test::Operand<double>::dense(matrices);
            ZelmStatus added = StatusOk, found = StatusOk;
            bool raised = false;
            int queries = 0;
            const auto call = [&] {
                // Flags are sticky and belong to a thread, so they are cleared just before the
                // call and read just after it on the same thread.
                std::feclearexcept(FE_ALL_EXCEPT);
                added = test::Export("zelmAdd_vava_32f")(a, b, dst, 1, count);
                raised = std::fetestexcept(FE_INVALID) != 0;
                std::feclearexcept(FE_ALL_EXCEPT);
                // Read before the determinant call, which would add queries of its own.
                queries = core.threadQueries();
                found = test::Export("zelmDet_ma_64f")(m, order, buffer, determinants, matrices);
            };
            const int levels = omp_get_max_active_levels();
            // With one active level, a region opened inside an active one gets a single thread;
            // two levels let it fork.
            omp_set_max_active_levels(c.nesting ? 2 : 1);
            if (c.regionThreads > 0)
                test::inOwnRegion(call, c.regionThreads);
            else
                call();
            omp_set_max_active_levels(levels);

            EXPECT_EQ(added, StatusOk);
            EXPECT_EQ(found, StatusOk);
            // Without a team the caller computes both vectors and sees the flag either way; with
            // one it sees the flag only for vector 0.
            EXPECT_EQ(raised, !forks || invalid == 0) << c.where << ", inf - inf in vector " << invalid;
            EXPECT_EQ(queries, c.offered == 1 ? 1 : 2) << c.where;
            // The caller's buffer is used only when one thread is offered. A team that shrinks to
            // one thread still works in scratch of its own.
            EXPECT_EQ(test::square::writtenRows(buffer, 0), c.offered == 1 ? 1 : 0) << c.where;
        }
}

// Ends the whole run, instead of hanging it, when what it watches is not done in time.
class Deadline {
public:
    // The watcher keeps the pointer what and not a copy of the text, so the string has to outlive
    // this object.
    Deadline(const char* what, std::chrono::seconds limit)
        : watcher_([this, what, limit] {
              std::unique_lock lock(mutex_);
              // The predicate covers spurious wake-ups and a finish that comes before the wait
              // begins.
              if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                  std::fprintf(stderr, "%s did not return within %d s\n", what, static_cast<int>(limit.count()));
                  std::fflush(stderr);
                  // Exits without running destructors or exit handlers, which might themselves
                  // wait for the call that hangs.
                  std::_Exit(EXIT_FAILURE);
              }
          }) {}
    // The watcher holds this, so the object must stay where it is.
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
    ~Deadline() {
        {
            const std::lock_guard lock(mutex_);
            // Set under the mutex, so the change cannot fall between the watcher's test and its
            // wait and be missed.
            finished_ = true;
        }
        done_.notify_one();
        // The thread has to end before the members it uses are destroyed, and destroying a
        // joinable thread would terminate the program.
        watcher_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    // Declared last, because members are built in this order and the thread uses the other three
    // as soon as it starts.
    std::thread watcher_;
};

// The operations whose shares can fail, each on an array of order-3 matrices (or of 3-vectors) whose last object
// fails, called where the caller holds a lock or is inside a construct of its own: on the main thread, where the call
// gets a team (a team of one under OMP_THREAD_LIMIT=1), and on a thread of a region of the caller's that does not nest,
// where a runtime that the library shares with its caller gives a team of one. The status still comes back.
TEST(Driver, MergesStatusesInsideTheCallersLocksAndConstructs) {
    // Strides are in bytes: 4 for an element, 12 for a row of three floats and 36 for a matrix.
    constexpr int count = 4000, order = 3, size = order * order, stride = size * 4;
    std::vector<float> src(count * size), dst(count * size), dst2(count * size), re(count * order), im(count * order),
        buffer(order * (3 * order + 5)), transform(16);
    std::vector<int> rows(count * order);
    // Every matrix but the last is diagonal with 1, 5 and 9, since k is 0, 4 and 8 there. It is
    // invertible and positive definite, so a failure can come only from the last object, which
    // lies in the last share.
    const auto lastIs = [&](std::initializer_list<float> last) {
        for (int n = 0; n < count; ++n)
            for (int k = 0; k < size; ++k)
                src[n * size + k] = n + 1 < count ? (k % (order + 1) == 0 ? k + 1.0F : 0.0F) : std::data(last)[k];
    };
    // The NaNs stand just above the diagonal, at row 0, column 1 and row 1, column 2.
    const std::initializer_list<float> zero{0, 0, 0, 0, 0, 0, 0, 0, 0}, nans{1, NAN, 0, 0, 2, NAN, 0, 0, 3};
    float* const s = src.data();
    float* const d = dst.data();
    const struct {
        const char* name;
        std::initializer_list<float> last;
        ZelmStatus status;
        std::function<ZelmStatus()> call;
    } cases[] = {
        {"Invert", zero, StatusSingular,
         [&] { return zelmInvert_ma_32f(s, stride, 12, 4, buffer.data(), d, stride, 12, 4, order, count); }},
        {"LUDecomp", zero, StatusSingular,
         [&] { return zelmLUDecomp_ma_32f(s, stride, 12, 4, rows.data(), d, stride, 12, 4, order, count); }},
        {"CholeskyDecomp", zero, StatusNotPositiveDefinite,
         [&] { return zelmCholeskyDecomp_ma_32f(s, stride, 12, 4, d, stride, 12, 4, order, count); }},
        {"QRDecomp", zero, StatusNearZeroDivisor,
         [&] { return zelmQRDecomp_ma_32f(s, stride, 12, 4, buffer.data(), d, stride, 12, 4, order, order, count); }},
        {"EigenValuesSym", zero, StatusSingular,
         [&] { return zelmEigenValuesSym_ma_32f(s, stride, 12, 4, buffer.data(), re.data(), order, count); }},
        {"EigenValuesVectorsSym", zero, StatusSingular,
         [&] {
             return zelmEigenValuesVectorsSym_ma_32f(s, stride, 12, 4, buffer.data(), d, stride, 12, 4, re.data(),
                                                     order, count);
         }},
        {"EigenValues", nans, StatusNoConvergence,
         [&] { return zelmEigenValues_ma_32f(s, stride, 12, 4, re.data(), im.data(), order, count, buffer.data()); }},
        {"EigenValuesVectors", nans, StatusNoConvergence,
         [&] {
             return zelmEigenValuesVectors_ma_32f(s, stride, 12, 4, d, stride, 12, 4, dst2.data(), stride, 12, 4,
                                                  re.data(), im.data(), order, count, buffer.data());
         }},
        // A transform of zeros gives w = 0 everywhere.
        {"AffineTransform3DH", zero, StatusNearZeroDivisor,
         [&] { return zelmAffineTransform3DH_mva_32f(transform.data(), 16, 4, s, 12, 4, d, 12, 4, 331); }},
    };
    // A plain OpenMP lock, not a nestable one: the thread that holds it would deadlock on setting
    // it again.
    omp_lock_t lock;
    omp_init_lock(&lock);
    const struct {
        const char* where;
        // Calls the given function once inside the construct named by where.
        std::function<void(const std::function<void()>&)> enter;
    } places[] = {
        {"in a critical section on the main thread",
         [](const auto& call) {
#pragma omp critical
             // All unnamed critical sections of a program share one lock that is not reentrant. A
             // library that merged statuses in one, on the same runtime, would wait for its own
             // caller here.
             call();
         }},
        {"in a named critical section on the main thread",
         [](const auto& call) {
#pragma omp critical(caller)
             call();
         }},
        {"holding an OpenMP lock on the main thread",
         [&](const auto& call) {
             omp_set_lock(&lock);
             call();
             omp_unset_lock(&lock);
         }},
        {"in a critical section of the caller's region",
         [](const auto& call) {
             test::inOwnRegion([&] {
#pragma omp critical
                 call();
             });
         }},
        {"in an ordered region",
         [](const auto& call) {
#pragma omp parallel for ordered num_threads(2) schedule(static, 1)
             // With chunks of one and two threads, iteration 1 falls to the second thread, so the
             // call does not come from the main one.
             for (int i = 0; i < 2; ++i) {
#pragma omp ordered
                 if (i == 1)
                     call();
             }
         }},
        {"in a task of the caller's region",
         [](const auto& call) {
             test::inOwnRegion([&] {
#pragma omp task
                 // The task is complete at the latest at the barrier that ends the region, so the
                 // status is set before enter returns.
                 call();
             });
         }},
    };
    for (const auto& c : cases)
        for (const auto& place : places) {
            SCOPED_TRACE(std::string(c.name) + " " + place.where);
            lastIs(c.last);
            const ScriptedCore core(4);
            // Starts as OK, which no case expects, so a call that was never made also fails the
            // check.
            ZelmStatus status = StatusOk;
            {
                const Deadline deadline(c.name, std::chrono::seconds(60));
                const int levels = omp_get_max_active_levels();
                // Keeps the library from forking inside the caller's active regions where both
                // share a runtime; on the main thread one level still allows a team.
                omp_set_max_active_levels(1);
                place.enter([&] { status = c.call(); });
                omp_set_max_active_levels(levels);
            }
            EXPECT_EQ(status, c.status);
            // At least one query shows that the call went as far as asking for threads, and so did
            // not pass by way of a purely serial path.
            EXPECT_GT(core.threadQueries(), 0);
        }
    omp_destroy_lock(&lock);
}

TEST(Driver, WorkEstimatesWrap) {
    // Work is kept in 32 signed bits: 65536 * 32768 is 2^31, which wraps to a negative number and
    // so is not above 0.
    EXPECT_FALSE((own::Work(65536) * 32768).isAbove(0));
    // 65536 * 65537 is 2^32 + 65536, which wraps to exactly 65536: at least that limit, but not
    // above it.
    EXPECT_TRUE((own::Work(65536) * 65537).isAtLeast(65536));
    EXPECT_FALSE((own::Work(65536) * 65537).isAbove(65536));
}

} // namespace
