// What the core library's thread answer costs: beside the runtime's own answer, which was all that it gave before it
// learned where no team can run, and beside the smallest call of Add_vava_32f at length 6 that asks it.
#include <benchmark/benchmark.h>
#include <omp.h>

#include "harness.h"
#include "zelcore.h"

namespace bench {
namespace {

// 3 * 6 * 1112 elements pass the threshold 20000; one thread is offered, so the call asks and runs serially.
Contest addAskingOnceMore() {
    constexpr int length = 6, count = 1112, vector = length * sizeof(float);
    const Numbers<float> a(length * count), b(length * count), d(length * count);
    const auto add = [=] {
        return zelmAdd_vava_32f(a.data(), vector, sizeof(float), b.data(), vector, sizeof(float), d.data(), vector,
                                sizeof(float), length, count);
    };
    return {[=] {
                benchmark::DoNotOptimize(ownGetNumThreads());
                return add();
            },
            [=] { add(); }};
}

const Cases cases([] {
    compare({"the core library's thread answer", 0.75, "the runtime's answer"}, "alone", [] {
        return Contest{[] {
                           benchmark::DoNotOptimize(ownGetNumThreads());
                           return StatusOk;
                       },
                       [] { benchmark::DoNotOptimize(omp_get_max_threads()); }};
    });
    compare({"Add_vava_32f asking once more", 0.99, "asking once"}, "length 6, count 1112", addAskingOnceMore);
});

} // namespace
} // namespace bench
