/*
 * Keeps one instance for the process and reads the rebar standard from the project table on each
 * call, so a changed setting shows at once.
 */
#include "suite/qzprojdb/CProjectVar.h"

#include "platform/text/crt.h"
#include "suite/qzprojdb/CAccessProject_ProjectInfoTable.h"
#include "suite/qzprojdb/ProjectInfoMacro.h"

CProjectVar* CProjectVar::Instance() {
  static CProjectVar instance;
  return &instance;
}

int CProjectVar::GetGangJinCalMode() const {
  CString text;
  if (!CAccessProject_ProjectInfoTable().GetParmValue(ProjectInfoMacro::GangJinMode, text)) return 2;
  const int mode = _wtoi(text);
  // A stored 3 or -1 is out of range and becomes 2.
  return mode >= 0 && mode <= 2 ? mode : 2;
}
