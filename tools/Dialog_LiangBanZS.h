// Dialog 211 "梁板折算": the beam/slab conversions of the current floor, one
// tree item per conversion labelled with its slab thickness; a click on an
// item shows its beam volume, slab volume, slab area and thickness. The
// buttons "新增折算" and "删除折算结果" do nothing.
#pragma once
#include "platform/mfc/adui_dialog.h"
#include "suite/qzquantui/tree/CGJType_TreeCtrl.h"

class CDialog_LiangBanZS : public CAdUiDialog {
 public:
  explicit CDialog_LiangBanZS(CWnd* parent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  afx_msg void OnTreeItemNotify(NMHDR* header, LRESULT* result);
  afx_msg void OnBnClickedAddConversion();
  afx_msg void OnBnClickedDeleteResult();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  void FillTree();
  void ShowRow(HTREEITEM item);

  CGJType_TreeCtrl m_tree;
};
