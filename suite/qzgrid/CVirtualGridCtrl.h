// The suite's virtual grid: a window that shows rows it asks for (the
// protected GetVirtual... operations) in the columns of a layout, with one
// fixed header row, a cursor and in-place editing. The logic lives in the
// window-free qzgrid::GridModel; this class is the window over it: it turns
// the model's events into WM_NOTIFY to the parent (grid_notify.h) and mouse
// and key messages into the model's actions, and lets the UI drivers see
// and work the grid.
//
// Rows count from 0 below the header; columns from 0. Dialogs subclass the
// template's "CGridCtrl" window (DDX_Control); code may Create one.
#pragma once
#include "platform/mfc/wnd.h"
#include "suite/qzgrid/CellID.h"
#include "suite/qzgrid/GridModel.h"
#include "suite/qzgrid/GridNotify.h"

class CDC;

// The colours of one cell as the grid paints it.
struct CGridCellColors {
  COLORREF text = 0x000000;
  COLORREF back = 0xFFFFFF;
};

class CVirtualGridCtrl : public CWnd, protected qzgrid::IGridCellSource, protected qzgrid::IGridEventSink {
  DECLARE_DYNCREATE(CVirtualGridCtrl)

 public:
  static constexpr const wchar_t* kWindowClass = L"CGridCtrl";
  static constexpr int kRowHeight = 20;

  CVirtualGridCtrl();
  ~CVirtualGridCtrl() override;

  // Registers the window class "CGridCtrl" that dialog templates name;
  // TRUE when it is registered (also when it already was).
  static BOOL RegisterWindowClass(HINSTANCE instance = nullptr);
  BOOL Create(const RECT& rect, CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);

  // ---------------------------------------------------------- columns
  void SetLayout(const qzgrid::GridLayout& layout);
  int GetColumnCount() const { return model_.ColumnCount(); }
  // What columns are told by (the layout's Caption); "" outside.
  CString GetColumnCaption(int column) const;
  CString GetColumnTitle(int column) const;
  int GetColumnWidth(int column) const;
  // The first column captioned exactly so; -1 when none.
  int FindColumn(LPCTSTR caption) const { return model_.FindColumn(caption); }

  // ---------------------------------------------------------- rows and cells
  int GetRowCount() const { return model_.RowCount(); }
  CString GetItemText(int row, int column) const { return model_.CellText(row, column); }
  BOOL IsValidCell(int row, int column) const { return model_.IsValidCell(row, column); }
  void SetFixedRowCount(int rows = 1) { model_.SetFixedRowCount(rows); }
  int GetFixedRowCount() const { return model_.FixedRowCount(); }

  // ---------------------------------------------------------- editing
  void SetEditable(BOOL editable = TRUE) { model_.SetEditable(editable != FALSE); }
  BOOL IsEditable() const { return model_.IsEditable(); }
  void SetColumnEditable(int column, BOOL editable) { model_.SetColumnEditable(column, editable != FALSE); }
  BOOL IsColumnEditable(int column) const { return model_.IsColumnEditable(column); }
  // Input mode: a click on an editable cell starts editing at once.
  virtual void InitInputMode() { model_.SetInputMode(true); }
  // Enters a cell for editing as a click does (the parent hears 65355).
  BOOL EditCell(int row, int column);
  BOOL IsEditing() const { return model_.IsEditing(); }
  CString GetEditText() const { return model_.EditText(); }
  void SetEditText(LPCTSTR text) { model_.SetEditText(text); }
  // Ends an edit (the parent may reject it) or drops it.
  void EndEditing() { model_.EndEdit(); }
  void CancelEditing() { model_.CancelEdit(); }

