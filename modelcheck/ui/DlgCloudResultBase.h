// The result view under the model check's result window (237) and its
// ignore list (4004): the order, level, floor and type combos, the tree
// grid, and the findings in a CCloudResultTree, which builds the rows the
// grid shows. A thin shell: the combos and the project's tables fill the
// tree's inputs, the tree decides, the grid shows its rows.
#pragma once
#include <memory>

#include "modelcheck/ui/CloudResultTree.h"
#include "modelcheck/ui/TreeGridCtrl_CloudResult.h"
#include "platform/mfc/gdi.h"
#include "platform/mfc/image_list.h"
#include "suite/qzfoundation/CDialog_Common.h"
#include "suite/qzuikit/controls/CPngButton.h"

class CDlgCloudResultBase : public CDialog_Common {
 public:
  using Node = CCloudResultTree::Node;
  using NodePtr = CCloudResultTree::NodePtr;

  CDlgCloudResultBase(UINT templateId, CWnd* parent);
  ~CDlgCloudResultBase() override;

  // Keeps a copy of the module table; call before the window is made.
  void SetModuleDataSet(const NDataModelDataSet* modules);
  NDataModelDataSet* ModuleSet() const { return moduleSet_.get(); }
  // The findings shown: a copy of the map sharing its lists.
  void SetResults(const CCheckResultMap& results) { tree_.SetResults(results); }
  void MergeResults(const CCheckResultMap& results) { tree_.MergeResults(results); }

  virtual void ClearResults();
  // Floors, show ids and types read again (the floor and type filters back
  // to all), then the tree rebuilt.
  virtual int ReloadView();
  // The combos into the filters, the tree of the chosen order, the rows
  // bound to the grid.
  virtual int RebuildTree();

  int GetSubtreeEnd(int row) const { return tree_.GetSubtreeEnd(row); }
  int SetSubtreeEnable(int row, int ignore) { return tree_.SetSubtreeEnable(row, ignore); }
  int SetFindingEnable(int checkType, int index, int flag) { return tree_.SetFindingEnable(checkType, index, flag); }
  void SetAllEnable(int ignore) { tree_.SetAllEnable(ignore); }
  int TakeSubtreeFindings(int row, CCheckResultMap& out) { return tree_.TakeSubtreeFindings(row, out); }
  void CountByLevel(int& reminders, int& possible, int& certain) const {
    tree_.CountByLevel(reminders, possible, certain);
  }

  const CCloudResultTree& Tree() const { return tree_; }
  const CCheckResultMap& Results() const { return tree_.results; }
  CTreeGridCtrl_CloudResult& Grid() { return grid_; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  void LoadRuleTables() { tree_.LoadRuleTables(moduleSet_.get()); }
  void FillFloorFilter();
  void LoadShowIds();
  void FillTypeFilter();
  void ReadFilters();
  // Binds the rows to the grid with their tree, every level open.
  void BindRows();

  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
  LRESULT OnNcHitTest(CPoint point);
  void OnPaint();
  LRESULT OnKeepFocus(WPARAM, LPARAM) { return 1; }
  void OnFilterChanged() { RebuildTree(); }
  DECLARE_MESSAGE_MAP()

  CCloudResultTree tree_;
  CPngStatic m_title;
  CQzImageStatic m_background;
  CImageList levelIcons_;
  CTreeGridCtrl_CloudResult grid_;
  CPngButton m_close;
  CQzImageCombo m_order, m_level, m_floor, m_type;
  CBrush whiteBrush_;
  CBrush barBrush_;
  CFont kaitiFont_;

 private:
  std::unique_ptr<NDataModelDataSet> moduleSet_;
};

// The art folder of the model check's windows.
CString CloudArtFolder();
