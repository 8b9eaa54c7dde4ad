// The note a command prints while the subsystem behind it is not built yet.
#pragma once

// Prints, on its own line of the command line, that the command is not available yet.
void PrintCommandNotAvailable(const wchar_t* command);
