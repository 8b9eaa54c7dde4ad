#include "suite/qzgrid/GridParentNotify.h"

#include "suite/qzgrid/GridNotify.h"

namespace qzgrid {

LRESULT NotifyGridParent(CWnd& grid, UINT code, int row, int column, const CString& text) {
  CWnd* parent = grid.m_hWnd ? grid.GetParent() : nullptr;
  if (!parent) return 0;
  NM_GRIDVIEW nm;
  nm.hdr.hwndFrom = grid.m_hWnd;
  nm.hdr.idFrom = static_cast<UINT_PTR>(grid.GetDlgCtrlID());
  nm.hdr.code = code;
  nm.iRow = row;
  nm.iColumn = column;
  nm.pszText = text.GetString();
  return parent->SendMessage(WM_NOTIFY, static_cast<WPARAM>(nm.hdr.idFrom), reinterpret_cast<LPARAM>(&nm));
}

}  // namespace qzgrid
