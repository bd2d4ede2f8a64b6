// A double of the core library that answers from a script and counts the questions.
#pragma once

#include <atomic>

struct CoreScript {
    int firstThreads = 1; // the answer to the first thread query
    int laterThreads = 1; // and to all others
    int cacheBytes = 0;
    std::atomic<int> threadQueries = 0;
    std::atomic<int> cacheQueries = 0;
};

extern "C" CoreScript* coreScript();

// Scripts the core library for the rest of a scope. Outside any such scope it asks for serial runs.
class ScriptedCore {
public:
    explicit ScriptedCore(int threads) : ScriptedCore(threads, threads) {}
    ScriptedCore(int firstThreads, int laterThreads) { reset(firstThreads, laterThreads); }
    ScriptedCore(const ScriptedCore&) = delete;
    ScriptedCore& operator=(const ScriptedCore&) = delete;
    ~ScriptedCore() { reset(1, 1); }

    void setCacheBytes(int bytes) const { script_.cacheBytes = bytes; }
    int threadQueries() const { return script_.threadQueries; }
    int cacheQueries() const { return script_.cacheQueries; }

private:
    void reset(int firstThreads, int laterThreads) {
        script_.firstThreads = firstThreads;
        script_.laterThreads = laterThreads;
        script_.cacheBytes = script_.threadQueries = script_.cacheQueries = 0;
    }

    CoreScript& script_ = *coreScript();
};
