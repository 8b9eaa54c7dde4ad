#include "reports/Dialog_Qygjjy_Tab.h"

#include <algorithm>
#include <exception>

#include "common/DocResourceScope.h"
#include "platform/ole/dispatch_driver.h"
#include "reports/Dialog_Select.h"
#include "reports/ExportToExcel.h"
#include "resources/resource.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "suite/qzprojdata/progress/CProgressDlg_Control.h"

namespace {
constexpr UINT kWmAcadKeepFocus = 0x7101;

void ExportWithProgress(NDataModelDataSet* items, bool unitPage) {
  CProgressDlg_Control progress;
  CProgressDlg_Control::CProgressInfo info;
  info.m_strCaption = L"正在导出!(此时不要操作Excel.)";
  progress.SetProgressInfo(info);
  CExportToExcel exporter;
  if (!exporter.m_nStarted) return;
  if (unitPage)
    exporter.ExportUnitGcl(items);
  else
    exporter.ExportZfgcl(items);
}
}  // namespace

BEGIN_MESSAGE_MAP(CDialog_Qygjjy_Tab, CDialog)
  ON_BN_CLICKED(IDC_QYGJJY_EXPORT, &CDialog_Qygjjy_Tab::OnBnClickedExportExcel)
  ON_MESSAGE(kWmAcadKeepFocus, &CDialog_Qygjjy_Tab::OnAcadKeepFocus)
  ON_NOTIFY(TCN_SELCHANGE, IDC_QYGJJY_TAB, &CDialog_Qygjjy_Tab::OnTcnSelchangeTab)
END_MESSAGE_MAP()

CDialog_Qygjjy_Tab::CDialog_Qygjjy_Tab(CWnd* parent) : CDialog(IDD_QYGJJY_TAB, parent) {}

void CDialog_Qygjjy_Tab::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_QYGJJY_TAB, m_tab);
}

void CDialog_Qygjjy_Tab::AddPage(CDialog* page, CString title) {
  m_pages.Add(page);
  m_pageTitles.Add(title);
}

BOOL CDialog_Qygjjy_Tab::OnInitDialog() {
  CDialog::OnInitDialog();
  // The pages read the lists when they are made: hand them over first.
  m_pageZfgcl.SetRegion(&m_comIds, &m_handles);
  m_pageUnitGcl.SetRegion(&m_comIds, &m_handles);
  m_pageZfgcl.Create(IDD_ZFGCL, this);
  AddPage(&m_pageZfgcl, L"做法工程量");
  m_pageUnitGcl.Create(IDD_UNITGCL, this);
  AddPage(&m_pageUnitGcl, L"单位工程量");

  int pageWidth = 0, pageHeight = 0;
  for (int i = 0; i < m_pages.GetSize(); ++i) {
    m_tab.InsertItem(TCIF_TEXT, i, m_pageTitles.GetAt(i), 0, 0);
    CRect r;
    m_pages.GetAt(i)->GetWindowRect(&r);
    pageWidth = std::max(pageWidth, static_cast<int>(r.Width()));
    pageHeight = std::max(pageHeight, static_cast<int>(r.Height()));
  }
  CRect tabRect(0, 0, pageWidth, pageHeight);
  m_tab.AdjustRect(TRUE, &tabRect);
  tabRect.OffsetRect(10 - tabRect.left, 10 - tabRect.top);
  m_tab.SetWindowPos(nullptr, tabRect.left, tabRect.top, tabRect.Width(), tabRect.Height(), SWP_NOZORDER);
  CRect display = tabRect;
  m_tab.AdjustRect(FALSE, &display);
  m_pageLeft = display.left;
  m_pageTop = display.top;
  m_pageWidth = display.Width();
  m_pageHeight = display.Height();

  CRect exitRect, exportRect;
  CWnd* exitButton = GetDlgItem(IDCANCEL);
  CWnd* exportButton = GetDlgItem(IDC_QYGJJY_EXPORT);
  if (exitButton && exportButton) {
    exitButton->GetWindowRect(&exitRect);
    exportButton->GetWindowRect(&exportRect);
    exitButton->SetWindowPos(nullptr, tabRect.right - 10 - exitRect.Width(), tabRect.bottom + 4, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER);
    exportButton->SetWindowPos(nullptr, tabRect.right - 32 - 2 * exitRect.Width(), tabRect.bottom + 4, 0, 0,
                               SWP_NOSIZE | SWP_NOZORDER);
  }
  const int width = tabRect.right + 10 + 2 * GetSystemMetrics(SM_CXDLGFRAME);
  const int height = tabRect.bottom + exportRect.Height() + 2 * 4 + 2 * GetSystemMetrics(SM_CYDLGFRAME) +
                     GetSystemMetrics(SM_CYCAPTION);
  SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
  if (m_pages.GetSize() > 0) ShowPage(0);
  return TRUE;
}

int CDialog_Qygjjy_Tab::ShowPage(int index) {
  const int count = m_pages.GetSize();
  if (index < 0 || index >= count) return count;
  m_currentPage = index;
  for (int i = 0; i < count; ++i)
    if (i != index) m_pages.GetAt(i)->ShowWindow(SW_HIDE);
  CDialog* page = m_pages.GetAt(index);
  page->SetWindowPos(&CWnd::wndTop, m_pageLeft, m_pageTop, m_pageWidth, m_pageHeight, SWP_SHOWWINDOW);
  page->SetFocus();
  return count;
}

void CDialog_Qygjjy_Tab::OnTcnSelchangeTab(NMHDR*, LRESULT* result) {
  ShowPage(m_tab.GetCurFocus());
  if (result) *result = 0;
}

LRESULT CDialog_Qygjjy_Tab::OnAcadKeepFocus(WPARAM, LPARAM) { return 1; }

void CDialog_Qygjjy_Tab::OnCancel() { CDialog::OnCancel(); }

void CDialog_Qygjjy_Tab::OnBnClickedExportExcel() {
  try {
    const int item = m_tab.GetCurSel();
    if (item == 0) {
      ExportWithProgress(m_pageZfgcl.ItemSet(), false);
    } else if (item == 1) {
      int answer = IDCANCEL;
      int choice = 1;
      {
        CDocResourceScope scope;
        CDialog_Select select(nullptr);
        answer = static_cast<int>(select.DoModal());
        choice = select.m_nChoice;
      }
      if (answer == IDOK)
        ExportWithProgress(choice == 1 ? static_cast<NDataModelDataSet*>(m_pageUnitGcl.BillSet())
                                       : static_cast<NDataModelDataSet*>(m_pageUnitGcl.QuotaSet()),
                           true);
    }
    return;
  } catch (CException* e) {
    e->Delete();
  } catch (const std::exception&) {
  }
  UIFunction::QZMessageBox(L"导出Excel时,请不要操作Excel!", L"", 0);
}
