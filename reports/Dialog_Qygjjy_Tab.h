// "区域构件校验" (template 215): the quantities of one checked region of
// the drawing in two tab pages, "做法工程量" and "单位工程量", each
// exported to a workbook with "导出至Excel". The opener fills the two
// region lists (component ids and entity handle texts) before DoModal;
// the pages are handed the lists when they are made.
#pragma once
#include "platform/collections/afxtempl.h"
#include "platform/mfc/afxwin.h"
#include "reports/Dialog_UnitGcl.h"
#include "reports/Dialog_Zfgcl.h"

class CDialog_Qygjjy_Tab : public CDialog {
 public:
  explicit CDialog_Qygjjy_Tab(CWnd* parent = nullptr);

  void AddPage(CDialog* page, CString title);
  // Shows page index and hides the others; an index out of range changes
  // nothing. Returns the number of pages.
  int ShowPage(int index);

  CTabCtrl m_tab;
  CDialog_Zfgcl m_pageZfgcl;
  CDialog_UnitGcl m_pageUnitGcl;
  CUIntArray m_comIds;
  CStringArray m_handles;
  CArray<CDialog*, CDialog*> m_pages;
  CStringArray m_pageTitles;
  int m_pageLeft = 0, m_pageTop = 0, m_pageWidth = 0, m_pageHeight = 0;
  int m_currentPage = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  afx_msg void OnBnClickedExportExcel();
  afx_msg LRESULT OnAcadKeepFocus(WPARAM, LPARAM);
  afx_msg void OnTcnSelchangeTab(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()
};
