// A plugin that links the library and calls it once more as it is unloaded: at process exit from DllMain or from a
// global destructor, or at FreeLibrary. A process that exits has ended every other thread first, a team's among them.
#include "dll_checks.h"

namespace {

using lifetime::Moment;
using lifetime::Sum;

Moment armed = Moment::never;

void addAndSay(Sum expected, const char* moment) {
    lifetime::say(lifetime::flaggedSum() == expected ? "ok " : "wrong sums or thread ");
    lifetime::say(moment);
    lifetime::say("\n");
}

struct CallsAsItEnds {
    ~CallsAsItEnds() {
        if (armed == Moment::processExitInDestructor)
            addAndSay(Sum::alone, "at process exit in a global destructor");
    }
} callsAsItEnds;

} // namespace

// Makes the call on a team, then arms the call that the plugin makes as it ends.
extern "C" __declspec(dllexport) bool pluginAdds(Moment moment) {
    armed = moment;
    return lifetime::flaggedSum() == Sum::onTeam;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID processExits) {
    if (reason == DLL_PROCESS_DETACH && armed == Moment::processExitInDllMain && processExits != nullptr)
        addAndSay(Sum::alone, "at process exit in DllMain");
    if (reason == DLL_PROCESS_DETACH && armed == Moment::unload && processExits == nullptr)
        addAndSay(Sum::onTeam, "at FreeLibrary");
    return TRUE;
}
