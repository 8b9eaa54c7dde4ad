// "定额维护" (dialog 226): the quota library editor. The chapter tree on
// the left, the shown chapter's rations in the grid; every change is made
// by QuotaLibraryModel, and 确定 saves the whole library at once.
#pragma once
#include <memory>

#include "library/QuotaLibraryModel.h"
#include "platform/mfc/acui_dialog.h"
#include "platform/mfc/afxwin.h"
#include "suite/qzuikit/grid/CGridCtrl_ParmsValue.h"
#include "suite/qzuikit/tree/CLeftIncludeTree.h"

class CDialog_DEWH : public CAcUiDialog {
 public:
  explicit CDialog_DEWH(CWnd* parent = nullptr);
  ~CDialog_DEWH() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnAddRation();
  afx_msg void OnModifyRation();
  afx_msg void OnDeleteRation();
  afx_msg void OnSortRations();
  afx_msg void OnPasteRations();
  afx_msg void OnClickTree(NMHDR* nm, LRESULT* result);
  afx_msg void OnRClickTree(NMHDR* nm, LRESULT* result);
  afx_msg void OnGridCellEnter(NMHDR* nm, LRESULT* result);
  afx_msg void OnAddChildChapter();
  afx_msg void OnDeleteChapter();
  afx_msg void OnAddTopChapter();
  LRESULT OnKeepFocus(WPARAM, LPARAM) { return 1; }
  DECLARE_MESSAGE_MAP()

 private:
  CString SelectedCode() const;
  void ShowChapterRations(HTREEITEM item);
  void Rebind();

  CTreeCtrl m_tree;
  CGridCtrl_ParmsValue m_grid;
  std::unique_ptr<CLeftIncludeTree> treeBuilder_;
  std::unique_ptr<library::QuotaLibraryModel> model_;
};
