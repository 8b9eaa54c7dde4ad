// The host's main frame window, the owner of the module's modeless windows.
// The window layer makes the frame and enters it here; null until then.
#pragma once

class CWnd;

CWnd* acedGetAcadFrame();
// The drawing view inside the frame; null when the host has none.
CWnd* acedGetAcadDwgView();

namespace qzplat {
void SetAcadFrame(CWnd* frame);
void SetAcadDwgView(CWnd* view);
}  // namespace qzplat
