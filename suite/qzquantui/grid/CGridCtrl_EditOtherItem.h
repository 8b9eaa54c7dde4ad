// The quantity UI layer's grid of other items: a data-set grid that edits
// as soon as a cell is clicked, always shows its one header row, and marks
// the row the cursor is on.
#pragma once
#include "suite/qzgrid/CGridCtrlForDataSet.h"

class CGridCtrl_EditOtherItem : public CGridCtrlForDataSet {
  DECLARE_DYNCREATE(CGridCtrl_EditOtherItem)

 public:
  // The cursor row's background.
  static constexpr COLORREF kCursorRowBack = 0xFFF4E8;

  CGridCtrl_EditOtherItem();

  // Input mode with editing allowed: a click on an editable cell edits it.
  void InitInputMode() override;
  // Binds the set with one fixed header row.
  BOOL SetDataSet(NDataModelDataSet* set) override;
  void CellClick(int row, int column) override;
  void GetCellColors(const CCellID& cell, CDC* dc, CGridCellColors& colors) override;

 protected:
  DECLARE_MESSAGE_MAP()
};
