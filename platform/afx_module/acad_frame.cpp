#include "platform/afx_module/acad_frame.h"

namespace {
CWnd* g_frame = nullptr;
}  // namespace

CWnd* acedGetAcadFrame() { return g_frame; }

namespace qzplat {
void SetAcadFrame(CWnd* frame) { g_frame = frame; }
}  // namespace qzplat
