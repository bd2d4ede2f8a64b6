// Calls into the DLL where a process, a thread or a library ends, each case in a process of its own:
//
//   dll_lifetimes CASE [THREADS]
//   dll_lifetimes end-after-a-thread return | exit | ExitProcess [PROCESSES]
//
// Each case prints "ok ..." when it holds and "wrong ..." when it does not; a call that never returns leaves it silent.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include <windows.h>

#include <tlhelp32.h>

#include "dll_checks.h"
#include "zelm/symmetric_eigen.h"

namespace {

enum class Where { alone, onTeam };

template <class Function>
Function exported(HMODULE module, const char* name) {
    const auto address = GetProcAddress(module, name);
    if (address == nullptr) {
        std::printf("wrong: no export %s\n", name);
        std::exit(1);
    }
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
}

HMODULE load(const char* name) {
    const HMODULE module = LoadLibraryA(name);
    if (module == nullptr) {
        std::printf("wrong: cannot load %s\n", name);
        std::exit(1);
    }
    return module;
}

// The plugin, which links the library

using lifetime::Moment;
using PluginAdds = bool (*)(Moment);

PluginAdds pluginAdds = nullptr;

void addFirst(HMODULE plugin, Moment moment) {
    pluginAdds = exported<PluginAdds>(plugin, "pluginAdds");
    std::printf("%s first call on a team\n", pluginAdds(moment) ? "ok" : "wrong");
    std::fflush(stdout);
}

int exitsAfterACall(Moment moment) {
    addFirst(load("dll_exit_plugin.dll"), moment);
    return 0;
}

int unloadsAfterACall() {
    const HMODULE plugin = load("dll_exit_plugin.dll");
    addFirst(plugin, Moment::unload);
    FreeLibrary(plugin);
    return 0;
}

int callsInAtexit() {
    addFirst(load("dll_exit_plugin.dll"), Moment::never);
    std::atexit([] { std::printf("%s in atexit\n", pluginAdds(Moment::never) ? "ok" : "wrong"); });
    return 0;
}

// What the process holds

// The lowest free thread-local slot: it rises as slots leak.
DWORD lowestFreeSlot() {
    const DWORD slot = TlsAlloc();
    TlsFree(slot);
    return slot;
}

struct Usage {
    int threads;
    DWORD slot;
    SIZE_T committedBytes; // private memory committed, the heaps' and the stacks' among it
};

int liveThreads() {
    int threads = 0;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry))
        threads += entry.th32OwnerProcessID == GetCurrentProcessId();
    CloseHandle(snapshot);
    return threads;
}

Usage usage() {
    Usage now{liveThreads(), lowestFreeSlot(), 0};
    MEMORY_BASIC_INFORMATION region{};
    for (const char* address = nullptr; VirtualQuery(address, &region, sizeof region) != 0;
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize)
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            now.committedBytes += region.RegionSize;
    return now;
}

// A thread's team ends after it. Waiting for them keeps these cases apart from exits while threads end, which the
// exit cases try.
void awaitThreads(int threads) {
    for (int wait = 0; wait < 3000 && liveThreads() > threads; ++wait)
        Sleep(10);
}

// A thread's call as it ends, after the library's own thread detach or before it

decltype(&zelmEigenValuesSym_ma_64f) eigenValues = nullptr;

// 24000 symmetric matrices of order 3: a work estimate of 288000, where threads start above 20000.
constexpr int order = 3, count = 24000, orderSquared = order * order;
constexpr int objectStride = orderSquared * sizeof(double), rowStride = order * sizeof(double);
std::vector<double> matrices, serialValues;

// On threads the buffer is left alone; the caller's thread alone uses it.
struct EigenCall {
    ZelmStatus status = StatusOk;
    bool sameValues = false;
    Where where = Where::onTeam;
};

EigenCall callEigenValues() {
    std::vector<double> values(count * order), buffer(orderSquared, -1.0);
    EigenCall call;
    call.status = eigenValues(matrices.data(), objectStride, rowStride, sizeof(double), buffer.data(), values.data(),
                              order, count);
    call.sameValues = std::memcmp(values.data(), serialValues.data(), values.size() * sizeof(double)) == 0;
    call.where = buffer == std::vector<double>(orderSquared, -1.0) ? Where::onTeam : Where::alone;
    return call;
}

void makeMatrices() {
    matrices.resize(count * orderSquared);
    unsigned state = 12345;
    for (int n = 0; n < count; ++n)
        for (int r = 0; r < order; ++r)
            for (int c = 0; c <= r; ++c) {
                state = state * 1664525 + 1013904223;
                const double element = static_cast<int>(state >> 8) * 0x1p-23 - 1.0;
                matrices[n * orderSquared + r * order + c] = matrices[n * orderSquared + c * order + r] = element;
            }
    // The same call in pieces of 1000 matrices, whose work estimate of 12000 keeps each on the caller's thread.
    serialValues.resize(count * order);
    std::vector<double> buffer(orderSquared);
    constexpr int piece = 1000;
    for (int n = 0; n < count; n += piece)
        eigenValues(&matrices[n * orderSquared], objectStride, rowStride, sizeof(double), buffer.data(),
                    &serialValues[n * order], order, piece);
}

