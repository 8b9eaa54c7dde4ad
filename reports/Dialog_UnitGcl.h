// Page "单位工程量" of the region-check tab dialog (template 4001, a child
// dialog): the region's quota results (grid 231) and bill results (grid
// 225) summed per unit. Built once, when its window is made (UnitGclRows.h).
#pragma once
#include <memory>

#include "platform/collections/afxtempl.h"
#include "platform/mfc/afxwin.h"
#include "reports/DataSetItemInfo_UnitGcl.h"
#include "suite/qzgrid/CGridCtrlForDataSet.h"

class CDialog_UnitGcl : public CDialog {
 public:
  explicit CDialog_UnitGcl(CWnd* parent = nullptr);
  ~CDialog_UnitGcl() override;

  void SetRegion(const CUIntArray* comIds, const CStringArray* handles) {
    comIds_ = comIds;
    handles_ = handles;
  }
  void BuildRows();
  CDataSetItemInfo_UnitGcl* QuotaSet() { return m_pQuotaItems.get(); }
  CDataSetItemInfo_UnitGcl* BillSet() { return m_pBillItems.get(); }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  std::unique_ptr<CDataSetItemInfo_UnitGcl> m_pQuotaItems;
  std::unique_ptr<CDataSetItemInfo_UnitGcl> m_pBillItems;
  CGridCtrlForDataSet m_gridBill;
  CGridCtrlForDataSet m_gridQuota;
  const CUIntArray* comIds_ = nullptr;
  const CStringArray* handles_ = nullptr;
};
