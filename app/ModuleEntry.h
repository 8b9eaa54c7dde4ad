// The module's entry and exit: the process attach and detach work, the
// messages of the host's entry point, and the load and unload work.
// app/ArxExports.cpp exports them to the loader with C linkage.
#pragma once
#include "platform/win/windef.h"

namespace qzapp {
// Keeps the module handle, initialises the extension module once and the
// host's dialog library. Returns 1.
BOOL OnProcessAttach(HINSTANCE module);
// Terminates the extension module inside the suite's tracker (2002).
void OnProcessDetach();
// kInitAppMsg: unlock, MDI-aware, InitApplication; kUnloadAppMsg:
// UnloadApplication in the suite's tracker (1001). Returns 0 for every message.
int EntryPoint(int message, void* appId);
}  // namespace qzapp

// The load work: nothing at all when COM cannot start; else the version
// report, the thirteen commands and the "CGridCtrl" window class.
void InitApplication();
// The unload work: the command groups, the engine, the editor, the legality
// window and the model check.
void UnloadApplication();
