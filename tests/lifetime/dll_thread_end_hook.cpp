// A DLL that does not link the library: as a chosen thread ends, its DLL_THREAD_DETACH calls back into the program.
#include <windows.h>

namespace {
DWORD chosenThread = 0;
void (*onThreadEnd)() = nullptr;
} // namespace

extern "C" __declspec(dllexport) void callAsThreadEnds(DWORD thread, void (*callback)()) {
    chosenThread = thread;
    onThreadEnd = callback;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_THREAD_DETACH && onThreadEnd != nullptr && GetCurrentThreadId() == chosenThread)
        onThreadEnd();
    return TRUE;
}
