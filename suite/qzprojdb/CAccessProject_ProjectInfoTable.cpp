/*
 * Reads and writes project values as text under their names; the bill mode is such a value,
 * checked and converted to a number.
 */
#include "suite/qzprojdb/CAccessProject_ProjectInfoTable.h"


#include "platform/text/crt.h"
#include "suite/qzprojdb/ProjectInfoMacro.h"

using qzsuite::projdb::SqlParam;

namespace {

bool IsWholeNumber(const CString& text) {
  CString t = text;
  t.Trim();
  // One leading sign is allowed, so "-1" passes; a sign alone or blank text fails the next test.
  int i = (t.GetLength() > 0 && (t[0] == L'-' || t[0] == L'+')) ? 1 : 0;
  if (i >= t.GetLength()) return false;
  for (; i < t.GetLength(); ++i)
    if (t[i] < L'0' || t[i] > L'9') return false;
  return true;
}

}  // namespace

CAccessProject_ProjectInfoTable::CAccessProject_ProjectInfoTable()
    : CAccessProject_TableBase(qzsuite::projdb::ProjectInfoTableDef()) {}

BOOL CAccessProject_ProjectInfoTable::GetProjectQDMode(int& mode) {
  // Set before anything can fail, so both FALSE paths leave 1.
  mode = 1;
  CString text;
  if (!GetParmValue(ProjectInfoMacro::QDMode, text)) return FALSE;
  // _wtoi would turn "abc" into 0, which means a quota project, so the text is checked before the
  // conversion.
  if (!IsWholeNumber(text)) return Fail(L"工程信息中的清单模式不是整数");
  mode = _wtoi(text);
  return TRUE;
}

BOOL CAccessProject_ProjectInfoTable::GetParmValue(const wchar_t* name, CString& value) {
  value.Empty();
  return QueryText(L"SELECT \"parmvalue\" FROM \"ProjectInfo\" WHERE \"parmname\" = ?1", {SqlParam(CString(name))},
                   value);
}

BOOL CAccessProject_ProjectInfoTable::SetParmValue(const wchar_t* name, const CString& value) {
  // One statement covers both cases: a name already present conflicts on parmname and has its
  // value replaced.
  return Execute(
      L"INSERT INTO \"ProjectInfo\" (\"parmname\", \"parmvalue\") VALUES (?1, ?2) "
      L"ON CONFLICT (\"parmname\") DO UPDATE SET \"parmvalue\" = excluded.\"parmvalue\"",
      {SqlParam(CString(name)), SqlParam(value)});
}
