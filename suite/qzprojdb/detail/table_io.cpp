#include "suite/qzprojdb/detail/table_io.h"

namespace qzsuite::projdb {

std::unique_ptr<CSQLDataSet> LoadTable(CSqliteDataBase& db, const TableDef& table, const CString& where,
                                       const std::vector<SqlParam>& params, const wchar_t* orderBy, CString& error) {
  auto set = EmptyTableSet(table);
  if (!qztables::LoadRows(db, table, where, params, orderBy, *set, error)) return nullptr;
  return set;
}

bool SaveTable(CSqliteDataBase& db, const TableDef& table, NDataModelDataSet& set, CString& error) {
  return qztables::SaveRows(db, table, set, error);
}

}  // namespace qzsuite::projdb
