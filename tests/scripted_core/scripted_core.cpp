/*
 * Answers thread and cache queries from one global script that ScriptedCore sets through
 * coreScript().
 */
#include "scripted_core.h"

#include "zelcore.h"

namespace {
CoreScript script;
}

CoreScript* coreScript() { return &script; }

// The atomic post-increment lets one query after a reset see zero, even when threads race.
int ZELCORE_API ownGetNumThreads() { return script.threadQueries++ == 0 ? script.firstThreads : script.laterThreads; }

int ZELCORE_API zelGetMaxCacheSizeB(int* pSize) {
    ++script.cacheQueries;
    if (script.cacheBytes == 0)
        return -1; // and leaves *pSize as the caller set it
    *pSize = script.cacheBytes;
    return 0;
}
