// "清单维护" (dialog 226, the quota editor's template): the bill library
// editor. The tree shows the chapters; a six-character chapter's bill items
// are the grid's rows. Every change is BillLibraryModel's; 确定 saves the
// index and the characteristics at once.
#pragma once
#include <memory>

#include "library/BillLibraryModel.h"
#include "platform/mfc/acui_dialog.h"
#include "platform/mfc/afxwin.h"
#include "suite/qzuikit/grid/CGridCtrl_ParmsValue.h"
#include "suite/qzuikit/tree/CLeftIncludeTree.h"

class CDialog_QDWH : public CAcUiDialog {
 public:
  explicit CDialog_QDWH(CWnd* parent = nullptr);
  ~CDialog_QDWH() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnAddBill();
  afx_msg void OnModifyBill();
  afx_msg void OnDeleteBill();
  afx_msg void OnSortBills();
  afx_msg void OnPasteBills();
  afx_msg void OnClickTree(NMHDR* nm, LRESULT* result);
  afx_msg void OnRClickTree(NMHDR* nm, LRESULT* result);
  afx_msg void OnGridCellEnter(NMHDR* nm, LRESULT* result);
  afx_msg void OnEditCharacteristics(NMHDR* nm, LRESULT* result);
  afx_msg void OnAddChildChapter();
  afx_msg void OnDeleteChapter();
  afx_msg void OnAddTopChapter();
  LRESULT OnKeepFocus(WPARAM, LPARAM) { return 1; }
  DECLARE_MESSAGE_MAP()

 private:
  CString SelectedCode() const;
  void ShowChapterItems(HTREEITEM item);
  void Rebind();

  CTreeCtrl m_tree;
  CGridCtrl_ParmsValue m_grid;
  std::unique_ptr<CLeftIncludeTree> treeBuilder_;
  std::unique_ptr<library::BillLibraryModel> model_;
};
