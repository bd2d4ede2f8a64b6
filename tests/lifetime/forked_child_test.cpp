// Children made by fork. The OpenMP runtime's pool in such a child names its parent's threads, so the library's calls
// there must run on the child's one thread, whatever the parent ran before, also in a fork handler of the program's
// that was registered before the library loaded; and a child forked while another thread asks for the cache size must
// be able to ask too. Each case runs in a process of its own, which loads the library when the case is ready for it:
//
//   forked_child_test after_a_threaded_call | after_a_region | before_any_call | child_handler_before_the_load |
//                     child_handler_after_the_load | during_the_first_transpose
#include <dlfcn.h>
#include <omp.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string_view>
#include <thread>
#include <vector>

#include <zelm.h>

#include "flagged_sum.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// What a child made of its calls, passed on as its exit status.
enum Outcome { Right, OnATeam, WrongBits, Hung, Died };
const char* const outcomeNames[] = {"returned the serial bits", "ran on a team", "gave wrong bits", "did not return",
                                    "died"};

// Long enough for a loaded machine and the sanitizers; the calls take milliseconds.
constexpr auto patience = 20s;

// Waits for a child until the deadline, then kills it.
Outcome outcomeOf(pid_t child, Clock::time_point deadline) {
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return Hung;
        }
        std::this_thread::sleep_for(100us);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) < Died ? Outcome(WEXITSTATUS(status)) : Died;
}

bool sameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

decltype(&zelmAdd_vava_32f) add = nullptr;
decltype(&zelmTranspose_m_32f) transpose = nullptr;

template <class Function>
void find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr) {
        std::fprintf(stderr, "No export %s\n", name);
        std::exit(2);
    }
}

void loadTheLibrary() {
    void* const library = dlopen(ZELM_LIBRARY, RTLD_NOW);
    if (library == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        std::exit(2);
    }
    find(library, "zelmAdd_vava_32f", add);
    find(library, "zelmTranspose_m_32f", transpose);
}

// The flagged sum's outcome as a child's exit status.
Outcome sum() {
    switch (lifetime::flaggedSum(add)) {
    case lifetime::Sum::alone: return Right;
    case lifetime::Sum::onTeam: return OnATeam;
    default: return WrongBits;
    }
}

int teamOfARegion() {
    int team = 0;
#pragma omp parallel
    {
#pragma omp single
        team = omp_get_num_threads();
    }
    return team;
}

// A fork child handler of the program's own, registered before or after the library loads; glibc runs child handlers
// in the order in which they were registered.
Outcome inChildHandler = Right;
void sumInTheChild() { inChildHandler = sum(); }

enum class Handler { none, beforeTheLoad, afterTheLoad };

// What a parent does before it forks, and whether that ran on a team as it should.
struct Parent {
    std::string_view name;
    bool (*prepare)();
    Handler handler = Handler::none;
};

bool sumsOnATeam() { return sum() == OnATeam; }

const Parent parents[] = {
    {"after_a_threaded_call", sumsOnATeam},
    {"after_a_region", [] { return teamOfARegion() > 1; }},
    {"before_any_call", [] { return true; }},
    {"child_handler_before_the_load", sumsOnATeam, Handler::beforeTheLoad},
    {"child_handler_after_the_load", sumsOnATeam, Handler::afterTheLoad},
};

bool forkAfter(const Parent& parent) {
    if (parent.handler == Handler::beforeTheLoad)
        pthread_atfork(nullptr, nullptr, sumInTheChild);
    loadTheLibrary();
    if (parent.handler == Handler::afterTheLoad)
        pthread_atfork(nullptr, nullptr, sumInTheChild);
    if (!parent.prepare()) {
        std::printf("%s: the parent ran on its own thread before it forked\n", parent.name.data());
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        // All of its calls, not only the first.
        const Outcome first = inChildHandler == Right ? sum() : inChildHandler;
        _exit(first == Right ? sum() : first);
    }
    const Outcome inChild = outcomeOf(child, Clock::now() + patience);
    const Outcome inParent = sum();
    std::printf("%s: in the child the calls %s, in the parent the call after it %s\n", parent.name.data(),
                outcomeNames[inChild], outcomeNames[inParent]);
    return inChild == Right && inParent == OnATeam;
}