  // ---------------------------------------------------------- cursor
  CCellID GetFocusCell() const { return CCellID(model_.CurrentRow(), model_.CurrentColumn()); }
  void SetFocusCell(int row, int column) { model_.SetCursor(row, column); }
  void SetFocusCell(const CCellID& cell) { model_.SetCursor(cell.row, cell.col); }
  int GetCurrentRow() const { return model_.CurrentRow(); }
  int GetCurrentColumn() const { return model_.CurrentColumn(); }
  // Places the cursor on a row, in the current column.
  void SetCurrentRow(int row) { model_.SetCursor(row, model_.CurrentColumn()); }
  BOOL IsFocusCell(int row, int column) const { return model_.IsFocusCell(row, column); }

  // ---------------------------------------------------------- painting
  // Repaints; the grid counts every repaint (its own and the callers').
  void Redraw();
  int GetRedrawCount() const { return model_.RedrawCount(); }
  // The colours of a data cell; derived grids start from their base's.
  // The base paints black on white, and read-only cells on light grey.
  virtual void GetCellColors(const CCellID& cell, CDC* dc, CGridCellColors& colors);
  static constexpr COLORREF kReadOnlyBack = 0xF0F0F0;

  // ---------------------------------------------------------- user actions
  // A click on a data cell (the mouse or a driver); derived grids add their
  // own selection and call the base.
  virtual void CellClick(int row, int column);
  virtual void CellDblClick(int row, int column);
  // The button of a cell whose column has one; an edit in progress stays
  // open for the parent to end or cancel.
  virtual void CellButtonClick(int row, int column);
  BOOL PreTranslateMessage(MSG* msg) override;

  // Geometry: the header row on top, then rows of kRowHeight from the top
  // row on. A point off the data cells (the header, past the rows) gives an
  // invalid cell.
  CCellID GetCellFromPt(CPoint point) const;
  CRect GetCellRect(int row, int column) const;
  // Scrolls so that the row lies in the window.
  void EnsureVisible(int row);
  int GetTopRow() const { return topRow_; }

  // ---------------------------------------------------------- UI drivers
  // Kind "grid"; one line of titles, then one line per row: ">" marks the
  // cursor row, "*" a row painted with a background of its own.
  void DescribeForUi(qzplat::UiDescription& out) const override;
  // click R C [ctrl] [shift], dblclick R C, rclick R C, edit R C TEXT,
  // button R C, key NAME, type TEXT: rows from 1, columns from 1 or by
  // caption, title or field name.
  qzplat::UiActionError PerformUiAction(const qzplat::UiAction& action) override;

  // The window-free state.
  qzgrid::GridModel& Model() { return model_; }
  const qzgrid::GridModel& Model() const { return model_; }

 protected:
  // The rows the grid shows; a plain virtual grid has none.
  virtual int GetVirtualRowCount() const { return 0; }
  virtual CString GetVirtualCellText(int /*row*/, const qzgrid::GridColumnLayout& /*column*/) const {
    return CString();
  }
  virtual BOOL SetVirtualCellText(int /*row*/, const qzgrid::GridColumnLayout& /*column*/, const CString& /*text*/) {
    return FALSE;
  }
  // Finds a column for a driver's name: caption, then title, then field.
  virtual int FindColumnForUi(const std::wstring& name) const;
  void GetBaseCellColors(const CCellID& cell, CGridCellColors& colors) const;

  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  int RowCount() const override { return GetVirtualRowCount(); }
  CString CellText(int row, const qzgrid::GridColumnLayout& column) const override {
    return GetVirtualCellText(row, column);
  }
  bool WriteCell(int row, const qzgrid::GridColumnLayout& column, const CString& text) override {
    return SetVirtualCellText(row, column, text) != FALSE;
  }
  LRESULT OnGridEvent(const qzgrid::GridEvent& event) override;
  // Sends a click as the mouse does, with the modifier keys held.
  qzplat::UiActionError ClickForUi(UINT message, int row, int column, bool ctrl, bool shift);

  qzgrid::GridModel model_;
  int enterEvents_ = 0;  // cell-enter notifications sent so far
  int topRow_ = 0;       // the first row shown below the header
};