EigenCall callOnTheWayOut;

DWORD WINAPI callsAndEnds(void*) {
    const EigenCall call = callEigenValues();
    std::printf("%s first call of the thread on a team\n",
                call.status == StatusOk && call.sameValues && call.where == Where::onTeam ? "ok" : "wrong");
    std::fflush(stdout);
    return 0;
}

int callsAsAThreadEnds(bool hookBeforeLibrary) {
    // DLLs end a thread in the reverse of the order in which they loaded.
    HMODULE hook = hookBeforeLibrary ? load("dll_thread_end_hook.dll") : nullptr;
    eigenValues = exported<decltype(eigenValues)>(load("zelmq5-7.0.dll"), "zelmEigenValuesSym_ma_64f");
    if (!hookBeforeLibrary)
        hook = load("dll_thread_end_hook.dll");
    const auto callAsThreadEnds = exported<void (*)(DWORD, void (*)())>(hook, "callAsThreadEnds");
    makeMatrices();

    const int threads = liveThreads();
    DWORD id = 0;
    const HANDLE thread = CreateThread(nullptr, 0, callsAndEnds, nullptr, CREATE_SUSPENDED, &id);
    callAsThreadEnds(id, [] { callOnTheWayOut = callEigenValues(); });
    ResumeThread(thread);
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    awaitThreads(threads);

    // Before the library's thread detach the thread's team is still there.
    const Where expected = hookBeforeLibrary ? Where::alone : Where::onTeam;
    const EigenCall& call = callOnTheWayOut;
    std::printf("%s as the thread ended: status %d, %s values, %s\n",
                call.status == StatusOk && call.sameValues && call.where == expected ? "ok" : "wrong", call.status,
                call.sameValues ? "the serial" : "other", call.where == Where::alone ? "alone" : "on a team");
    return 0;
}

// Load and unload cycles, and threads that come and go

int loadsAndUnloads() {
    constexpr int cycles = 1300;
    bool flat = true;
    for (const char* name : {"zelmq5-7.0.dll", "dll_exit_plugin.dll"}) {
        // The first load keeps the core library, and the slots that it takes, for good.
        const DWORD first = lowestFreeSlot();
        FreeLibrary(load(name));
        const DWORD before = lowestFreeSlot();
        for (int cycle = 0; cycle < cycles; ++cycle)
            FreeLibrary(load(name));
        const DWORD after = lowestFreeSlot();
        const bool unloaded = GetModuleHandleA(name) == nullptr;
        std::printf("%d cycles of %s: lowest free slot %lu before the first, %lu before, %lu after, %s\n", cycles, name,
                    first, before, after, unloaded ? "unloaded" : "still loaded");
        flat = flat && after == before && unloaded;
    }
    std::printf("%s: slots flat\n", flat ? "ok" : "wrong");
    return 0;
}

decltype(&zelmAdd_vava_32f) add = nullptr;
LONG badCalls = 0;
// One for each of the threads that call at once.
lifetime::FlaggedArrays callersArrays[4];

DWORD WINAPI addsAndEnds(void* arrays) {
    if (lifetime::flaggedSum(add, *static_cast<lifetime::FlaggedArrays*>(arrays)) != lifetime::Sum::onTeam)
        InterlockedIncrement(&badCalls);
    return 0;
}

void runThreads(int threads) {
    for (int n = 0; n < threads; ++n) {
        const HANDLE thread = CreateThread(nullptr, 0, addsAndEnds, callersArrays, 0, nullptr);
        WaitForSingleObject(thread, INFINITE);
        CloseHandle(thread);
    }
}

int threadsComeAndGo(int threads) {
    add = exported<decltype(add)>(load("zelmq5-7.0.dll"), "zelmAdd_vava_32f");
    const int alone = liveThreads();
    runThreads(100); // so that the heaps have grown
    awaitThreads(alone);
    const Usage before = usage();
    const DWORD start = GetTickCount();
    runThreads(threads);
    const DWORD elapsed = GetTickCount() - start;
    awaitThreads(alone);
    const Usage after = usage();
    std::printf("%d threads in %lu ms: %d threads, %lu KiB committed, lowest free slot %lu before; "
                "%d, %lu KiB, %lu after; %ld bad calls\n",
                threads, elapsed, before.threads, static_cast<unsigned long>(before.committedBytes >> 10), before.slot,
                after.threads, static_cast<unsigned long>(after.committedBytes >> 10), after.slot, badCalls);
    // The heaps grow by up to a few hundred KiB over thousands of threads; an ended thread that kept 2 KiB shows.
    const bool flat = after.threads == before.threads && after.slot == before.slot &&
                      after.committedBytes < before.committedBytes + threads * SIZE_T{2048};
    std::printf("%s: threads, slots and memory flat\n", flat && badCalls == 0 ? "ok" : "wrong");
    return 0;
}

