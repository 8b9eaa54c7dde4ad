// The picker's bill page (dialog 202, a child of the picker): the whole
// bill index in tree 264; a click on a bill item lists the quotas its
// "dechapter" names in tree 265. A double click sends the owner the bill
// item (WM_OTHERITEM_QD) or a quota under it (WM_OTHERITEM_QDRATION).
#pragma once
#include "library/PickerLookup.h"
#include "library/PickerPage.h"
#include "platform/collections/afxtempl.h"

class CDialog_GJXX_QD : public CPickerPage {
 public:
  explicit CDialog_GJXX_QD(CWnd* parent = nullptr);

  // Tree 265 gets the quota groups of a quota list (added to what it shows).
  void ShowBillRations(const CString& dechapter);
  // The quota numbers of a list ("1-1~1-3,1-5"), appended to out.
  static void ExpandRationNumbers(const CString& list, CStringArray& out);

 protected:
  std::unique_ptr<NDataModelDataSet> LoadChapters() override;
  afx_msg void OnClickBillTree(NMHDR* nm, LRESULT* result);
  afx_msg void OnDblClkBillTree(NMHDR* nm, LRESULT* result);
  afx_msg void OnDblClkRationTree(NMHDR* nm, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void ShowRations(const library::BillRations& found);
};
