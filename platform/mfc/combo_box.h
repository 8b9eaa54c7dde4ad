// CComboBox (window class "ComboBox"). A drop-down list shows the selected
// item's text; a drop-down or simple combo has an edit text of its own.
#pragma once
#include "platform/mfc/wnd.h"

class CComboBox : public CWnd {
  DECLARE_DYNCREATE(CComboBox)

 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  int AddString(LPCTSTR text);
  int InsertString(int index, LPCTSTR text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetLBText(int index, LPTSTR buffer) const;
  void GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const;
  int FindString(int startAfter, LPCTSTR prefix) const;
  int FindStringExact(int startAfter, LPCTSTR text) const;
  int SelectString(int startAfter, LPCTSTR prefix);
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  void* GetItemDataPtr(int index) const { return reinterpret_cast<void*>(GetItemData(index)); }
  int SetItemDataPtr(int index, void* p) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(p)); }
  int SetItemHeight(int index, UINT height);
  int GetItemHeight(int index) const;
  void ShowDropDown(BOOL show = TRUE);
  BOOL GetDroppedState() const;
};
