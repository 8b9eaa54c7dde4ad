#include "tools/dialog_gjlxchange.h"

#include "app/not_available.h"

// Until the dialog lands, it says so and ends as cancelled.
INT_PTR CDialog_GjLxChange::DoModal() {
  PrintCommandNotAvailable(L"QzGjLxChange");
  return IDCANCEL;
}
