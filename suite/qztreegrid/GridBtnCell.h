// Button cells of the tree grid: a cell that draws up to four frame
// controls (check boxes, radio buttons, push buttons) before its text.
//
// A click on the cell acts on its first control: a check box toggles
// DFCS_CHECKED, a radio button becomes checked, a push button only reports
// the click. The grid lets the cell act before it tells the parent about
// the click, so the parent reads the new state. A control set up inactive
// ignores clicks. States keep only the bits the set-up and the clicks put
// there (no pushed or hot bits linger), so a ticked check box reads exactly
// DFCS_BUTTONCHECK | DFCS_CHECKED.
#pragma once
#include <array>

#include "suite/qztreegrid/GridCell.h"
#include "suite/qztreegrid/FrameControl.h"

class CTreeGridCtrl;

// Data that all button cells of one grid share: the grid and the looks.
class CBtnDataBase {
 public:
  virtual ~CBtnDataBase() = default;
  virtual void SetGrid(CTreeGridCtrl* grid) { grid_ = grid; }
  virtual CTreeGridCtrl* GetGrid() const { return grid_; }
  // Margin around the controls, spacing between them, the controls' face colour.
  virtual void Setup(int margin, int spacing, COLORREF face) {
    margin_ = margin;
    spacing_ = spacing;
    face_ = face;
  }
  int GetMargin() const { return margin_; }
  int GetSpacing() const { return spacing_; }
  COLORREF GetFaceColour() const { return face_; }

 private:
  CTreeGridCtrl* grid_ = nullptr;
  int margin_ = 0;
  int spacing_ = 0;
  COLORREF face_ = 0xFFFFFF;
};

class CGridBtnCellBase : public CGridCell {
  DECLARE_DYNCREATE(CGridBtnCellBase)

 public:
  static constexpr int kMaxControls = 4;

  void SetBtnDataBase(CBtnDataBase* data) { btnData_ = data; }
  CBtnDataBase* GetBtnDataBase() const { return btnData_; }

  // Sets up control `index` (0 .. kMaxControls-1): its frame-control type
  // (DFC_BUTTON), its state (kind and initial bits, e.g. DFCS_BUTTONCHECK),
  // alignment, width (0: as wide as it needs), whether it is inactive, and
  // its caption. False for a bad index.
  BOOL SetupBtns(int index, UINT type, UINT state, int alignment, int width, BOOL inactive, const wchar_t* text);
  int GetControlCount() const;
  bool IsControl(int index) const;

  virtual UINT GetDrawCtlType(int index) const;
  virtual UINT GetDrawCtlState(int index) const;
  virtual void SetDrawCtlState(int index, UINT state);
  virtual CString GetDrawCtlText(int index) const;

  // A click on one control; true when its state changed.
  bool ClickControl(int index);
  bool OnClick() override { return ClickControl(0); }
  CString GetDisplayText() const override;

 private:
  struct Control {
    bool used = false;
    UINT type = 0;
    UINT state = 0;
    int alignment = 0;
    int width = 0;
    bool inactive = false;
    CString text;
  };
  std::array<Control, kMaxControls> controls_{};
  CBtnDataBase* btnData_ = nullptr;
};

class CGridBtnCell : public CGridBtnCellBase {
  DECLARE_DYNCREATE(CGridBtnCell)
};
