// The CAD host's main frame window: the owner of the module's modeless
// windows and of modal dialogs that name no parent. The host makes it at
// start-up; it is the one acedGetAcadFrame answers.
#pragma once

class CWnd;

namespace qzplat {

// Makes the frame (shown, as large as the screen) on the first call and
// enters it for acedGetAcadFrame; later calls give the same window. The
// frame is the host's own, so the UI driver is not told of it.
CWnd* EnsureHostFrame(const wchar_t* caption = L"AutoCAD");

}  // namespace qzplat
