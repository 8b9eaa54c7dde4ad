#include "library/dialog_dewh.h"

#include "common/NotAvailable.h"

// Until the dialog lands, it says so and ends as cancelled.
INT_PTR CDialog_DEWH::DoModal() {
  PrintCommandNotAvailable(L"QZDEWEIHU");
  return IDCANCEL;
}
