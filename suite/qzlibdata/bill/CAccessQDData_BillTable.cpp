#include "suite/qzlibdata/bill/CAccessQDData_BillTable.h"

using F = CQDBillTable::CFieldInfo;

CAccessQDData_BillTable::CAccessQDData_BillTable()
    : CAccessLibData_TableBase(qzsuite::libdata::LibraryKind::Bill, qzsuite::libdata::BillTableDef()) {}

std::unique_ptr<CSQLDataSet> CAccessQDData_BillTable::GetDataSet_QDNumber(const wchar_t* qdnumber) {
  return Load(qzsuite::libdata::Quoted(F::qdnumber) + L" = ?1", {CString(qdnumber ? qdnumber : L"")});
}

BOOL CAccessQDData_BillTable::GetDeChapter(const wchar_t* qdnumber, CString& dechapter) {
  const auto rows = GetDataSet_QDNumber(qdnumber);
  dechapter = rows->GetRowCount() > 0 ? rows->GetAsString(F::dechapter, 1) : CString();
  return rows->GetRowCount() > 0;
}
