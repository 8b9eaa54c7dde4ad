// "定额维护剪切板信息" (dialog 224): the clipboard's table in list 244; a
// right click on a column offers the fields it may fill, and "粘贴" turns
// every list row into a row of the target set. The parsing and the
// mapping are ClipTableParser's.
#pragma once
#include <vector>

#include "library/ClipTableParser.h"
#include "platform/mfc/acui_dialog.h"
#include "platform/mfc/afxwin.h"
#include "suite/qztables/NDataModelDataSet.h"

class CDialog_DEWH_ClipTable : public CAcUiDialog {
 public:
  explicit CDialog_DEWH_ClipTable(CWnd* parent = nullptr);

  void SetTargetDataSet(NDataModelDataSet* target) { target_ = target; }
  void SetBillMode(int mode) { mode_ = mode; }

  // Fill the list from the clipboard (quota and bill mode).
  void LoadClipboardDe();
  void LoadClipboardQd();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnDeleteSelectedRow();
  afx_msg void OnListRClick(NMHDR* nm, LRESULT* result);
  afx_msg void OnChoice(UINT command);
  LRESULT OnKeepFocus(WPARAM, LPARAM) { return 1; }
  DECLARE_MESSAGE_MAP()

 private:
  void LoadClipboard(bool billMode);
  UINT FirstCommand() const;

  CListCtrl m_list;
  NDataModelDataSet* target_ = nullptr;
  int mode_ = 0;
  int columns_ = 0;
  int menuColumn_ = -1;               // the table column the open menu is for
  std::vector<int> columnOfChoice_;   // per choice, the table column (-1 none)
};
