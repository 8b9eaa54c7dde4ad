#include "library/dialog_qdwh.h"

#include "app/not_available.h"

// Until the dialog lands, it says so and ends as cancelled.
INT_PTR CDialog_QDWH::DoModal() {
  PrintCommandNotAvailable(L"QZQDWEIHU");
  return IDCANCEL;
}
