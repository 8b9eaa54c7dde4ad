// The contract between the loader and a loadable module: the exported
// entry functions it looks up, and the reasons of the process entry.
#pragma once
#include "platform/win/windef.h"

constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;

// The process entry: attach after the file is loaded, detach before it goes.
using DllMainFunction = BOOL (*)(HINSTANCE module, DWORD reason, LPVOID reserved);
inline constexpr const char* kDllMainName = "DllMain";
