// The editor's main grid (control 204): the rows of the selected floor with
// a multi-row selection that Ctrl- and Shift-clicks extend, the selection's
// colours, and a right-click menu whose commands go to the editor.
//
// The selection and the Shift and Ctrl flags are the editor model's; this
// grid only feeds them the user's keys and clicks and paints them.
#pragma once
#include "platform/mfc/afxwin.h"
#include "suite/qzquantui/grid/CGridCtrl_EditOtherItem.h"

namespace otheritems {
class OtherItemEditorModel;
}
class CDialog_EditOtherItem;

class CGridCtrlForEditOtherItem : public CGridCtrl_EditOtherItem {
 public:
  // The model whose rows and selection the grid shows; not owned.
  void SetModel(otheritems::OtherItemEditorModel* model) { model_ = model; }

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
  afx_msg void OnRButtonDown(UINT flags, CPoint point);
  afx_msg void OnMenuAdd();
  afx_msg void OnMenuDelete();
  afx_msg void OnMenuCopy();
  afx_msg void OnMenuCut();
  afx_msg void OnMenuPaste();
  afx_msg void OnMenuCopyToFloors();
  DECLARE_MESSAGE_MAP()

 private:
  CDialog_EditOtherItem* Editor() const;

  otheritems::OtherItemEditorModel* model_ = nullptr;
};
