// The new-bill dialog for the host: no command of the module opens
// CDialog_ADD_QD, so the module exports qzShowAddQdDialog (app/ArxExports.cpp)
// and the host's command HOSTADDQD calls it. It opens the dialog as an
// opener would and prints the choice the opener reads.
#pragma once

namespace qzapp {
// code: the bill code; codes: bill numbers the opener knows to be taken,
// separated by "," (may be null). Returns the dialog's result (IDOK,
// IDCANCEL, or -1 when it cannot be made).
int ShowAddQdDialog(const wchar_t* code, const wchar_t* codes);
}  // namespace qzapp
