// The host's command stack: commands registered by group, looked up by name
// regardless of case. Groups form a stack: a name is searched from the group
// registered last downwards, and a group can hold each name only once.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/acad/db/adesk.h"
#include "platform/acad/db/error_status.h"
#include "platform/acad/ed/command_flags.h"
#include "platform/acad/rx/rx_dictionary.h"
#include "platform/win/windef.h"

// A command function: no arguments, no result.
using AcRxFunctionPtr = void (*)();

// Context menus of a command (not shown by this host).
class AcEdUIContext;

class AcEdCommand : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcEdCommand)

  AcRxFunctionPtr functionAddr() const { return function_; }
  Adesk::Int32 commandFlags() const { return flags_; }
  const ACHAR* globalName() const { return global_.c_str(); }
  const ACHAR* localName() const { return local_.c_str(); }
  const ACHAR* groupName() const { return group_.c_str(); }
  AcEdUIContext* UIContext() const { return context_; }
  int functionCode() const { return functionCode_; }
  HINSTANCE resourceHandle() const { return resource_; }

 private:
  friend class AcEdCommandStack;
  std::wstring group_, global_, local_;
  Adesk::Int32 flags_ = 0;
  AcRxFunctionPtr function_ = nullptr;
  AcEdUIContext* context_ = nullptr;
  int functionCode_ = -1;
  HINSTANCE resource_ = nullptr;
  long long order_ = 0;
};

// Walks the commands of all groups in the order they were registered.
class AcEdCommandIterator {
 public:
  explicit AcEdCommandIterator(std::vector<const AcEdCommand*> commands) : commands_(std::move(commands)) {}
  bool done() const { return pos_ >= commands_.size(); }
  bool next() { if (!done()) ++pos_; return !done(); }
  const AcEdCommand* command() const { return done() ? nullptr : commands_[pos_]; }
  const ACHAR* commandGroup() const { return done() ? nullptr : commands_[pos_]->groupName(); }

 private:
  std::vector<const AcEdCommand*> commands_;
  std::size_t pos_ = 0;
};

class AcEdCommandStack : public AcRxObject {
 public:
  ACRX_DECLARE_MEMBERS(AcEdCommandStack)
  AcEdCommandStack();
  ~AcEdCommandStack() override;

  // eInvalidInput for an empty group or name, a name with blanks or no
  // function; eDuplicateKey when the group already has the global or the
  // local name. The new command is returned through cmdPtrRet.
  Acad::ErrorStatus addCommand(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName,
                               const ACHAR* cmdLocalName, Adesk::Int32 commandFlags,
                               AcRxFunctionPtr functionAddr, AcEdUIContext* UIContext = nullptr,
                               int fcode = -1, HINSTANCE hResourceHandle = nullptr,
                               AcEdCommand** cmdPtrRet = nullptr);

  // By global (globalFlag true) or local name; allGroups false searches
  // only the top group. Null when absent.
  AcEdCommand* lookupCmd(const ACHAR* cmdName, bool globalFlag, bool allGroups = true) const;
  AcEdCommand* lookupGlobalCmd(const ACHAR* cmdName) const { return lookupCmd(cmdName, true); }
  AcEdCommand* lookupLocalCmd(const ACHAR* cmdName) const { return lookupCmd(cmdName, false); }
  // A name typed on the command line: the global name or the local one.
  AcEdCommand* lookupTyped(const ACHAR* cmdName) const;

  // eKeyNotFound when the group or the command is not registered.
  Acad::ErrorStatus removeCmd(const ACHAR* cmdGroupName, const ACHAR* cmdGlobalName);
  Acad::ErrorStatus removeGroup(const ACHAR* groupName);
  // Moves a group to the top of the search order.
  Acad::ErrorStatus popGroupToTop(const ACHAR* groupName);

  // All commands in registration order; the caller owns the iterator.
  AcEdCommandIterator* iterator() const;
  std::vector<const AcEdCommand*> commandsInOrder() const;
  int commandCount() const;

 private:
  struct Group {
    std::wstring name;
    std::vector<std::unique_ptr<AcEdCommand>> commands;
  };
  Group* FindGroup(const wchar_t* name);
  const Group* FindGroup(const wchar_t* name) const;

  std::vector<Group> groups_;  // bottom first: searches run from the back
  long long nextOrder_ = 0;
};

// The command stack of the host, from the system registry.
// The command stack, entered in the system registry on first use.
AcEdCommandStack* qzRegisteredCommandStack();
#define acedRegCmds qzRegisteredCommandStack()
