#include "suite/qzquantui/uifunction/SL_UIFunction.h"

#include "suite/qzuikit/regex/Globel_Function_Regex.h"

#include "platform/acad/ed/command_line.h"
#include "platform/acad/host_console.h"
#include "platform/ui_driver/ui_driver.h"
#include "suite/qzprojdb/ProjectSession.h"

namespace SL_UIFunction {

void sendCmdLine(const CString& text, int flag) {
  qzplat::CommandLine::Instance().Send(text.str(), flag != 0);
}

int CheckCommandCanRun() {
  if (qzsuite::IsProjectOpen()) return 1;
  qzplat::HostConsole::Instance().Print(L"\n请先打开工程。");
  return 0;
}

void sendErrorMsg(int code, const CString& text) {
  CString line;
  line.Format(L"\n错误 %d: %s", code, text);
  qzplat::HostConsole::Instance().Print(line.str());
}

int QZMessageBox(const CString& text, const CString& caption, UINT flags) {
  return qzplat::UiDriver().MessageBox(text.str(), caption.str(), flags);
}

int CheckRegex_RegName(const CString& text, const CString& patternName) {
  return Globel_Function::CheckRegex_RegName(text, patternName);
}

namespace {
int softCode = 1;
}

int GetSoftCode() { return softCode; }
void SetSoftCode(int code) { softCode = code; }

}  // namespace SL_UIFunction
