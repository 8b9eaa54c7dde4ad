// The host's dialog library: a module initialises it at process attach
// before it shows any of the host's dialog bases.
#pragma once

void InitAcUiDLL();

namespace qzplat {
// How often it was initialised (tests).
int AcUiInitCalls();
}  // namespace qzplat
