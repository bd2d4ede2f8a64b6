// The entry point of both DLLs, in place of the C runtime's own.
//
// As a process exits, the system ends every other thread wherever it was, perhaps holding a lock of the C, threads or
// OpenMP runtime, before it detaches the DLLs. The runtimes' teardown would wait for such a lock, and what it frees
// the system reclaims anyway; so then the entry returns at once. Every other call, FreeLibrary's detach among them, is
// the C runtime's, which starts and ends the runtimes and calls DllMain.
#include <windows.h>

extern "C" BOOL WINAPI DllMainCRTStartup(HINSTANCE module, DWORD reason, LPVOID reserved);

extern "C" BOOL WINAPI dllEntry(HINSTANCE module, DWORD reason, LPVOID processExits) {
    if (reason == DLL_PROCESS_DETACH && processExits != nullptr)
        return TRUE;
    return DllMainCRTStartup(module, reason, processExits);
}
