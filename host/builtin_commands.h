// The host's own commands:
//   HOSTCOMMANDS        each registered command on its own line,
//                       "<name> <group> 0x<flags>", in registration order
//   HOSTLOAD [FILE]     loads a module (default: qzeditother.arx beside the host)
//   HOSTUNLOAD [FILE]   unloads it: the module gets its unload message
//   QUIT                ends the session
#pragma once
#include <string>

namespace qzhost {

inline constexpr const wchar_t* kModuleFileName = L"qzeditother.arx";

// moduleDir: the folder of the default module. quit is set by QUIT.
void AddBuiltinCommands(const std::wstring& moduleDir, bool& quit);

}  // namespace qzhost
