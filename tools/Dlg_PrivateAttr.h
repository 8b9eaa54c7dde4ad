// Dialog 232 "私有属性": how the components of the private-attribute
// adjustment are picked, freely (220) or as the columns against the picked
// walls (221) of the column type of combo 316 (shown for 221 only).
#pragma once
#include "platform/mfc/acui_dialog.h"
#include "suite/qzuikit/combo/CParmControlComboBox.h"

class CDlg_PrivateAttr : public CAcUiDialog {
 public:
  explicit CDlg_PrivateAttr(CWnd* parent = nullptr);

  // 0 free choice, 1 columns against walls.
  int GetSelectMode() const { return SelectMode; }
  // The combo's list: "name\type;" per column type.
  static constexpr const wchar_t* kColumnTypes = L"砼柱\\201;暗柱\\203;";
  // The names and values of a "name\value;" list.
  static void ParseNamedValues(const CString& list, CStringArray& names, CStringArray& values);

  int SelectMode = 0;
  int ColumnType = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnBnClickedFreeSelect();
  afx_msg void OnBnClickedWallColumns();
  DECLARE_MESSAGE_MAP()

 private:
  CParmControlComboBox m_columnType;
};
