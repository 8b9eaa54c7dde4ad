// A grid's notification to its parent window: WM_NOTIFY with an NM_GRIDVIEW
// of the cell; the parent's answer is the result (2 rejects an edit).
#pragma once
#include "platform/mfc/afxwin.h"

namespace qzgrid {

LRESULT NotifyGridParent(CWnd& grid, UINT code, int row, int column, const CString& text);

}  // namespace qzgrid
