#include "library/dialog_dewh.h"

#include "app/not_available.h"

// Until the dialog lands, it says so and ends as cancelled.
INT_PTR CDialog_DEWH::DoModal() {
  PrintCommandNotAvailable(L"QZDEWEIHU");
  return IDCANCEL;
}
