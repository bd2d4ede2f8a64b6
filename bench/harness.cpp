/*
 * Registers each case as two benchmarks, runs them and prints how many times as fast as its peer
 * the library is. Static Cases objects in the bench files call compare() before main starts, which
 * fills the case list and Google Benchmark's own registry. During the run the reporter gathers
 * times by benchmark name; at the end it walks the case list, joins the two halves of each case by
 * that name, and sums up the ratios of each comparison.
 */
#include "harness.h"

#include <benchmark/benchmark.h>
#include <omp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

namespace bench {
namespace {

struct Case {
    Comparison comparison;
    std::string name;
};

// A static inside a function is built on first use, so files whose Cases are initialised before
// this one can already add to it.
std::vector<Case>& cases() {
    static std::vector<Case> all;
    return all;
}

// Through logarithms, so that 0.5 and 2 average to 1. The list must not be empty, or this divides
// by zero.
double geometricMean(const std::vector<double>& ratios) {
    double sum = 0;
    for (const double ratio : ratios)
        sum += std::log(ratio);
    return std::exp(sum / static_cast<double>(ratios.size()));
}

// Keeps the best time of each function: noise only ever adds.
class RatioReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        // Repetitions also yield aggregate runs such as means, which are left out here.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) {
                double& best = best_.try_emplace(run.run_name.function_name, HUGE_VAL).first->second;
                best = std::min(best, run.GetAdjustedRealTime());
            }
    }

    void Finalize() override {
        std::map<std::string, std::pair<Comparison, std::vector<double>>> ratios;
        std::printf("%-62s %12s %12s %7s\n", "case", "zelm (ns)", "peer (ns)", "ratio");
        for (const Case& c : cases()) {
            // A filter on the command line may leave out either half; such a case gets no ratio.
            const auto ours = best_.find(c.name + "/zelm"), peer = best_.find(c.name + "/peer");
            if (ours == best_.end() || peer == best_.end())
                continue;
            // Above 1 the library is faster: 300 ns for the peer and 200 ns for ours give 1.50.
            const double ratio = peer->second / ours->second;
            std::printf("%-62s %12.0f %12.0f %7.2f\n", c.name.c_str(), ours->second, peer->second, ratio);
            ratios[c.comparison.name].first = c.comparison;
            ratios[c.comparison.name].second.push_back(ratio);
        }

        std::vector<double> besideEigen;
        std::printf("\n%-46s %-20s %7s %7s\n", "geometric mean", "peer", "ratio", "target");
        for (const auto& [name, entry] : ratios) {
            const Comparison& comparison = entry.first;
            const double mean = geometricMean(entry.second);
            std::printf("%-46s %-20s %7.2f %7.2f%s\n", name.c_str(), comparison.peer.c_str(), mean, comparison.target,
                        mean < comparison.target ? "  missed" : "");
            if (comparison.peer == "Eigen")
                besideEigen.push_back(mean);
        }
        if (!besideEigen.empty())
            std::printf("%-46s %-20s %7.2f\n", "all of these beside Eigen", "", geometricMean(besideEigen));
    }

private:
    std::map<std::string, double> best_;
};

} // namespace

void compare(const Comparison& comparison, const std::string& variant, const std::function<Contest()>& prepare) {
    const std::string name = comparison.name + "/" + variant;
    cases().push_back({comparison, name});
    for (const bool ours : {true, false})
        benchmark::RegisterBenchmark((name + (ours ? "/zelm" : "/peer")).c_str(), [=](benchmark::State& state) {
            // Set again at each run, because a case may have changed the thread count.
            omp_set_num_threads(1);
            const Contest contest = prepare();
            // One untimed call to check the status, made for the peer's benchmark too. The timed
            // loop ignores the status.
            if (const ZelmStatus status = contest.ours(); status != StatusOk) {
                std::fprintf(stderr, "%s fails with status %d\n", name.c_str(), status);
                std::exit(EXIT_FAILURE);
            }
            for (auto _ : state)
                ours ? void(contest.ours()) : contest.peer();
        })->UseRealTime();
}

template <class T>
Numbers<T>::Numbers(std::size_t count)
    : numbers_(static_cast<T*>(std::aligned_alloc(64, (count * sizeof(T) + 63) / 64 * 64)), std::free) {
    static std::minstd_rand engine;
    std::generate_n(data(), count, [] { return std::uniform_real_distribution<T>(-1, 1)(engine); });
}

// The constructor is defined in this file alone, so other element types would not link.
template class Numbers<float>;
template class Numbers<double>;

} // namespace bench

int main(int argc, char** argv) {
    // Many short runs in random order; flags on the command line come later and win.
    std::string defaults[] = {"--benchmark_min_time=0.005", "--benchmark_repetitions=15",
                              "--benchmark_enable_random_interleaving=true"};
    // The program name stays first, then the defaults, then the user's flags. Initialize() removes
    // the flags it knows and lowers count, so whatever is left over is an error.
    std::vector<char*> arguments{argv[0]};
    for (std::string& flag : defaults)
        arguments.push_back(flag.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);

    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return EXIT_FAILURE;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
