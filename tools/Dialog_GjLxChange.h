// Dialog 235 "构件类型转换": a tab per configured category, the source type
// and the current floor's components of it with check boxes, "全选", the
// target type and the configuration's help; OK converts the checked
// components. The state and the conversion are CGjLxChangeLogic's.
#pragma once
#include "platform/mfc/afxwin.h"
#include "platform/mfc/combo_box.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/tab_ctrl.h"
#include "suite/qzquantui/tree/CGJType_TreeCtrl.h"
#include "tools/GjLxChangeLogic.h"

class CDialog_GjLxChange : public CDialog, public CGjLxChangeLogic, private ITypeChangeControls {
 public:
  explicit CDialog_GjLxChange(CWnd* parent = nullptr);
  // For the tests: a dialog over a configuration given.
  CDialog_GjLxChange(std::unique_ptr<CChangeComTypeConfig> config, CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  afx_msg void OnCbnSelchangeSource();
  afx_msg void OnCbnSelchangeTarget();
  afx_msg void OnTcnSelchangeTab(NMHDR* header, LRESULT* result);
  afx_msg void OnBnClickedCheckAll();
  afx_msg void OnTreeItemNotify(NMHDR* header, LRESULT* result);
  afx_msg void OnBnClickedOk();
  DECLARE_MESSAGE_MAP()

 private:
  void ShowSources(const CStringArray& names, const CString& selected) override;
  void ShowTargets(const CStringArray& names, const CString& selected) override;
  void ShowComponents(const CStringArray& labels, const CStringArray& codes, const CUIntArray& checks) override;
  static void FillCombo(CComboBox& combo, const CStringArray& names, const CString& selected);
  CString ComboText(CComboBox& combo) const;
  // The marks set by hand in the tree become the current page's.
  void SyncTreeChecks();
  void ShowPage();

  CTabCtrl m_tab;
  CComboBox m_source;
  CComboBox m_target;
  CGJType_TreeCtrl m_tree;
};
