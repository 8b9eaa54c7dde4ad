// The project information: named values, one row each
// (fields: CProject_ProjectInfoTable::CFieldInfo; names: ProjectInfoMacro).
#pragma once
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CProject_ProjectInfoTable.h"

class CAccessProject_ProjectInfoTable : public CAccessProject_TableBase {
 public:
  CAccessProject_ProjectInfoTable();

  // The bill mode: non-zero a bill project, 0 a quota project. FALSE when
  // the project does not hold a whole number for it; mode is then 1, as a
  // bill project is assumed wherever the mode cannot be read.
  BOOL GetProjectQDMode(int& mode);

  // FALSE (value empty) when the project lacks the name.
  BOOL GetParmValue(const wchar_t* name, CString& value);
  // Adds or replaces the named value.
  BOOL SetParmValue(const wchar_t* name, const CString& value);
};
