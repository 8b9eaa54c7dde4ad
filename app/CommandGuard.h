// The command guard: a command body runs inside an exception filter that
// hands any fault or C++ exception to the suite's crash guard with the
// rescue routine that saves the current drawing. When the crash guard's
// verdict is to handle it here, the command ends at once; otherwise the
// exception goes on to the host.
#pragma once

using CommandBody = void (*)();

void RunGuardedCommand(CommandBody body);
