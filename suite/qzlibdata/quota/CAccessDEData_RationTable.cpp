/*
 * Looks up quota items by number, id or chapter, each with a one-condition query on the generic
 * table accessor. The value is bound to ?1, so quotes in the text cannot alter the statement.
 */
#include "suite/qzlibdata/quota/CAccessDEData_RationTable.h"

using F = CDERationTable::CFieldInfo;

CAccessDEData_RationTable::CAccessDEData_RationTable()
    : CAccessLibData_TableBase(qzsuite::libdata::LibraryKind::Quota, qzsuite::libdata::RationTableDef()) {}

std::unique_ptr<CSQLDataSet> CAccessDEData_RationTable::GetDataSet_DENumber(const wchar_t* denumber) {
  // A null number is searched as empty text, not as SQL NULL.
  return Load(qzsuite::libdata::Quoted(F::denumber) + L" = ?1", {CString(denumber ? denumber : L"")});
}

std::unique_ptr<CSQLDataSet> CAccessDEData_RationTable::GetDataSet_ID(int id) {
  return Load(qzsuite::libdata::Quoted(F::id) + L" = ?1", {static_cast<long long>(id)});
}

std::unique_ptr<CSQLDataSet> CAccessDEData_RationTable::GetDataSet_Chapter(const wchar_t* chapter) {
  return Load(qzsuite::libdata::Quoted(F::chapter) + L" = ?1", {CString(chapter ? chapter : L"")});
}
