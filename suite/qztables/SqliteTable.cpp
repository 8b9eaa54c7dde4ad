#include "suite/qztables/SqliteTable.h"

#include <string>

#include "platform/text/crt.h"
#include "suite/qztables/CSqliteDataSetIO.h"
#include "suite/qztables/SqlIdentifier.h"

namespace qztables {
namespace {

const wchar_t* SqlType(NFieldType type) {
  switch (type) {
    case ftInteger: return L"INTEGER";
    case ftFloat: return L"REAL";
    case ftBlob: return L"BLOB";
    case ftString: break;
  }
  return L"TEXT";
}

CString CreateTableSql(const TableDef& table) {
  CString sql = L"CREATE TABLE " + Quoted(table.name) + L" (";
  bool first = true;
  for (const auto& c : table.columns) {
    if (!first) sql += L", ";
    first = false;
    sql += Quoted(c.name) + L" " + SqlType(c.type);
    if (_wcsicmp(c.name, table.key) == 0) sql += c.type == ftInteger ? L" PRIMARY KEY" : L" PRIMARY KEY NOT NULL";
  }
  return sql + L")";
}

}  // namespace

const ColumnDef* TableDef::Find(const wchar_t* column) const {
  for (const auto& c : columns)
    if (_wcsicmp(c.name, column) == 0) return &c;
  return nullptr;
}

CString Quoted(const wchar_t* name) { return sql::QuoteIdentifier(name); }

void AddTableFields(const TableDef& table, NDataModelDataSet& set) {
  for (const auto& c : table.columns) set.AddField(c.name, c.type, _wcsicmp(c.name, table.key) == 0);
}

std::unique_ptr<CSQLDataSet> EmptyTableSet(const TableDef& table) {
  auto set = std::make_unique<CSQLDataSet>();
  AddTableFields(table, *set);
  set->SetTableName(table.name);
  return set;
}

bool CreateTable(CSqliteDataBase& db, const TableDef& table) {
  if (!db.Exec(CreateTableSql(table))) return false;
  for (const wchar_t* index : table.indexes)
    if (!db.Exec(index)) return false;
  return true;
}

bool TableExists(CSqliteDataBase& db, const wchar_t* name) {
  CSqliteDBStmt st(db);
  return st.Prepare(L"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1") && st.Bind_Text(1, name) &&
         st.Step() == CSqliteDBStmt::eRow;
}

bool ReadPragma(CSqliteDataBase& db, const wchar_t* name, int& value) {
  CSqliteDBStmt st(db);
  if (!st.Prepare(CString(L"PRAGMA ") + name) || st.Step() != CSqliteDBStmt::eRow) return false;
  value = st.GetInt(0);
  return true;
}

bool SetPragma(CSqliteDataBase& db, const wchar_t* name, int value) {
  return db.Exec(CString(L"PRAGMA ") + name + L" = " + CString(std::to_wstring(value)));
}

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

bool LoadRows(CSqliteDataBase& db, const TableDef& table, const CString& where, const std::vector<SqlParam>& params,
              const wchar_t* orderBy, NDataModelDataSet& set, CString& error) {
  CString columns;
  for (const auto& c : table.columns) columns += (columns.IsEmpty() ? L"" : L", ") + Quoted(c.name);
  CString sql = L"SELECT " + columns + L" FROM " + Quoted(table.name);
  if (!where.IsEmpty()) sql += L" WHERE " + where;
  sql += CString(L" ORDER BY ") + (orderBy ? orderBy : table.orderBy);

  CSqliteDBStmt st(db);
  CString why;
  if (!st.Prepare(sql) || !BindParams(st, params) || !CSqliteDataSetIO::Load(st, set, &why)) {
    error.Format(L"读取数据表 %s 失败: %s", table.name, why.IsEmpty() ? db.GetLastError() : why);
    return false;
  }
  return true;
}

bool SaveRows(CSqliteDataBase& db, const TableDef& table, NDataModelDataSet& set, CString& error) {
  CString why;
  if (CSqliteDataSetIO::Save(db, set, table.name, table.key, &why)) return true;
  error.Format(L"保存数据表 %s 失败: %s", table.name, why);
  return false;
}

bool ReplaceRows(CSqliteDataBase& db, const TableDef& table, NDataModelDataSet& set, CString& error) {
  // A copy of every row marked new, so that the set stays as it is until the commit.
  auto copy = set.CloneStructure(false);
  std::vector<NDataModelRecord*> originals;
  for (auto flag : {NDataModelDataSet::ePrimary, NDataModelDataSet::eFilter}) {
    for (const auto& rec : set.GetBuffer(flag).rows) {
      auto row = std::make_unique<NDataModelRecord>();
      row->values = rec->values;
      row->status = NRowStatus::New;
      copy->GetBuffer(NDataModelDataSet::ePrimary).rows.push_back(std::move(row));
      originals.push_back(rec.get());
    }
  }

  CSqliteTransaction tx(db);
  bool ok = tx.IsActive() && db.Exec(L"DELETE FROM " + Quoted(table.name));
  CString why = ok ? CString() : db.GetLastError();
  ok = ok && CSqliteDataSetIO::Save(db, *copy, table.name, table.key, &why) && tx.Commit();
  if (!ok) {
    if (why.IsEmpty()) why = db.GetLastError();
    error.Format(L"保存数据表 %s 失败: %s", table.name, why);
    return false;
  }

  const int key = set.FindField(table.key);
  const auto& saved = copy->GetBuffer(NDataModelDataSet::ePrimary).rows;
  if (key >= 0) {
    const auto k = static_cast<std::size_t>(key);
    for (std::size_t i = 0; i < originals.size() && i < saved.size(); ++i)
      originals[i]->values[k] = saved[i]->values[k];
  }
  set.ResetUpdate();
  return true;
}

}  // namespace qztables
