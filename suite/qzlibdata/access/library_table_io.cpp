#include "suite/qzlibdata/access/library_table_io.h"

#include "suite/qztables/CSqliteDataSetIO.h"

namespace qzsuite::libdata {

bool BindParams(CSqliteDBStmt& st, const std::vector<SqlParam>& params) {
  int i = 1;
  for (const auto& p : params) {
    const bool ok = std::holds_alternative<long long>(p) ? st.Bind_Int64(i, std::get<long long>(p))
                                                         : st.Bind_Text(i, std::get<CString>(p).GetString());
    if (!ok) return false;
    ++i;
  }
  return true;
}

std::unique_ptr<CSQLDataSet> EmptyTableSet(const LibTable& table) {
  auto set = std::make_unique<CSQLDataSet>();
  AddTableFields(table, *set);
  set->SetTableName(table.name);
  return set;
}

bool LoadRows(CSqliteDataBase& db, const LibTable& table, const CString& where, const std::vector<SqlParam>& params,
              CSQLDataSet& set, CString& error) {
  CString columns;
  for (const auto& c : table.columns) columns += (columns.IsEmpty() ? L"" : L", ") + Quoted(c.name);
  CString sql = L"SELECT " + columns + L" FROM " + Quoted(table.name);
  if (!where.IsEmpty()) sql += L" WHERE " + where;
  sql += CString(L" ORDER BY ") + table.orderBy;

  CSqliteDBStmt st(db);
  CString why;
  if (!st.Prepare(sql) || !BindParams(st, params) || !CSqliteDataSetIO::Load(st, set, &why)) {
    error.Format(L"读取数据表 %s 失败: %s", table.name, why.IsEmpty() ? db.GetLastError() : why);
    return false;
  }
  return true;
}

bool SaveRows(CSqliteDataBase& db, const LibTable& table, NDataModelDataSet& set, CString& error) {
  CString why;
  if (CSqliteDataSetIO::Save(db, set, table.name, table.key, &why)) return true;
  error.Format(L"保存数据表 %s 失败: %s", table.name, why);
  return false;
}

bool ReplaceRows(CSqliteDataBase& db, const LibTable& table, NDataModelDataSet& set, CString& error) {
  // A copy of every row marked new, so that the set stays as it is until
  // the commit.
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

}  // namespace qzsuite::libdata
