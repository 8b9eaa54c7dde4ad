// The picker's quota page (dialog 204, a child of the picker): the quota
// chapters in tree 270; a click on a chapter lists its rations in tree 265,
// and a double click on a ration sends its id to the owner
// (WM_OTHERITEM_RATION).
#pragma once
#include <memory>

#include "platform/mfc/acui_dialog.h"
#include "platform/mfc/afxwin.h"
#include "suite/qztables/NDataModelDataSet.h"
#include "suite/qzuikit/tree/CLeftIncludeTree.h"

class CDialog_GJXX_DE : public CAcUiDialog {
 public:
  explicit CDialog_GJXX_DE(CWnd* parent = nullptr);
  ~CDialog_GJXX_DE() override;

  void SetOwnerHwnd(HWND owner) { owner_ = owner; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // A page has no 确定 or 取消: Enter and Escape leave it shown.
  void OnOK() override {}
  void OnCancel() override {}
  afx_msg void OnClickChapterTree(NMHDR* nm, LRESULT* result);
  afx_msg void OnDblClkRationTree(NMHDR* nm, LRESULT* result);
  LRESULT OnKeepFocus(WPARAM, LPARAM) { return 1; }
  DECLARE_MESSAGE_MAP()

 private:
  HWND owner_ = nullptr;
  CTreeCtrl m_chapterTree;
  CTreeCtrl m_rationTree;
  std::unique_ptr<NDataModelDataSet> chapters_;
  std::unique_ptr<CLeftIncludeTree> treeBuilder_;
};
