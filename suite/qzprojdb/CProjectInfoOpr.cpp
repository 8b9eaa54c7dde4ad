/*
 * Answers single questions about the open project through a temporary table accessor built for
 * each call, so no value is kept between calls.
 */
#include "suite/qzprojdb/CProjectInfoOpr.h"

#include "suite/qzprojdb/CAccessProject_ProjectInfoTable.h"
#include "suite/qzprojdb/ProjectInfoMacro.h"

BOOL CProjectInfoOpr::GetProjectQDMode(int& mode) { return CAccessProject_ProjectInfoTable().GetProjectQDMode(mode); }

int CProjectInfoOpr::GetProjectQDMode() {
  // Starts at 1, so a failed read that leaves mode alone still returns 1.
  int mode = 1;
  GetProjectQDMode(mode);
  return mode;
}

CString CProjectInfoOpr::GetProjectName() {
  CString name;
  CAccessProject_ProjectInfoTable().GetParmValue(ProjectInfoMacro::ProjectName, name);
  return name;
}

BOOL CProjectInfoOpr::GetProjectSWSJDPBG(CString& level) {
  return CAccessProject_ProjectInfoTable().GetParmValue(ProjectInfoMacro::SWSJDPBG, level);
}
