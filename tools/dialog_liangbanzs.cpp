#include "tools/dialog_liangbanzs.h"

#include "common/NotAvailable.h"

// Until the dialog lands, it says so and ends as cancelled.
INT_PTR CDialog_LiangBanZS::DoModal() {
  PrintCommandNotAvailable(L"GCL_LBZS");
  return IDCANCEL;
}
