// "添加新清单" (dialog 217): asks for a new bill item under a bill code
// (the next free number and, optionally, a bill of the project whose
// calculation items are to be copied) or for one of the bill items the
// project already has under the code, showing its name, unit and
// characteristics. It writes no table: the opener reads the choice from the
// public fields after IDOK. The decisions are AddQdModel's.
#pragma once
#include <memory>

#include "library/AddQdModel.h"
#include "platform/collections/afxtempl.h"
#include "platform/mfc/afxwin.h"
#include "suite/qzfoundation/CDialog_Common.h"
#include "suite/qztables/NDataModelDataSet.h"
#include "suite/qzuikit/combo/CParmControlComboBox.h"
#include "suite/qzuikit/grid/CGridCtrl_ParmsValue.h"

class CDialog_ADD_QD : public CDialog_Common {
 public:
  explicit CDialog_ADD_QD(CWnd* parent = nullptr);
  ~CDialog_ADD_QD() override;

  // Before DoModal: the bill code, and bill numbers the opener knows to be taken.
  void SetInput(CString code, CStringArray& codes);
  CString GetNodeCode() const { return m_strNodeCode; }

  // The choice, after IDOK.
  int m_nNewQd = 0;        // 1 for a new bill item
  int m_nCopyRow = 0;      // the row of the bill results whose calculation items are copied (0: none)
  CString m_strCopyText;   // the copy choice as shown
  CString m_strQdCode;     // the bill code given, then the new or chosen bill number
  CString m_strNodeCode;   // the node code of the new or chosen item

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnNMClickTree(NMHDR* nm, LRESULT* result);
  afx_msg void OnBnClickedAddNew();
  afx_msg void OnBnClickedUseExisting();
  afx_msg void OnClose();
  LRESULT OnKeepFocus(WPARAM, LPARAM) { return 1; }
  DECLARE_MESSAGE_MAP()

 private:
  void InitControls();
  void UpdateControls();
  void InsertTreeItem(const CString& text, int row);
  void ReleaseCharacteristics();

  CButton m_radioNew;
  CTreeCtrl m_tree;
  CStatic m_info;
  CEdit m_editNumber;
  CEdit m_editCode;
  CParmControlComboBox m_comboCopy;
  CGridCtrl_ParmsValue m_grid;
  std::unique_ptr<NDataModelDataSet> results_;
  std::unique_ptr<NDataModelDataSet> characteristics_;  // what grid 272 shows
  std::unique_ptr<library::AddQdModel> model_;
  int m_nCurrentRow = -1;
  CStringArray m_codes;
};
