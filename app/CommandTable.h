// The module's thirteen commands, in registration order, with their groups
// and flags (3: transparent and using the pick set; 0x200000: a session
// command that runs across documents).
#pragma once
#include <array>

#include "platform/acad/db/adesk.h"
#include "platform/acad/ed/command_stack.h"

struct ModuleCommand {
  const wchar_t* name;  // the global and the local name
  const wchar_t* group;
  Adesk::Int32 flags;
  AcRxFunctionPtr callback;
};

const std::array<ModuleCommand, 13>& ModuleCommands();
// The groups, in the order unload removes them.
const std::array<const wchar_t*, 3>& ModuleCommandGroups();

// One registration on the host's command stack: no UI context, function
// code -1, no resource handle, no returned command.
void AddCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName,
                Adesk::Int32 flags, AcRxFunctionPtr callback);
void RegisterModuleCommands();
void RemoveModuleCommandGroups();
