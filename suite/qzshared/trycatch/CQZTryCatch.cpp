#include "suite/qzshared/trycatch/CQZTryCatch.h"

#include <string>

#include "platform/acad/host_console.h"

CQZTryCatch* CQZTryCatch::Instance() {
  static CQZTryCatch guard;
  return &guard;
}

int CQZTryCatch::ExceptFun(EXCEPTION_POINTERS* info, const RescueRoutine& rescue) {
  ++handled_;
  const DWORD code = (info && info->ExceptionRecord) ? info->ExceptionRecord->ExceptionCode : 0;
  lastCode_ = code;
  std::wstring what = qzplat::ExceptionCodeText(code);
  if (info && info->ContextRecord && !info->ContextRecord->Description.empty())
    what += L": " + info->ContextRecord->Description;
  auto& console = qzplat::HostConsole::Instance();
  console.Print(L"\n命令执行中发生异常 (" + what + L")，命令已中止。");
  if (rescue) {
    // The rescue reports its own outcome; only its failure to return is noted here.
    try {
      rescue();
    } catch (...) {
      console.Print(L"\n保存当前图纸的恢复副本失败。");
    }
  }
  return verdict_;
}
