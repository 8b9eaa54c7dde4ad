#include "legality/Dialog_HFJC_GJ.h"

// Until the result window lands there is no window to destroy.
BOOL CDialog_HFJC_GJ::DestroyWindow() { return TRUE; }
