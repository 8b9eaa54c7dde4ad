#include "suite/qzprojdb/detail/table_io.h"

#include "suite/qztables/CSqliteDataSetIO.h"

namespace qzsuite::projdb {

bool BindParams(CSqliteDBStmt& st, const std::vector<SqlParam>& params) {
  int i = 1;
  for (const auto& p : params) {
    bool ok = false;
    if (const auto* n = std::get_if<long long>(&p)) ok = st.Bind_Int64(i, *n);
    else if (const auto* d = std::get_if<double>(&p)) ok = st.Bind_Double(i, *d);
    else ok = st.Bind_Text(i, std::get<CString>(p).GetString());
    if (!ok) return false;
    ++i;
  }
  return true;
}

std::unique_ptr<CSQLDataSet> EmptyTableSet(const TableDef& table) {
  auto set = std::make_unique<CSQLDataSet>();
  AddTableFields(table, *set);
  set->SetTableName(table.name);
  return set;
}

std::unique_ptr<CSQLDataSet> LoadTable(CSqliteDataBase& db, const TableDef& table, const CString& where,
                                       const std::vector<SqlParam>& params, const wchar_t* orderBy, CString& error) {
  CString columns;
  for (const auto& c : table.columns) columns += (columns.IsEmpty() ? L"" : L", ") + Quoted(c.name);
  CString sql = L"SELECT " + columns + L" FROM " + Quoted(table.name);
  if (!where.IsEmpty()) sql += L" WHERE " + where;
  sql += CString(L" ORDER BY ") + (orderBy ? orderBy : table.orderBy);

  auto set = EmptyTableSet(table);
  CSqliteDBStmt st(db);
  CString why;
  if (!st.Prepare(sql) || !BindParams(st, params) || !CSqliteDataSetIO::Load(st, *set, &why)) {
    error.Format(L"读取数据表 %s 失败: %s", table.name, why.IsEmpty() ? db.GetLastError() : why);
    return nullptr;
  }
  return set;
}

bool SaveTable(CSqliteDataBase& db, const TableDef& table, NDataModelDataSet& set, CString& error) {
  CString why;
  if (CSqliteDataSetIO::Save(db, set, table.name, table.key, &why)) return true;
  error.Format(L"保存数据表 %s 失败: %s", table.name, why);
  return false;
}

}  // namespace qzsuite::projdb
