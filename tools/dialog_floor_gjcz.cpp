#include "tools/dialog_floor_gjcz.h"

#include "common/NotAvailable.h"

// Until the dialog lands, it says so and ends as cancelled.
INT_PTR CDialog_floor_GJCZ::DoModal() {
  PrintCommandNotAvailable(L"VIEW_REFERENCEGJ");
  return IDCANCEL;
}
