// Notification codes the suite's grids send to their parent as WM_NOTIFY.
//
// The codes are 16-bit values: NMHDR::code carries them zero-extended
// (65352 is 0x0000FF48), and parents compare the whole code against these
// constants. They are never negative ints (-184 would be 0xFFFFFF48 and
// match nothing).
//
// Rows in these notifications are grid rows counted from 0 below the fixed
// header row, so data-set row = row + 1; columns count from 0.
#pragma once
#include "platform/text/cstring.h"
#include "platform/win/winuser.h"
#include "platform/win/windef.h"

// What a grid's WM_NOTIFY carries (lParam points to it; hdr.code is the
// notification code). The text lives only while the notification is sent.
struct NM_GRIDVIEW {
  NMHDR hdr;
  int iRow = -1;
  int iColumn = -1;
  LPCWSTR pszText = L"";
};

namespace qzgrid {

// A notification as a grid's window-free model raises it, before its window
// turns it into a WM_NOTIFY (rows as that model counts them).
struct GridEvent {
  UINT code = 0;
  int row = -1;
  int column = -1;
  CString text;
};

// A cell was edited: carries the new text. A result of kGridRejectEdit
// rejects the edit and the cell keeps its old text; any other result lets
// the grid write the text into its data.
inline constexpr UINT kGridNotifyEndEdit = 65352;  // 0xFF48
// A cell is entered for editing by a click: carries the cell's current
// text. The parent may make the column read-only in answer; the grid starts
// editing only when the cell is still editable afterwards.
inline constexpr UINT kGridNotifyCellEnter = 65355;  // 0xFF4B
// The same, entered from the keyboard (F2 or a typed character).
inline constexpr UINT kGridNotifyCellEnterByKey = 65335;  // 0xFF37
// The same, entered by a double click.
inline constexpr UINT kGridNotifyCellEnterByDblClick = 65336;  // 0xFF38
// The button of a cell was pressed: carries the column and the row; the
// parent answers 0.
inline constexpr UINT kGridNotifyCellButton = 65373;  // 0xFF5D

// The answer to kGridNotifyEndEdit that rejects the edit.
inline constexpr LRESULT kGridRejectEdit = 2;

// True for the three ways of entering a cell for editing.
constexpr bool IsGridCellEnter(UINT code) {
  return code == kGridNotifyCellEnter || code == kGridNotifyCellEnterByKey || code == kGridNotifyCellEnterByDblClick;
}

}  // namespace qzgrid
