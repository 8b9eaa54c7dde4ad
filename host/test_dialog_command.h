// HOSTTESTDIALOG: shows the window layer's self-test dialog of the host's own
// resources (resources/qzhost.rc beside the program) modally, with the
// project's floors in its tree, so that a user or a script can see a dialog
// as text and act on it. On OK the entered name, the check box and the chosen
// floor are printed.
#pragma once
#include <string>

namespace qzhost {

void AddTestDialogCommand(const std::wstring& programDir);

}  // namespace qzhost
