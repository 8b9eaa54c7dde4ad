// The picker's bill page (dialog 202, a child of the picker): the whole
// bill index in tree 264; a click on a bill item lists the quotas its
// "dechapter" names in tree 265. A double click sends the owner the bill
// item (WM_OTHERITEM_QD) or a quota under it (WM_OTHERITEM_QDRATION).
#pragma once
#include <memory>

#include "library/PickerLookup.h"
#include "platform/collections/afxtempl.h"
#include "platform/mfc/acui_dialog.h"
#include "platform/mfc/afxwin.h"
#include "suite/qztables/NDataModelDataSet.h"
#include "suite/qzuikit/tree/CLeftIncludeTree.h"

class CDialog_GJXX_QD : public CAcUiDialog {
 public:
  explicit CDialog_GJXX_QD(CWnd* parent = nullptr);
  ~CDialog_GJXX_QD() override;

  void SetOwnerHwnd(HWND owner) { owner_ = owner; }
  // Tree 265 gets the quota groups of a chapter spec (added to what it shows).
  void ShowBillRations(const CString& spec);
  // The quota numbers of a list ("1-1~1-3,1-5"), appended to out.
  static void ExpandRationNumbers(const CString& list, CStringArray& out);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  // A page has no 确定 or 取消: Enter and Escape leave it shown.
  void OnOK() override {}
  void OnCancel() override {}
  afx_msg void OnClickBillTree(NMHDR* nm, LRESULT* result);
  afx_msg void OnDblClkBillTree(NMHDR* nm, LRESULT* result);
  afx_msg void OnDblClkRationTree(NMHDR* nm, LRESULT* result);
  LRESULT OnKeepFocus(WPARAM, LPARAM) { return 1; }
  DECLARE_MESSAGE_MAP()

 private:
  void ShowRations(const library::BillRations& found);

  HWND owner_ = nullptr;
  CTreeCtrl m_billTree;
  CTreeCtrl m_rationTree;
  std::unique_ptr<NDataModelDataSet> index_;
  std::unique_ptr<CLeftIncludeTree> treeBuilder_;
};
