// The editor's main grid (control 204): the rows of the selected floor with
// a multi-row selection that Ctrl- and Shift-clicks extend, the selection's
// colours, and a right-click menu whose commands go to its parent through
// the command handler the parent sets.
//
// The selection and the Shift and Ctrl flags are the editor model's; this
// grid only feeds them the user's keys and clicks and paints them. A row
// with a formula but no value shows kNoValueMark in red in its quantity
// cell (the data set keeps the quantity empty).
#pragma once
#include <functional>

#include "platform/mfc/afxwin.h"
#include "suite/qzquantui/grid/CGridCtrl_EditOtherItem.h"

namespace otheritems {
class OtherItemEditorModel;
}
class CGridCtrlForEditOtherItem : public CGridCtrl_EditOtherItem {
 public:
  // The model whose rows and selection the grid shows; not owned.
  void SetModel(otheritems::OtherItemEditorModel* model) { model_ = model; }
  // A command of the menu (ID_EDITOTHER_*), and a click that reached the
  // grid's own handling; none is told until the parent sets them.
  void SetCommandHandler(std::function<void(UINT command)> handler) { onCommand_ = std::move(handler); }
  void SetClickHandler(std::function<void()> handler) { onClick_ = std::move(handler); }

  // The selection steps of the model, for the editor and the floor tree.
  void ClearSelection();
  void ToggleSelection(int row);
  void SelectRange(int row);
  int SetKeyState(int vk, int down);

  // Tracks Shift and Ctrl, then the grid's own keys.
  BOOL PreTranslateMessage(MSG* msg) override;
  // The data-set grid's colours under the selection's.
  void GetCellColors(const CCellID& cell, CDC* dc, CGridCellColors& colors) override;
  // Extends or replaces the selection, then the grid's own click and the sum.
  void CellClick(int row, int column) override;

 protected:
  CString GetVirtualCellText(int row, const qzgrid::GridColumnLayout& column) const override;
  afx_msg void OnRButtonDown(UINT flags, CPoint point);
  afx_msg void OnMenuAdd();
  afx_msg void OnMenuDelete();
  afx_msg void OnMenuCopy();
  afx_msg void OnMenuCut();
  afx_msg void OnMenuPaste();
  afx_msg void OnMenuCopyToFloors();
  DECLARE_MESSAGE_MAP()

 private:
  void Tell(UINT command) const;
  bool ShowsNoValue(int row, int column) const;

  otheritems::OtherItemEditorModel* model_ = nullptr;
  std::function<void(UINT)> onCommand_;
  std::function<void()> onClick_;
};
