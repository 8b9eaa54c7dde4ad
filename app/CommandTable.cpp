/*
 * Holds the module's command table, enters it on the host's command stack at load and takes it off
 * at unload. Registration walks the rows, but removal walks the group list, so a group used in a
 * row must stand in that list too, or its commands outlive the unload.
 */
#include "app/CommandTable.h"

#include "app/CommandCallbacks.h"
#include "platform/acad/rx/rx_dictionary.h"

namespace {
constexpr Adesk::Int32 kPickSetTransparent = ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET;
// Session commands run in the application context, where the host does not lock the document for
// them.
constexpr Adesk::Int32 kSession = ACRX_CMD_SESSION;
}  // namespace

const std::array<ModuleCommand, 13>& ModuleCommands() {
  // Built on the first call, so it does not depend on the order of static initialisation. The size
  // is part of the type: a new row needs the 13 raised here and in the header.
  static const std::array<ModuleCommand, 13> commands = {{
      {L"BJQTXM", L"QZQZ", kPickSetTransparent, &Cmd_BJQTXM},
      {L"QYGJJY", L"QZ", kPickSetTransparent, &Cmd_QYGJJY},
      {L"HFXJC_F", L"QZQZ", kPickSetTransparent, &Cmd_HFXJC_F},
      {L"HFXJC", L"QZQZ", kPickSetTransparent, &Cmd_HFXJC},
      {L"GCL_LBZS", L"QZQZ", kPickSetTransparent, &Cmd_GCL_LBZS},
      {L"QIUCKCOPY", L"QZQZ", kSession, &Cmd_QIUCKCOPY},
      {L"QZDEWEIHU", L"QZQZ", kSession, &Cmd_QZDEWEIHU},
      {L"QZQDWEIHU", L"QZQZ", kSession, &Cmd_QZQDWEIHU},
      {L"DOGJOP_BLOCKGJ", L"QZQZ", kSession, &Cmd_DOGJOP_BLOCKGJ},
      {L"QzGjLxChange", L"QZQZ", kSession, &Cmd_QzGjLxChange},
      {L"VIEW_REFERENCEGJ", L"QZQZ", kSession, &Cmd_VIEW_REFERENCEGJ},
      {L"DOCMD_PRIVATEATTRTZ", L"QZEDITOTHER", kPickSetTransparent, &Cmd_DOCMD_PRIVATEATTRTZ},
      {L"TOOL_CLOUDCHECK", L"QZEDITOTHER", kPickSetTransparent, &Cmd_TOOL_CLOUDCHECK},
  }};
  return commands;
}

const std::array<const wchar_t*, 3>& ModuleCommandGroups() {
  static const std::array<const wchar_t*, 3> groups = {L"QZQZ", L"QZ", L"QZEDITOTHER"};
  return groups;
}

void AddCommand(const wchar_t* group, const wchar_t* globalName, const wchar_t* localName,
                Adesk::Int32 flags, AcRxFunctionPtr callback) {
  acedRegCmds->addCommand(group, globalName, localName, flags, callback, nullptr, -1, nullptr, nullptr);
}

void RegisterModuleCommands() {
  for (const ModuleCommand& c : ModuleCommands()) AddCommand(c.group, c.name, c.name, c.flags, c.callback);
}

void RemoveModuleCommandGroups() {
  for (const wchar_t* group : ModuleCommandGroups()) acedRegCmds->removeGroup(group);
}
