// Notifications the tree grid sends to its parent as WM_NOTIFY, with an
// NM_GRIDVIEW (qzgrid/grid_notify.h): the common controls' click codes,
// carried in NMHDR::code as the operating system defines them, and the
// suite's grid code 65352 when an edit ends (an answer of 2 rejects it).
//
// Rows are grid rows: row 0 is the header and row r shows data-set row r.
#pragma once
#include "platform/win/commctrl.h"

namespace qztreegrid {

inline constexpr UINT kTreeGridNotifyClick = NM_CLICK;
inline constexpr UINT kTreeGridNotifyDblClick = NM_DBLCLK;
// The selected row changed (sent before the click that changed it).
inline constexpr UINT kTreeGridNotifySelChanged = LVN_ITEMCHANGED;

}  // namespace qztreegrid