// The first transpose in a process of a matrix this large asks the core library for its cache size.
constexpr int side = 200;

struct Transposes {
    std::vector<float> source, expected, other, child;

    Transposes() : source(side * side), expected(side * side), other(side * side), child(side * side) {
        std::uint32_t bits = 1;
        for (float& element : source) {
            bits = bits * 1664525 + 1013904223;
            std::memcpy(&element, &bits, sizeof bits);
        }
        for (int row = 0; row < side; ++row)
            for (int column = 0; column < side; ++column)
                expected[column * side + row] = source[row * side + column];
    }

    bool into(std::vector<float>& destination) {
        constexpr int row = side * sizeof(float), element = sizeof(float);
        return transpose(source.data(), row, element, side, side, destination.data(), row, element) == StatusOk &&
               sameBits(destination, expected);
    }
};

// A thread stopped by a signal waits in the handler until it is let go.
std::atomic<int> stops = 0, releases = 0;
void stopHere(int) {
    const int stop = stops.fetch_add(1) + 1;
    while (releases.load() < stop) {
    }
}

// The children's outcomes, counted across processes.
using Tally = std::atomic<int>[Died + 1];

// In a fresh process, as the parent never transposes: another thread makes the first transpose, and is stopped again
// and again during it, each time for a child to be forked that makes its own transpose.
Outcome forkDuringTheFirstTranspose(Tally& children) {
    struct sigaction action = {};
    action.sa_handler = stopHere;
    sigaction(SIGUSR1, &action, nullptr);

    Transposes transposes;
    std::atomic<bool> ready = false, go = false, done = false;
    bool otherGotItsTranspose = false;
    std::thread other([&] {
        ready = true;
        while (!go) {
        }
        otherGotItsTranspose = transposes.into(transposes.other);
        done = true;
    });
    while (!ready) {
    }
    go = true;

    std::vector<pid_t> forked;
    for (int stop = 1; !done; ++stop) {
        pthread_kill(other.native_handle(), SIGUSR1);
        while (stops.load() < stop && !done) {
        }
        if (stops.load() < stop)
            break;
        const pid_t child = fork();
        if (child == 0)
            _exit(transposes.into(transposes.child) ? Right : WrongBits);
        forked.push_back(child);
        releases = stop;
        // The other thread goes on for a while before the next stop.
        for (const auto until = Clock::now() + 20us; Clock::now() < until;) {
        }
    }
    releases = INT_MAX; // for a signal that arrives after the call
    other.join();

    const auto deadline = Clock::now() + patience;
    for (const pid_t child : forked)
        ++children[outcomeOf(child, deadline)];
    return otherGotItsTranspose ? Right : WrongBits;
}

bool forkDuringFirstTransposes() {
    constexpr int trials = 5;
    auto& children =
        *static_cast<Tally*>(mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    const auto allRight = [&] {
        return std::all_of(children + 1, children + Died + 1, [](auto& n) { return n == 0; });
    };
    int trial = 0;
    Outcome other = Right;
    while (trial < trials && other == Right && allRight()) {
        ++trial;
        const pid_t process = fork();
        if (process == 0)
            _exit(forkDuringTheFirstTranspose(children));
        other = outcomeOf(process, Clock::now() + 2 * patience);
    }
    std::printf("during_the_first_transpose: trials %d, where the other thread's transpose %s; of %d children "
                "forked during it",
                trial, outcomeNames[other], std::accumulate(children, children + Died + 1, 0));
    for (int outcome = Right; outcome <= Died; ++outcome)
        if (children[outcome] > 0)
            std::printf(", %d %s", children[outcome].load(), outcomeNames[outcome]);
    std::printf("\n");
    return other == Right && allRight();
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view name = argc == 2 ? argv[1] : "";
    if (name == "during_the_first_transpose") {
        loadTheLibrary();
        return forkDuringFirstTransposes() ? 0 : 1;
    }
    for (const Parent& parent : parents)
        if (name == parent.name)
            return forkAfter(parent) ? 0 : 1;
    std::fprintf(stderr, "No case named \"%s\"\n", argv[argc - 1]);
    return 2;
}
