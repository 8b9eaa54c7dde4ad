// The component-type change without its window: the configuration, the
// pages of the tabs shown, the source -> target map and the conversion of
// the checked components (their section graph and its parameters, name,
// parameters, type, bill and quota rows, remark, and drawing entities).
//
// A run converts in one project transaction, each component in a step of
// its own: a component whose conversion fails leaves no trace, the others
// are kept, and the drawing is updated only after the project has them. The
// per-floor look-ups (names, list texts) are read once per run, so a run
// costs in proportion to the components converted.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/acad/db/object_id.h"
#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"
#include "tools/ChangeComTypeConfig.h"
#include "tools/TabPageInfo.h"

// The list text "name\id;..." of the components of one type on the floor,
// in id order, kept as components join it. Names lose their "\" and ";" in
// the text (they become "＼" and "；"), so a name cannot break the list.
class ComListText {
 public:
  void Reset(const std::vector<std::pair<int, CString>>& entries);  // any order
  // The text with the component's entry moved to the end under its name.
  CString WithLast(int comId, const CString& name) const;
  // The component joins (or moves within) the list under its name.
  void Put(int comId, const CString& name);
  static CString Entry(int comId, const CString& name);

 private:
  std::map<int, CString> entries_;
  mutable CString text_;
  mutable bool dirty_ = true;
};

class CGjLxChangeLogic {
 public:
  // Loads the configuration of the system data folder.
  CGjLxChangeLogic();
  explicit CGjLxChangeLogic(std::unique_ptr<CChangeComTypeConfig> config);
  virtual ~CGjLxChangeLogic();

  const CChangeComTypeConfig& Config() const { return *config_; }

  // The pages of the tab-list entries that the current floor shows, each
  // Init-ed, and TypeMap for the pairs they show; CurrentTab the first.
  void OpenPages();
  CTabPageInfo* GetCurrentPage();
  int CurrentIndex() const { return current_; }
  // The page of tab index becomes current; null when there is none.
  CTabPageInfo* ChooseTab(int index);
  // The source combo chose srcName: the current page shows it with its
  // default target, and TypeMap learns the pair. False when the source or
  // its first target does not resolve (the page stays as it was).
  bool ChooseSource(const CString& srcName);
  // The target combo chose dstName for srcName.
  void ChooseTarget(const CString& srcName, const CString& dstName);

  // The whole run over the checked components of every page; the number
  // converted. Messages for the components that could not be converted are
  // left in Messages() (FailedCount for unfitting section graphs).
  int ConvertCheckedComponents();

  // The steps (public for the tests).
  bool ConvertComponent(int comId);
  bool ConvertVectorParms(int comId, int src, int dst, std::unique_ptr<CSQLDataSet>& newSet, int& newVectorId);
  int CopyProjectVector(int vectorId, int dst);
  int MapVectorParm(const CGJ_SimParmList& mappings, const CString& name, const NDataModelDataSet* oldSet,
                    CString& value);
  CString EvalVectorParmSum(const CString& expression, const NDataModelDataSet* oldSet);
  void ConvertComParms(int comId, int src, int dst, int newVectorId, const NDataModelDataSet& oldParms,
                       NDataModelDataSet& newSet, const NDataModelDataSet* oldVector);
  int CopyVectorParmToComParm(const NDataModelDataSet* oldVector, const CString& from, const CString& to,
                              NDataModelDataSet& newSet);
  void CarryOverComParms(int comId, int src, int dst, NDataModelDataSet& newSet);
  void CopyParmRow(const NDataModelDataSet& from, NDataModelDataSet& to, int fromRow, int toRow, bool forced,
                   CString value);
  CString RenameForTarget(int dst, int comId);
  void SetRemarkFromVector(int src, int comId, int newVectorId);
  // The drawing part: the converted components' entities follow their
  // project rows; the number of entities updated.
  int UpdateDrawing(const std::vector<int>& comIds);

  // The pairs whose upper and lower bars swap ("上、下部钢筋将进行上下对调").
  static bool IsSwapPair(int src, int dst);

  std::vector<std::unique_ptr<CTabPageInfo>> Pages;
  std::map<int, int> TypeMap;
  CString CurrentTab;
  int FailedCount = 0;

  // Texts for the user after a run, each once, in order.
  const std::vector<CString>& Messages() const { return messages_; }

 protected:
  void AddMessage(const CString& text);

 private:
  struct RunState;
  void BeginRun();
  // The floor's components of type dst, read once per run.
  void LoadTarget(int dst);

  std::unique_ptr<CChangeComTypeConfig> config_;
  int current_ = -1;
  std::vector<CString> messages_;
  std::unique_ptr<RunState> run_;
};
