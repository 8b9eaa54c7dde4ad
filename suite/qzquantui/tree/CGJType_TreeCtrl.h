// The quantity UI's component list tree: one item per component at the root
// level, with check boxes; the item data is the item's code. A click on an
// item tells the parent with the notification kGJTypeTreeItemNotify (code
// -163), carrying the item under the cursor (the caret item when the click
// hit none).
#pragma once
#include "platform/collections/afxtempl.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/tree_ctrl.h"

constexpr int kGJTypeTreeItemNotify = -163;

struct NMGJTYPETREE {
  NMHDR hdr;
  HTREEITEM item;
};

class CGJType_TreeCtrl : public CTreeCtrl {
  DECLARE_DYNCREATE(CGJType_TreeCtrl)

 public:
  // Empties the tree and shows one item per label; codes: the item data
  // (decimal texts, 0 when not a number); checks: 1 checked, else clear
  // (null: every item clear).
  void InitTree(const CStringArray& labels, const CStringArray& codes, const CUIntArray* checks);
  void SetAllItemSelected();
  void SetAllItemNotSelected();
  // 1 checked, 0 clear.
  int TreeCtrl_GetCheckState(HTREEITEM item) const;

 protected:
  afx_msg BOOL OnClick(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void SetAll(BOOL check);
};
