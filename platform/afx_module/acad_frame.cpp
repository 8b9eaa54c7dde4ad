#include "platform/afx_module/acad_frame.h"

namespace {
CWnd* g_frame = nullptr;
CWnd* g_view = nullptr;
}  // namespace

CWnd* acedGetAcadFrame() { return g_frame; }
CWnd* acedGetAcadDwgView() { return g_view; }

namespace qzplat {
void SetAcadFrame(CWnd* frame) { g_frame = frame; }
void SetAcadDwgView(CWnd* view) { g_view = view; }
}  // namespace qzplat
