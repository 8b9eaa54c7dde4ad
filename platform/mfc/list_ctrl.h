// CListCtrl (window class "SysListView32"), in report layout: columns,
// rows with sub-item texts, item data, images, states, check boxes
// (LVS_EX_CHECKBOXES: state image 1 clear, 2 checked), selection and hit
// tests. Rows are as high as the tallest small or state image, at least 16.
//
// As on the target, every change of an item's state sends LVN_ITEMCHANGING
// and LVN_ITEMCHANGED, also when a program makes it; a user's click on a
// check box changes the check and then sends NM_CLICK.
#pragma once
#include "platform/win/commctrl.h"
#include "platform/mfc/wnd.h"

class CImageList;

// The class library's iteration position (1 + an index here).
struct QzPositionTag;
using POSITION = QzPositionTag*;

class CListCtrl : public CWnd {
  DECLARE_DYNCREATE(CListCtrl)

 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  DWORD GetExtendedStyle() const;
  DWORD SetExtendedStyle(DWORD exStyle);

  int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
  int InsertColumn(int column, const LVCOLUMN* info);
  BOOL DeleteColumn(int column);
  int GetColumnCount() const;
  int GetColumnWidth(int column) const;
  BOOL SetColumnWidth(int column, int width);
  BOOL GetColumn(int column, LVCOLUMN* info) const;

  int InsertItem(int item, LPCTSTR text);
  int InsertItem(int item, LPCTSTR text, int image);
  int InsertItem(const LVITEM* item);
  int InsertItem(UINT mask, int item, LPCTSTR text, UINT state, UINT stateMask, int image, LPARAM lParam);
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  BOOL SetItemText(int item, int subItem, LPCTSTR text);
  CString GetItemText(int item, int subItem) const;
  int GetItemText(int item, int subItem, LPTSTR buffer, int length) const;
  BOOL SetItemData(int item, DWORD_PTR data);
  DWORD_PTR GetItemData(int item) const;
  BOOL GetItem(LVITEM* item) const;
  BOOL SetItem(const LVITEM* item);
  BOOL SetItem(int item, int subItem, UINT mask, LPCTSTR text, int image, UINT state, UINT stateMask, LPARAM lParam);
  UINT GetItemState(int item, UINT mask) const;
  BOOL SetItemState(int item, UINT state, UINT mask);
  BOOL GetCheck(int item) const;
  BOOL SetCheck(int item, BOOL check = TRUE);

  int GetNextItem(int start, int flags) const;
  int GetSelectedCount() const;
  int GetSelectionMark() const;
  int SetSelectionMark(int item);
  POSITION GetFirstSelectedItemPosition() const;
  int GetNextSelectedItem(POSITION& position) const;
  int FindItem(LVFINDINFO* info, int start = -1) const;
  BOOL EnsureVisible(int item, BOOL partialOK);
  int GetTopIndex() const { return 0; }

  int HitTest(CPoint point, UINT* flags = nullptr) const;
  int HitTest(LVHITTESTINFO* info) const;
  int SubItemHitTest(LVHITTESTINFO* info) const;
  BOOL GetItemRect(int item, LPRECT rect, UINT code) const;
  BOOL GetSubItemRect(int item, int subItem, int area, CRect& rect) const;

  CImageList* SetImageList(CImageList* list, int which);
  CImageList* GetImageList(int which) const;
};
