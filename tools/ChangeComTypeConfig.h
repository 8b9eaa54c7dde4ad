// The type-change configuration "\界面数据\ChangeComType.xml": the tabs of the
// type-change dialog, the source types each tab offers, the targets of each
// source, and how parameters and section-graph parameters are carried over.
// Loaded once; every query is a linear scan in document order.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

// One mapping: target parameter ToParmName from FromParmName by ChangeFlag.
struct CGJ_SimParmInfo {
  CString FromParmName;
  CString ToParmName;
  int ChangeFlag = 0;
};

class CGJ_InfoBase {
 public:
  virtual ~CGJ_InfoBase() = default;
  std::vector<CGJ_SimParmInfo> Parms;
};

// One "ChangeComParm" node.
class CGJ_ComParmInfo : public CGJ_InfoBase {};

// One rule of a "ChangeVectorParm" node.
class CGJ_VectorInfo : public CGJ_InfoBase {
 public:
  int FromVectorid = 0;
  int ToVectorid = 0;
  int Mode = 0;
};

// The rules of one source -> target pair.
struct CGJ_ChangeParms {
  std::vector<std::unique_ptr<CGJ_ComParmInfo>> ComParms;
  std::vector<std::unique_ptr<CGJ_VectorInfo>> VectorParms;
};

// One allowed target of a source type.
struct ComTypeInfo {
  int OwnerComType = 0;
  int ComType = 0;
  CString Name;
  int HasParms = 0;
  std::unique_ptr<CGJ_ChangeParms> Parms;
};

// One source type.
struct CChangeComTypeInfo {
  int ComType = 0;
  CString Name;
  CString Default;
  std::vector<std::unique_ptr<ComTypeInfo>> Targets;
};

// One entry of the tab list "caption\category;...".
struct ChangeComTypeTab {
  CString Caption;
  int Group = 0;
};

// Which types the current floor may hold, fixed when the file is loaded.
struct ChangeComTypeFloorFilter {
  bool underBaseFloor = true;
  std::function<bool(int comType)> showUpFloor;  // asked only above the base floor
  bool Keeps(int comType) const { return underBaseFloor || !showUpFloor || showUpFloor(comType); }
};

using CGJ_SimParmList = std::vector<const CGJ_SimParmInfo*>;

class CChangeComTypeConfig {
 public:
  // Reads the file of the system data folder for the current floor and edition.
  CChangeComTypeConfig();
  // Reads the given file bytes (ANSI code page); runType is 5 or 3 (see RunTypeOfMode);
  // fileName names the file in the load message.
  CChangeComTypeConfig(const std::string& ansiBytes, const ChangeComTypeFloorFilter& filter, int runType,
                       const CString& fileName = L"ChangeComType.xml");

  // The edition's run type: run mode 0 -> 5, 1 -> 3, others unchanged.
  static int RunTypeOfMode(int runMode);
  // Leading decimal integer, 0 when none.
  static int ToInt(const CString& text);
  // The well-formed entries of a tab list, in order; entries without "\" or
  // without a caption are skipped and named in problem.
  static std::vector<ChangeComTypeTab> ParseTabList(const CString& list, CString& problem);

  const CString& GetTabList() const { return Name; }
  const CString& GetHelp() const { return Help; }
  // Why the file gave no or only part of a configuration; empty when it loaded whole.
  // A file that gives nothing (missing, unreadable, empty, not well-formed,
  // without header) is named with its path: see ReadFailure.
  const CString& GetLoadMessage() const { return loadMessage_; }
  // "读取构件类型转换配置文件失败: <file>", then why.
  static CString ReadFailure(const CString& fileName, const CString& why);

  int GetTabGroup(const CString& tab) const;
  void GetSourceNamesOfGroup(int group, CStringArray& names) const;
  int GetComTypeByName(const CString& name, int& type) const;
  int GetTargetComTypeByName(const CString& name, int& type) const;
  int GetDefaultByName(const CString& name, CString& def) const;
  void GetTargetNames(int srcType, CStringArray& names) const;
  int GetComParms(int srcType, int dstType, CGJ_SimParmList& mappings) const;
  int GetVectorMapping(int srcType, int dstType, int vectorId, int& newVectorId, CGJ_SimParmList& mappings) const;
  int GetVectorMappingOfRunType(int srcType, int dstType, int vectorId, int& newVectorId, int runType) const;
  int IsVectorAllowed(int srcType, int vectorId) const;
  // The converted component's bill and quota rows go, and it takes the
  // default bill item of its new type; listText: the type's components on
  // the floor ("name\id;", the component last). 1 when both were written.
  int ResetComQDDE(int comId, int comType, const CString& listText) const;

  int RunType() const { return runType_; }
  const std::vector<std::unique_ptr<CChangeComTypeInfo>>& GetSources() const { return Sources; }

  static constexpr std::size_t kMaxFileBytes = 4u << 20;
  static constexpr int kMaxDepth = 32;

 private:
  void Load(const std::string& ansiBytes, const ChangeComTypeFloorFilter& filter, const CString& fileName);
  const CChangeComTypeInfo* FindSource(int srcType) const;
  int MapVector(int srcType, int dstType, int vectorId, int& newVectorId, CGJ_SimParmList* mappings,
                int runType) const;

  std::vector<std::unique_ptr<CChangeComTypeInfo>> Sources;
  CString Name;
  CString Help;
  CString loadMessage_;
  int runType_ = 5;
};

// Whether a section-graph rule applies to (vectorId, runType).
bool VectorRuleMatches(const CGJ_VectorInfo& rule, int vectorId, int runType);
