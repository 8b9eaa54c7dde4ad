// The editor's sub-item grid (control 241): the sub-items of the current
// row, with a right-click menu, open only while the grid is enabled, whose
// commands (ID_DETAIL_*) go to its parent through the handler it sets.
#pragma once
#include <functional>

#include "platform/mfc/afxwin.h"
#include "suite/qzquantui/grid/CGridCtrl_EditOtherItem.h"

class CGridCtrlEditOtherItemDetail : public CGridCtrl_EditOtherItem {
 public:
  // The editor's enable flag of the sub-items; 0 until the editor sets it.
  void SetEnableFlag(int enable) { enable_ = enable; }
  int GetEnableFlag() const { return enable_; }
  void SetCommandHandler(std::function<void(UINT command)> handler) { onCommand_ = std::move(handler); }

  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  afx_msg void OnRButtonDown(UINT flags, CPoint point);
  afx_msg void OnMenuAdd();
  afx_msg void OnMenuCopy();
  afx_msg void OnMenuDelete();
  DECLARE_MESSAGE_MAP()

 private:
  void Tell(UINT command) const;

  int enable_ = 0;
  std::function<void(UINT)> onCommand_;
};
