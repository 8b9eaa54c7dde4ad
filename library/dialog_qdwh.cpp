#include "library/dialog_qdwh.h"

#include "common/NotAvailable.h"

// Until the dialog lands, it says so and ends as cancelled.
INT_PTR CDialog_QDWH::DoModal() {
  PrintCommandNotAvailable(L"QZQDWEIHU");
  return IDCANCEL;
}
