// The host's main frame window, the owner of the module's modeless windows.
// The window layer makes the frame and enters it here; null until then.
#pragma once

class CWnd;

CWnd* acedGetAcadFrame();

namespace qzplat {
void SetAcadFrame(CWnd* frame);
}  // namespace qzplat
