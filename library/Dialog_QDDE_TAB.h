// "定额清单" (dialog 201, modeless): the library picker through which the
// other-items editor assigns a bill item or a quota to its current row. Tab
// 203 switches between the bill page (bill projects only) and the quota
// page; the pages send the user's choice to the owner window (see
// PickerMessages.h). The picker itself changes and saves nothing.
#pragma once
#include "library/Dialog_GJXX_DE.h"
#include "library/Dialog_GJXX_QD.h"
#include "library/PickerPageRect.h"
#include "platform/collections/afxtempl.h"
#include "platform/mfc/acui_dialog.h"
#include "platform/mfc/afxwin.h"

class CDialog_QDDE_TAB : public CAcUiDialog {
 public:
  explicit CDialog_QDDE_TAB(CWnd* parent = nullptr);
  ~CDialog_QDDE_TAB() override;

  // The window that receives the pages' messages, for the picker and both pages.
  void SetOwnerHwnd(HWND owner);
  void AddPage(CDialog* page, const CString& title);
  // Shows page index (when there is one) over the tab's display area and
  // hides the others; returns the page count.
  int ShowPage(int index);
  int GetBillMode() const { return billMode_; }
  const library::PageRect& GetPageRect() const { return pageRect_; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnSelChangeTab(NMHDR* nm, LRESULT* result);
  LRESULT OnKeepFocus(WPARAM, LPARAM) { return 1; }
  DECLARE_MESSAGE_MAP()

 private:
  void MeasurePageRect();

  HWND owner_ = nullptr;
  CDialog_GJXX_QD billPage_;
  CDialog_GJXX_DE quotaPage_;
  CTabCtrl m_tab;
  library::PageRect pageRect_;
  CArray<CDialog*, CDialog*> pages_;
  CStringArray titles_;
  int billMode_ = 1;
};
