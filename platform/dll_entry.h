// How both DLLs enter and leave a process (dll_entry.cpp).
#pragma once

// Whether the process has begun to exit: the system has ended every other thread, a team's among them, and is
// detaching the DLLs.
bool processExits();
