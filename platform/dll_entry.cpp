// How both DLLs enter and leave a process.
//
// As a process exits, the system ends every other thread wherever it was, perhaps holding a lock of the C, threads or
// OpenMP runtime or of the process heap, and then detaches the DLLs: first through their TLS callbacks, then through
// their entry points. The runtimes' teardown there would take such locks, to free what the system reclaims anyway. So
// at process exit the first TLS callback ends the list of callbacks, and the entry point returns at once. At every
// other moment, FreeLibrary's detach among them, the runtimes' callbacks run and the entry point is the C runtime's,
// which starts and ends the runtimes and calls DllMain.
#include "dll_entry.h"

#include <windows.h>

extern "C" BOOL WINAPI DllMainCRTStartup(HINSTANCE module, DWORD reason, LPVOID reserved);
extern "C" const IMAGE_TLS_DIRECTORY _tls_used; // the C runtime's

namespace {

// The loader's answer, which this toolchain's import libraries lack. Not every loader tells a TLS callback that the
// process exits, as it tells an entry point.
using ShutdownQuery = BOOLEAN(WINAPI*)();
ShutdownQuery shutdownInProgress = nullptr;

void NTAPI leaveCallbacksAtExit(PVOID, DWORD reason, PVOID) {
    if (reason == DLL_PROCESS_ATTACH)
        if (const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll"))
            shutdownInProgress = reinterpret_cast<ShutdownQuery>(
                reinterpret_cast<void (*)()>(GetProcAddress(ntdll, "RtlDllShutdownInProgress")));
    if (reason != DLL_PROCESS_DETACH || !processExits())
        return;
    // The loader reads the list as it goes, so the callbacks after this one are not called.
    auto callback = reinterpret_cast<PIMAGE_TLS_CALLBACK*>(_tls_used.AddressOfCallBacks);
    while (*callback != nullptr && *callback != leaveCallbacksAtExit)
        ++callback;
    if (*callback != nullptr)
        callback[1] = nullptr;
}

// Ahead of the C runtime's (.CRT$XLC) and the threads library's (.CRT$XLF), in a section that the linker keeps.
[[gnu::section(".CRT$XLB"), gnu::used]] const PIMAGE_TLS_CALLBACK firstCallback = leaveCallbacksAtExit;

} // namespace

bool processExits() { return shutdownInProgress != nullptr && shutdownInProgress(); }

// In a process detach, reserved is null for FreeLibrary and not null as the process exits.
extern "C" BOOL WINAPI dllEntry(HINSTANCE module, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_DETACH && reserved != nullptr)
        return TRUE;
    return DllMainCRTStartup(module, reason, reserved);
}
