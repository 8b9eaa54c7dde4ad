// "清单信息" (dialog 4002): a bill item's number, name, unit and measure item.
#pragma once
#include "library/BillLibraryModel.h"
#include "platform/mfc/afxwin.h"

class CDialog_QDWH_QdInfo : public CDialog {
 public:
  explicit CDialog_QDWH_QdInfo(CWnd* parent = nullptr);
  void SetBillInfo(const library::BillText& info) { info_ = info; }
  library::BillText GetBillInfo() const { return info_; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  library::BillText info_;
};
