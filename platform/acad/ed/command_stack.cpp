#include "platform/acad/ed/command_stack.h"

#include <algorithm>
#include <cwctype>

#include "platform/text/crt.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcEdCommand, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcEdCommandStack, AcRxObject)

namespace {

bool SameName(const std::wstring& a, const wchar_t* b) { return _wcsicmp(a.c_str(), b) == 0; }

bool IsValidName(const wchar_t* name) {
  if (!name || !*name) return false;
  for (const wchar_t* p = name; *p; ++p)
    if (std::iswspace(static_cast<wint_t>(*p))) return false;  // the command line splits on blanks
  return true;
}

}  // namespace

AcEdCommandStack::AcEdCommandStack() = default;
AcEdCommandStack::~AcEdCommandStack() = default;

AcEdCommandStack::Group* AcEdCommandStack::FindGroup(const wchar_t* name) {
  for (auto& g : groups_)
    if (SameName(g.name, name)) return &g;
  return nullptr;
}

const AcEdCommandStack::Group* AcEdCommandStack::FindGroup(const wchar_t* name) const {
  return const_cast<AcEdCommandStack*>(this)->FindGroup(name);
}

Acad::ErrorStatus AcEdCommandStack::addCommand(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName,
                                               const ACHAR* cmdLocalName, Adesk::Int32 commandFlags,
                                               AcRxFunctionPtr functionAddr, AcEdUIContext* UIContext,
                                               int fcode, HINSTANCE hResourceHandle,
                                               AcEdCommand** cmdPtrRet) {
  if (cmdPtrRet) *cmdPtrRet = nullptr;
  if (!IsValidName(cmdGroupName) || !IsValidName(cmdGlobalName) || !functionAddr)
    return Acad::eInvalidInput;
  const wchar_t* local = (cmdLocalName && *cmdLocalName) ? cmdLocalName : cmdGlobalName;
  if (!IsValidName(local)) return Acad::eInvalidInput;

  Group* group = FindGroup(cmdGroupName);
  if (group) {
    for (const auto& c : group->commands)
      if (SameName(c->global_, cmdGlobalName) || SameName(c->local_, local)) return Acad::eDuplicateKey;
  } else {
    groups_.push_back(Group{cmdGroupName, {}});
    group = &groups_.back();
  }
  auto cmd = std::make_unique<AcEdCommand>();
  cmd->group_ = group->name;
  cmd->global_ = cmdGlobalName;
  cmd->local_ = local;
  cmd->flags_ = commandFlags;
  cmd->function_ = functionAddr;
  cmd->context_ = UIContext;
  cmd->functionCode_ = fcode;
  cmd->resource_ = hResourceHandle;
  cmd->order_ = nextOrder_++;
  if (cmdPtrRet) *cmdPtrRet = cmd.get();
  group->commands.push_back(std::move(cmd));
  return Acad::eOk;
}

AcEdCommand* AcEdCommandStack::lookupCmd(const ACHAR* cmdName, bool globalFlag, bool allGroups) const {
  if (!cmdName || groups_.empty()) return nullptr;
  for (auto g = groups_.rbegin(); g != groups_.rend(); ++g) {
    for (const auto& c : g->commands)
      if (SameName(globalFlag ? c->global_ : c->local_, cmdName)) return c.get();
    if (!allGroups) break;
  }
  return nullptr;
}

AcEdCommand* AcEdCommandStack::lookupTyped(const ACHAR* cmdName) const {
  AcEdCommand* cmd = lookupCmd(cmdName, true);
  return cmd ? cmd : lookupCmd(cmdName, false);
}

Acad::ErrorStatus AcEdCommandStack::removeCmd(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName) {
  Group* group = cmdGroupName ? FindGroup(cmdGroupName) : nullptr;
  if (!group || !cmdGlobalName) return Acad::eKeyNotFound;
  auto& cmds = group->commands;
  const auto it = std::find_if(cmds.begin(), cmds.end(),
                               [&](const auto& c) { return SameName(c->global_, cmdGlobalName); });
  if (it == cmds.end()) return Acad::eKeyNotFound;
  cmds.erase(it);
  if (cmds.empty()) removeGroup(cmdGroupName);
  return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::removeGroup(const ACHAR* groupName) {
  if (!groupName) return Acad::eKeyNotFound;
  const auto it = std::find_if(groups_.begin(), groups_.end(),
                               [&](const Group& g) { return SameName(g.name, groupName); });
  if (it == groups_.end()) return Acad::eKeyNotFound;
  groups_.erase(it);
  return Acad::eOk;
}

Acad::ErrorStatus AcEdCommandStack::popGroupToTop(const ACHAR* groupName) {
  if (!groupName) return Acad::eKeyNotFound;
  const auto it = std::find_if(groups_.begin(), groups_.end(),
                               [&](const Group& g) { return SameName(g.name, groupName); });
  if (it == groups_.end()) return Acad::eKeyNotFound;
  std::rotate(it, it + 1, groups_.end());
  return Acad::eOk;
}

std::vector<const AcEdCommand*> AcEdCommandStack::commandsInOrder() const {
  std::vector<const AcEdCommand*> all;
  for (const auto& g : groups_)
    for (const auto& c : g.commands) all.push_back(c.get());
  std::sort(all.begin(), all.end(), [](const AcEdCommand* a, const AcEdCommand* b) { return a->order_ < b->order_; });
  return all;
}

AcEdCommandIterator* AcEdCommandStack::iterator() const { return new AcEdCommandIterator(commandsInOrder()); }

int AcEdCommandStack::commandCount() const {
  int n = 0;
  for (const auto& g : groups_) n += static_cast<int>(g.commands.size());
  return n;
}

AcEdCommandStack* qzRegisteredCommandStack() {
  // The registry is created by the runtime layer below; the command stack
  // enters itself so that the runtime layer needs nothing of the editor.
  static AcEdCommandStack* stack = [] {
    AcRxDictionary* registry = acrxSysRegistry();
    if (auto* existing = AcEdCommandStack::cast(registry->at(ACRX_COMMAND_DOCK))) return existing;
    auto* created = new AcEdCommandStack;
    registry->atPut(ACRX_COMMAND_DOCK, created);
    return created;
  }();
  return stack;
}
