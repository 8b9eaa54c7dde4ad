/*
 * Keeps two flags for the report: showing sets both, hiding clears the first, and only closing
 * with flag 1 clears the second.
 */
#include "suite/qzdrawer/CUIControl_Function.h"

namespace {
bool g_shown = false;
bool g_remembered = false;
}  // namespace

void CUIControl_Function::CloseEditReport(int flag) {
  g_shown = false;
  if (flag == 1) g_remembered = false;
}

void CUIControl_Function::ShowEditReport() {
  g_shown = true;
  g_remembered = true;
}

bool CUIControl_Function::IsEditReportShown() { return g_shown; }
bool CUIControl_Function::IsEditReportRemembered() { return g_remembered; }