// Exits just after a thread ends

constexpr int askedStatus = 7, badCallStatus = 3;

// The threads that make the calls: one of the system's, one of the C++ library's, or four of those at once.
enum Callers { systemThread, standardThread, fourStandardThreads, kindsOfCallers };

// One process: threads make a threaded call each and end, and at once main returns, or calls exit or ExitProcess. Team
// threads are still ending, and the exit ends them wherever they are.
int endsJustAfterAThread(const char* ending, Callers callers) {
    add = exported<decltype(add)>(load("zelmq5-7.0.dll"), "zelmAdd_vava_32f");
    if (callers == systemThread) {
        runThreads(1);
    } else {
        std::vector<std::thread> threads(callers == standardThread ? 1 : 4);
        for (std::size_t n = 0; n < threads.size(); ++n)
            threads[n] = std::thread(addsAndEnds, &callersArrays[n]);
        for (std::thread& thread : threads)
            thread.join();
    }
    const int status = badCalls == 0 ? askedStatus : badCallStatus;
    if (std::strcmp(ending, "exit") == 0)
        std::exit(status);
    if (std::strcmp(ending, "ExitProcess") == 0)
        ExitProcess(status);
    return status;
}

// Processes that each end so at once, with each kind of callers in turn: every one must end, with the status that it
// asked for.
int endJustAfterThreads(const char* ending, int processes) {
    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::vector<HANDLE> launched;
    for (int n = 0; n < processes; ++n) {
        char commandLine[2 * MAX_PATH];
        std::snprintf(commandLine, sizeof commandLine, "\"%s\" one-end-after-a-thread %s %d", program, ending,
                      n % kindsOfCallers);
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
            std::printf("wrong: cannot start %s\n", commandLine);
            return 1;
        }
        CloseHandle(process.hThread);
        launched.push_back(process.hProcess);
    }
    // Each process takes a fraction of a second here, and seconds in an emulated PC.
    const ULONGLONG deadline = GetTickCount64() + 90000;
    int asked = 0, hung = 0;
    std::printf("%d processes that end by %s just after a thread:", processes, ending);
    for (const HANDLE process : launched) {
        const ULONGLONG now = GetTickCount64();
        if (WaitForSingleObject(process, now < deadline ? static_cast<DWORD>(deadline - now) : 0) == WAIT_TIMEOUT) {
            TerminateProcess(process, 124);
            WaitForSingleObject(process, INFINITE);
            ++hung;
        } else {
            DWORD status = 0;
            GetExitCodeProcess(process, &status);
            if (status == askedStatus)
                ++asked;
            else
                std::printf(" status %#lx,", status);
        }
        CloseHandle(process);
    }
    std::printf(" %d with status %d, %d never ended\n", asked, askedStatus, hung);
    std::printf("%s: every process ended as it asked\n", asked == processes ? "ok" : "wrong");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const char* const name = argc > 1 ? argv[1] : "";
    if (std::strcmp(name, "exit-in-dllmain") == 0)
        return exitsAfterACall(Moment::processExitInDllMain);
    if (std::strcmp(name, "exit-in-destructor") == 0)
        return exitsAfterACall(Moment::processExitInDestructor);
    if (std::strcmp(name, "free-library") == 0)
        return unloadsAfterACall();
    if (std::strcmp(name, "atexit") == 0)
        return callsInAtexit();
    if (std::strcmp(name, "thread-end-hook-first") == 0)
        return callsAsAThreadEnds(true);
    if (std::strcmp(name, "thread-end-hook-last") == 0)
        return callsAsAThreadEnds(false);
    if (std::strcmp(name, "load-cycles") == 0)
        return loadsAndUnloads();
    if (std::strcmp(name, "thread-churn") == 0)
        return threadsComeAndGo(argc > 2 ? std::atoi(argv[2]) : 500);
    if (std::strcmp(name, "end-after-a-thread") == 0 && argc > 2)
        return endJustAfterThreads(argv[2], argc > 3 ? std::atoi(argv[3]) : 20);
    if (std::strcmp(name, "one-end-after-a-thread") == 0 && argc > 3)
        return endsJustAfterAThread(argv[2], Callers(std::atoi(argv[3]) % kindsOfCallers));
    if (std::strcmp(name, "unload-then-end-after-a-thread") == 0) {
        FreeLibrary(load("zelmq5-7.0.dll"));
        return endsJustAfterAThread("return", systemThread);
    }
    std::printf("usage: dll_lifetimes CASE [THREADS], or end-after-a-thread ENDING [PROCESSES]\n");
    return 2;
}
