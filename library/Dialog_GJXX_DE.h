// The picker's quota page (dialog 204, a child of the picker): the quota
// chapters in tree 270; a click on a chapter lists its rations in tree 265,
// and a double click on a ration sends its id to the owner
// (WM_OTHERITEM_RATION).
#pragma once
#include "library/PickerPage.h"

class CDialog_GJXX_DE : public CPickerPage {
 public:
  explicit CDialog_GJXX_DE(CWnd* parent = nullptr);

 protected:
  std::unique_ptr<NDataModelDataSet> LoadChapters() override;
  afx_msg void OnClickChapterTree(NMHDR* nm, LRESULT* result);
  afx_msg void OnDblClkRationTree(NMHDR* nm, LRESULT* result);
  DECLARE_MESSAGE_MAP()
};
