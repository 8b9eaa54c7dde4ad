#include "library/Dialog_QDDE_TAB.h"

#include "resources/resource.h"
#include "suite/qzprojdb/CProjectInfoOpr.h"

BEGIN_MESSAGE_MAP(CDialog_QDDE_TAB, CAcUiDialog)
  ON_WM_SIZE()
  ON_NOTIFY(TCN_SELCHANGE, IDC_QDDE_TAB, &CDialog_QDDE_TAB::OnSelChangeTab)
  ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDialog_QDDE_TAB::OnKeepFocus)
END_MESSAGE_MAP()

CDialog_QDDE_TAB::CDialog_QDDE_TAB(CWnd* parent) : CAcUiDialog(IDD_QDDE_TAB, parent) {}

CDialog_QDDE_TAB::~CDialog_QDDE_TAB() {
  // The pages are child windows of this one: they go with it, before their objects.
  if (m_hWnd) DestroyWindow();
}

void CDialog_QDDE_TAB::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_QDDE_TAB, m_tab);
}

void CDialog_QDDE_TAB::SetOwnerHwnd(HWND owner) {
  owner_ = owner;
  billPage_.SetOwnerHwnd(owner);
  quotaPage_.SetOwnerHwnd(owner);
}

void CDialog_QDDE_TAB::AddPage(CDialog* page, const CString& title) {
  pages_.Add(page);
  titles_.Add(title);
}

BOOL CDialog_QDDE_TAB::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  int mode = 1;
  billMode_ = CProjectInfoOpr::GetProjectQDMode(mode) ? mode : 1;
  if (billMode_ != 0 && billPage_.Create(IDD_GJXX_QD, this)) AddPage(&billPage_, L"清单");
  if (quotaPage_.Create(IDD_GJXX_DE, this)) AddPage(&quotaPage_, L"定额");
  for (int i = 0; i < titles_.GetSize(); ++i) m_tab.InsertItem(i, titles_[i]);
  MeasurePageRect();
  ShowPage(0);
  return TRUE;
}

void CDialog_QDDE_TAB::MeasurePageRect() {
  CRect tab;
  m_tab.GetWindowRect(&tab);
  ScreenToClient(&tab);
  pageRect_ = library::PickerPageRect(tab);
}

void CDialog_QDDE_TAB::OnSize(UINT type, int cx, int cy) {
  CAcUiDialog::OnSize(type, cx, cy);
  // The first WM_SIZE comes while the window is made, before the tab exists.
  if (m_tab.GetSafeHwnd()) MeasurePageRect();
}

int CDialog_QDDE_TAB::ShowPage(int index) {
  const int count = pages_.GetSize();
  if (index < 0 || index >= count) return count;
  for (int i = 0; i < count; ++i)
    if (i != index) pages_[i]->ShowWindow(SW_HIDE);
  pages_[index]->SetWindowPos(&wndTop, pageRect_.x, pageRect_.y, pageRect_.cx, pageRect_.cy, SWP_SHOWWINDOW);
  m_tab.SetCurSel(index);
  return count;
}

void CDialog_QDDE_TAB::OnSelChangeTab(NMHDR*, LRESULT* result) {
  *result = 0;
  ShowPage(m_tab.GetCurFocus());
}
