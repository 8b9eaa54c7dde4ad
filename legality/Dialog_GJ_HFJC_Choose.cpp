#include "legality/Dialog_GJ_HFJC_Choose.h"

#include "common/NotAvailable.h"

// Until the dialog lands, it says so and ends as cancelled.
INT_PTR CDialog_GJ_HFJC_Choose::DoModal() {
  PrintCommandNotAvailable(L"HFXJC_F");
  return IDCANCEL;
}
