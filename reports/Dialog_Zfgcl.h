// Page "做法工程量" of the region-check tab dialog (template 216, a child
// dialog): the region's quantities per bill or quota item in grid 224. Its
// rows are built once, when its window is made (ZfgclRows.h).
#pragma once
#include <memory>

#include "platform/collections/afxtempl.h"
#include "platform/mfc/afxwin.h"
#include "reports/DataSetItemInfo_Zfgcl.h"
#include "suite/qzgrid/CGridCtrlForDataSet.h"

class CDialog_Zfgcl : public CDialog {
 public:
  explicit CDialog_Zfgcl(CWnd* parent = nullptr);
  ~CDialog_Zfgcl() override;

  // The region's lists, read when the window is made; they stay the caller's.
  void SetRegion(const CUIntArray* comIds, const CStringArray* handles) {
    comIds_ = comIds;
    handles_ = handles;
  }
  void BuildRows();
  // The rows, while the window exists; null after it was destroyed.
  CDataSetItemInfo_Zfgcl* ItemSet() { return m_pItems.get(); }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnClose();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  void ReleaseItems();

  std::unique_ptr<CDataSetItemInfo_Zfgcl> m_pItems;
  CGridCtrlForDataSet m_grid;
  const CUIntArray* comIds_ = nullptr;
  const CStringArray* handles_ = nullptr;
};
