// The modules loaded into the process, by instance handle, with their files.
// The dynamic linker enters each module it loads; the program itself is the
// null handle. GetModuleFileNameW answers from the same records.
#pragma once
#include <optional>
#include <string>

#include "platform/win/windef.h"

namespace qzplat {

// Enters a module. native is the loader's handle of the loaded file; without
// one (a module linked into a test) the registry makes a handle of its own.
HINSTANCE RegisterModule(const std::wstring& path, void* native = nullptr);
void UnregisterModule(HINSTANCE module);
bool IsRegisteredModule(HINSTANCE module);
// The file of a registered module, nothing for an unknown handle.
std::optional<std::wstring> ModulePath(HINSTANCE module);

}  // namespace qzplat
