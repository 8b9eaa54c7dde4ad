// The ignore list (dialog 4004, modal, behind "忽略项设置"): the ignored
// findings in the result tree, a box each; ticked findings (or whole
// groups) are restored by "恢复". The select-all box lies over the grid's
// header. What it hands back is the set of restored findings.
#pragma once
#include "modelcheck/ui/DlgCloudResultBase.h"
#include "platform/mfc/button.h"

class CDlgCloudResultIgnore : public CDlgCloudResultBase {
 public:
  explicit CDlgCloudResultIgnore(CWnd* parent = nullptr);
  ~CDlgCloudResultIgnore() override;

  void ClearResults() override;
  // out becomes the restored findings (lists shared); every finding still
  // listed gets enable 0 (ticks without "恢复" are undone).
  void CollectRestored(CCheckResultMap& out);
  const CCheckResultMap& RestoredResults() const { return restoredResults_; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnGridClick(NMHDR* nm, LRESULT* result);
  void OnSelectAll();
  void OnRestore();
  void OnCloseButton() { CDialog::OnCancel(); }
  HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
  DECLARE_MESSAGE_MAP()

 private:
  CButton m_all;
  CBrush headerBrush_;
  int boxState_ = BST_UNCHECKED;  // what the dialog last set the box to
  CCheckResultMap restoredResults_;
};
