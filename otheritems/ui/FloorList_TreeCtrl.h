// The editor's floor tree (control 356): one item per floor, whose item
// data is the floor id. Choosing another floor shows that floor's rows.
#pragma once
#include "platform/mfc/afxwin.h"

class CFloorList_TreeCtrl : public CTreeCtrl {
 protected:
  afx_msg void OnSelChanged(NMHDR* header, LRESULT* result);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()
};
