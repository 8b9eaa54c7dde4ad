// Each module's resources, read from its resource script on first use.
//
// A module's script is found beside the module file: a module
// ".../bin/qzeditother.arx" has ".../bin/resources/qzeditother.rc" (the
// build copies resources/ beside the module). SetResourceScript names the
// script outright, e.g. for a test, whose program (the null module) has
// none of its own.
//
// Lookups go in the class library's order: the current resource module
// (AfxGetResourceHandle), then the modules of the extension chain, then
// the program. CString::LoadString reads the string tables this way.
#pragma once
#include <string>
#include <vector>

#include "platform/res/resource_error.h"
#include "platform/res/resource_model.h"

namespace qzplat::res {

void SetResourceScript(HINSTANCE module, const std::wstring& scriptPath);
// Drops what was read, so that the next lookup reads the script again.
void ForgetResources(HINSTANCE module);
// The script a module has or would have; empty when none can be named.
std::wstring ResourceScriptPath(HINSTANCE module);
// The module's resources; null when it has no script, or the script is
// broken (error then says where).
const ResourceSet* ResourcesOf(HINSTANCE module, ResourceError* error = nullptr);

const DialogTemplate* FindDialogTemplate(UINT id, HINSTANCE* foundIn = nullptr);
const MenuTemplate* FindMenuTemplate(UINT id, HINSTANCE* foundIn = nullptr);
const FileResource* FindFileResource(const std::wstring& type, UINT id, HINSTANCE* foundIn = nullptr);
bool LoadStringResource(UINT id, std::wstring& out);

// The errors of the broken scripts met so far, oldest first. Each is also
// written once to the standard error stream.
std::vector<std::wstring> ResourceLoadErrors();

}  // namespace qzplat::res
