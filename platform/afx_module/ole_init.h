// COM initialisation of the class library. Nothing of COM runs here, so it
// only answers; the host (--ole-fails) and tests can make it fail, as it
// does on the target when COM cannot start in the process.
#pragma once
#include "platform/win/windef.h"

BOOL AfxOleInit();

namespace qzplat {
void SetOleInitFails(bool fails);
int OleInitCalls();
}  // namespace qzplat
