// The model check's result window (dialog 237, modeless): the tree of the
// active findings with counters by level; a click on "忽略此项" ignores a
// row's findings, one on "规则依据" opens the rule's texts, a double click
// locates the finding in the drawing; "忽略项设置" lists the ignored
// findings to restore them, "刷新" re-checks the findings under the
// selected row, "重新检查" checks everything again, and the window docks as
// a strip at the drawing view's corner. Closing ends the whole model check.
#pragma once
#include <optional>

#include "modelcheck/ui/CloudHighlight.h"
#include "modelcheck/ui/DlgCloudResultBase.h"
#include "platform/acad/db/object_id.h"
#include "platform/acad/ge/point3d.h"

class CDlgCloudResult : public CDlgCloudResultBase {
 public:
  explicit CDlgCloudResult(CWnd* parent = nullptr);
  ~CDlgCloudResult() override;

  // The base's, then the ignore list emptied and the highlight forgotten.
  void ClearResults() override;
  // The base's, then the counters; the highlight forgotten.
  int ReloadView() override;
  // The base's, then row heights, level icons (column 2) and the blue text
  // of column 3.
  int RebuildTree() override;
  // Forgets the highlight (un-lit in its own drawing while it is current).
  void ResetHighLight() { highlight_.Forget(); }
  void Dock();
  void Undock();

  void LocateFinding(const ComIdErrorInfo& finding);
  AcDbObjectIdArray CollectRelatedIds(const ComIdErrorInfo& finding) const;
  void SelectComponentInUi(int comId, int comType);
  void ZoomAndHighlight(const AcDbObjectId& id, const AcDbObjectIdArray& related);
  static CString FormatPoint(const AcGePoint3d& point);
  void UpdateCounters();
  // The findings ignored in place (enable 0) move into the ignore list.
  void TakeIgnoredFindings();

  const CCheckResultMap& IgnoredResults() const { return ignoredResults_; }
  const CCloudHighlight& Highlight() const { return highlight_; }
  bool IsDocked() const { return docked_ != 0; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // Enter and Escape do not close the window: its close button does.
  void OnOK() override {}
  void OnCancel() override {}
  void OnGridClick(NMHDR* nm, LRESULT* result);
  void OnGridDblClk(NMHDR* nm, LRESULT* result);
  void OnRecheckAll();
  void OnRefresh();
  void OnIgnoreSettings();
  void OnCloseButton();
  void OnDockButton() { Dock(); }
  void OnUndockButton() { Undock(); }
  DECLARE_MESSAGE_MAP()

 private:
  void CopyEngineSelectionToDriver();
  // The face's columns bound to "level" and "method", or -1.
  int ColumnOf(const wchar_t* field);

  CPngStatic m_iconCertain, m_iconPossible, m_iconReminder;
  CQzImageStatic m_picture;
  CPngButton m_recheck, m_dock, m_undock;
  CCheckResultMap ignoredResults_;
  CCloudHighlight highlight_;
  int docked_ = 0;
  CRect savedWindow_, savedUndock_, savedDock_, savedClose_;
  CImageList levelBitmaps_;
};
