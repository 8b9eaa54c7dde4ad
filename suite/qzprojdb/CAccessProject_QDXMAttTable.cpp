/*
 * Finds the characteristics of a bill by comparing the deid column with the bill number, which is
 * bound as a parameter.
 */
#include "suite/qzprojdb/CAccessProject_QDXMAttTable.h"

using F = CProjectQDXMAttTable::CFieldInfo;

CAccessProject_QDXMAttTable::CAccessProject_QDXMAttTable()
    : CAccessProject_TableBase(qzsuite::projdb::QDXMAttTableDef()) {}

std::unique_ptr<CSQLDataSet> CAccessProject_QDXMAttTable::GetQDXMTZ_Dataset(const CString& code) {
  return Load(qzsuite::projdb::Quoted(F::deid) + L" = ?1", {code});
}
