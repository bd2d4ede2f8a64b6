// What the DLL's lifetime program and its plugin share: output that needs no C runtime, and the plugin's moments.
#pragma once

#include <windows.h>

#include "flagged_sum.h"

namespace lifetime {

// As the process exits the C runtime may be gone, so this writes to the standard output itself.
inline void say(const char* text) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, lstrlenA(text), &written, nullptr);
}

// When the plugin calls the library once more as it is unloaded.
enum class Moment { never, processExitInDllMain, processExitInDestructor, unload };

} // namespace lifetime
