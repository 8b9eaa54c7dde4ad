/*
 * Connects the virtual grid to a data set through source_, which answers the row count, cell texts
 * and edits the base class asks for. The layout and the set can be given in either order.
 */
#include "suite/qzgrid/CGridCtrlForDataSet.h"

IMPLEMENT_DYNCREATE(CGridCtrlForDataSet, CVirtualGridCtrl)

BEGIN_MESSAGE_MAP(CGridCtrlForDataSet, CVirtualGridCtrl)
END_MESSAGE_MAP()

CGridCtrlForDataSet::CGridCtrlForDataSet() = default;

BOOL CGridCtrlForDataSet::LoadGridSet(LPCTSTR face) {
  qzgrid::GridLayout layout;
  const bool ok = qzgrid::ParseGridLayout(face, layout, &layoutError_);
  // Applied even when parsing failed, so the columns of an earlier layout do not stay on screen.
  SetLayout(layout);
  return ok ? TRUE : FALSE;
}

BOOL CGridCtrlForDataSet::SetDataSet(NDataModelDataSet* set) {
  source_.Bind(set);
  // The model must drop what it knew of the old rows before the repaint asks for cells.
  Model().Rebind();
  Redraw();
  return TRUE;
}

CString CGridCtrlForDataSet::GetColumnFieldName(int column) const {
  const auto* c = Model().Column(column);
  return c ? c->fieldName : CString();
}

void CGridCtrlForDataSet::GetCellColors(const CCellID& cell, CDC* dc, CGridCellColors& colors) {
  CVirtualGridCtrl::GetCellColors(cell, dc, colors);
}

BOOL CGridCtrlForDataSet::PreTranslateMessage(MSG* msg) { return CVirtualGridCtrl::PreTranslateMessage(msg); }
