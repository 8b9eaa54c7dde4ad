// "复制至楼层" (dialog 222): the floors that rows are copied to, as a tree
// of check boxes with "全部选" and "全不选". The caller puts the offered
// names into m_floorNames; after OK it holds the checked ones, in offered
// order; after Cancel the offered ones.
#pragma once
#include <memory>
#include <vector>

#include "otheritems/FloorChooserModel.h"
#include "platform/mfc/afxwin.h"

class CDlgCopy2Floor : public CDialog {
 public:
  explicit CDlgCopy2Floor(CWnd* parent = nullptr);
  ~CDlgCopy2Floor() override;

  CStringArray m_floorNames;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnBnClickedCheckAll();
  afx_msg void OnBnClickedUncheckAll();
  DECLARE_MESSAGE_MAP()

 private:
  // The tree's check boxes and the two buttons as the chooser has them.
  void ShowChooser();

  CTreeCtrl m_tree;
  CButton m_btnCheckAll;
  CButton m_btnUncheckAll;
  std::vector<HTREEITEM> items_;
  std::unique_ptr<otheritems::FloorChooserModel> chooser_;
};
