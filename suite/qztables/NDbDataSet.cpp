// Sets whose fields a subclass defines, and the table-bound CSQLDataSet.
#include "suite/qztables/CSqliteDataSetIO.h"
#include "suite/qztables/NDataModelDataSet.h"
#include "suite/qztables/SqlIdentifier.h"

void NDbDataSet::EnsureFields() {
  if (initialised_) return;
  initialised_ = true;
  InitFieldStr();
}

CString CSQLDataSet::GetKeyFieldName() const {
  for (int f = 0; f < GetFieldCount(); ++f)
    if (GetField(f)->IsKey()) return GetFieldName(f);
  return CString();
}

bool CSQLDataSet::LoadFromTable(CSqliteDataBase& db, CString* error) {
  EnsureFields();
  const CString table = qztables::sql::QuoteTableName(tableName);
  if (table.IsEmpty()) {
    if (error) *error = L"cannot read table \"" + tableName + L"\": the name is not a plain identifier";
    return false;
  }
  CSqliteDBStmt select(db);
  if (!select.Prepare(L"SELECT * FROM " + table)) {
    if (error) *error = L"cannot read table \"" + tableName + L"\": " + db.GetLastError();
    return false;
  }
  return CSqliteDataSetIO::Load(select, *this, error);
}

bool CSQLDataSet::SaveToTable(CSqliteDataBase& db, CString* error) {
  EnsureFields();
  return CSqliteDataSetIO::Save(db, *this, tableName, GetKeyFieldName(), error);
}
