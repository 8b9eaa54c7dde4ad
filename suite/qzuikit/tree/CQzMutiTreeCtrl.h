// The UI kit's tree with tri-state check boxes: ticking an item ticks every
// item below it; an item whose children are all ticked shows ticked, one
// with some ticked shows partly ticked (state image 3), else clear.
#pragma once
#include "platform/mfc/afxwin.h"
#include "platform/mfc/tree_ctrl.h"

class CQzMutiTreeCtrl : public CTreeCtrl {
  DECLARE_DYNCREATE(CQzMutiTreeCtrl)

 public:
  enum State { kClear = 0, kTicked = 1, kPartly = 2 };

  // A new clear item under parent (null: the root level) with the data.
  HTREEITEM InsertOwnItem(HTREEITEM parent, const CString& text, DWORD_PTR data);
  // kTicked (non-zero) when the item is ticked, kPartly when partly, kClear.
  int GetMutiTreeItemState(HTREEITEM item) const;
  // Ticks or clears the item with everything below it, as a click does.
  void SetMutiTreeItemState(HTREEITEM item, bool ticked);

 protected:
  afx_msg BOOL OnClick(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

 private:
  void SetSubtree(HTREEITEM item, int state);
  void UpdateAncestors(HTREEITEM item);
  void SetState(HTREEITEM item, int state);
};
