#include "tools/dialog_gjlxchange.h"

#include "common/NotAvailable.h"

// Until the dialog lands, it says so and ends as cancelled.
INT_PTR CDialog_GjLxChange::DoModal() {
  PrintCommandNotAvailable(L"QzGjLxChange");
  return IDCANCEL;
}
