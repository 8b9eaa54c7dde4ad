// "定额信息" (dialog 227): a ration's number, name and unit, the unit from
// the module's unit list or typed.
#pragma once
#include "library/QuotaLibraryModel.h"
#include "platform/mfc/afxwin.h"
#include "suite/qzuikit/combo/CParmControlComboBox.h"

class CDialog_DEWN_DEInfo : public CDialog {
 public:
  explicit CDialog_DEWN_DEInfo(CWnd* parent = nullptr);
  void SetQuotaInfo(const library::RationText& info) { info_ = info; }
  library::RationText GetQuotaInfo() const { return info_; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  CParmControlComboBox m_unit;
  library::RationText info_;
};
