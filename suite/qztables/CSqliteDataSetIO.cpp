/*
 * Moves rows between SQLite and a data set. Load reads a prepared SELECT into a separate set and
 * hands it over once every row has been read. Save sorts the set's rows by status into deletes,
 * updates and inserts, runs them in one transaction and marks the set as saved after the commit.
 * Values travel as bound parameters, while table and field names, which SQL cannot bind, are
 * quoted first and refused if they are not plain.
 */
#include "suite/qztables/CSqliteDataSetIO.h"

#include <sqlite3.h>

#include <cstring>
#include <vector>

#include "suite/qztables/CellValue.h"
#include "suite/qztables/SqlIdentifier.h"

namespace {

// Lets callers report and return false in one expression; error may be null when the caller does
// not want the text.
bool Fail(CString* error, const CString& text) {
  if (error) *error = text;
  return false;
}

// Traces a result column back to its table, so an alias such as "SELECT id AS x" is still
// recognised. An expression has no origin and is not a key.
bool IsPrimaryKeyColumn(sqlite3_stmt* stmt, int column) {
  const char* db = sqlite3_column_database_name(stmt, column);
  const char* table = sqlite3_column_table_name(stmt, column);
  const char* origin = sqlite3_column_origin_name(stmt, column);
  if (!db || !table || !origin) return false;
  sqlite3* handle = sqlite3_db_handle(stmt);
  int primaryKey = 0;
  if (sqlite3_table_column_metadata(handle, db, table, origin, nullptr, nullptr, nullptr, &primaryKey, nullptr) !=
      SQLITE_OK)
    return false;
  return primaryKey != 0;
}

// Reads one column of the current row as a cell of the given field type.
NDataValue ReadCell(const CSqliteDBStmt& s, int column, NFieldType type) {
  // The field's type picks the getter, so SQLite converts a value stored as another type: the text
  // 'abc' in an integer field reads as 0. NULL is tested first, since the getters would turn it
  // into 0 or an empty value.
  NDataValue v;
  if (s.IsNull(column)) return v;
  switch (type) {
    case ftInteger: v.kind = NDataValue::Kind::Int; v.i = s.GetInt64(column); break;
    case ftFloat: v.kind = NDataValue::Kind::Float; v.d = s.GetDouble(column); break;
    case ftBlob: v.kind = NDataValue::Kind::Blob; v.blob = s.GetBlob(column); break;
    case ftString: v.kind = NDataValue::Kind::Text; v.text = s.GetText(column); break;
  }
  return v;
}

// Goes by the cell's own kind, not the field's type, so a null cell binds NULL in any field.
bool BindCell(CSqliteDBStmt& s, int index, const NDataValue& v) {
  switch (v.kind) {
    case NDataValue::Kind::Null: return s.Bind_Null(index);
    case NDataValue::Kind::Int: return s.Bind_Int64(index, v.i);
    case NDataValue::Kind::Float: return s.Bind_Double(index, v.d);
    case NDataValue::Kind::Text: return s.Bind_Text(index, v.text.GetString());
    case NDataValue::Kind::Blob: return s.Bind_Blob(index, v.blob);
  }
  return false;
}

bool BindRow(CSqliteDBStmt& s, const std::vector<NDataValue>& values) {
  for (std::size_t i = 0; i < values.size(); ++i)
    if (!BindCell(s, static_cast<int>(i) + 1, values[i])) return false;
  return true;
}

// For statements that return no rows. The reset is needed before the next row's values: SQLite
// refuses to bind to a statement that has been stepped and not reset.
bool RunOnce(CSqliteDBStmt& s) {
  const bool ok = s.Step() == CSqliteDBStmt::eDone;
  s.Reset();
  return ok;
}

bool SameCell(const NDataValue& a, const NDataValue& b) {
  if (a.kind != b.kind) return false;
  switch (a.kind) {
    case NDataValue::Kind::Null: return true;
    case NDataValue::Kind::Int: return a.i == b.i;
    // Compares bits, not numbers: a NaN equals itself and so is no change, while 0.0 and -0.0
    // count as different.
    case NDataValue::Kind::Float: return std::memcmp(&a.d, &b.d, sizeof a.d) == 0;
    case NDataValue::Kind::Text: return a.text == b.text;
    case NDataValue::Kind::Blob: return a.blob == b.blob;
  }
  return false;
}

// The fields a changed row must write: those whose value differs from the
// one read. A cell the user did not edit keeps its stored bytes (a text
// that was not valid UTF-8 would otherwise come back with U+FFFD). Every
// field when the row has no original values.
std::vector<int> ChangedFields(const NDataModelRecord& rec) {
  std::vector<int> fields;
  // With values {1, "b", 2.5} against originals {1, "a", 2.5} the result is {1}, the position of
  // the text.
  for (std::size_t f = 0; f < rec.values.size(); ++f)
    if (!rec.original || f >= rec.original->size() || !SameCell(rec.values[f], (*rec.original)[f]))
      fields.push_back(static_cast<int>(f));
  return fields;
}

// The key under which the row is stored in the table, which may differ from the current one: when
// key 5 was edited to 7, the UPDATE must look for 5 and write 7.
const NDataValue& StoredKey(const NDataModelRecord& rec, std::size_t key) {
  return rec.original ? (*rec.original)[key] : rec.values[key];
}

}  // namespace

// Looks for parts of the declared type, and the order of the tests decides: "VARCHAR(20)" is text,
// but "FLOATING POINT" is an integer because "POINT" contains "INT". Types that match nothing,
// such as "DATE" or an expression's empty type, become text.
NFieldType CSqliteDataSetIO::FieldTypeOf(const wchar_t* declaredType) {
  CString t(declaredType ? declaredType : L"");
  t.MakeUpper();
  if (t.Find(L"INT") >= 0) return ftInteger;
  if (t.Find(L"CHAR") >= 0 || t.Find(L"CLOB") >= 0 || t.Find(L"TEXT") >= 0) return ftString;
  if (t.Find(L"BLOB") >= 0) return ftBlob;
  if (t.Find(L"REAL") >= 0 || t.Find(L"FLOA") >= 0 || t.Find(L"DOUB") >= 0 || t.Find(L"NUMERIC") >= 0 ||
      t.Find(L"DECIMAL") >= 0)
    return ftFloat;
  return ftString;
}

bool CSqliteDataSetIO::Load(CSqliteDBStmt& select, NDataModelDataSet& set, CString* error) {
  if (!select.IsPrepared()) return Fail(error, CString(L"cannot load a data set: no statement is prepared"));
  // Starts from the first row even if the caller has already stepped the statement; its bindings
  // stay.
  select.Reset();
  // The rows are read into a set of the statement's columns first, so that
  // a failure half-way leaves the target as it was.
  NDataModelDataSet loaded;
  for (int c = 0; c < select.GetColumnCount(); ++c) {
    const CString name = select.GetColumnName(c);
    const NDataField* existing = set.GetField(name);
    // A field the target set already has keeps its type and key mark; the table's declaration
    // serves only for new ones.
    const NFieldType type = existing ? existing->GetFieldType() : FieldTypeOf(select.GetColumnDeclType(c));
    const bool key = existing ? existing->IsKey() : IsPrimaryKeyColumn(select.Handle(), c);
    if (!loaded.AddField(name, type, key))
      return Fail(error, L"cannot load a data set: column \"" + name + L"\" appears twice or has no name");
  }
  auto& rows = loaded.GetBuffer(NDataModelDataSet::ePrimary).rows;
  for (;;) {
    const CSqliteDBStmt::StepResult r = select.Step();
    if (r == CSqliteDBStmt::eDone) break;
    if (r == CSqliteDBStmt::eError) {
      const CString why = select.GetLastError();
      select.Reset();
      return Fail(error, L"cannot load a data set: " + why);
    }
    auto rec = std::make_unique<NDataModelRecord>();
    rec->values.reserve(static_cast<std::size_t>(loaded.GetFieldCount()));
    for (int c = 0; c < loaded.GetFieldCount(); ++c)
      rec->values.push_back(ReadCell(select, c, loaded.GetField(c)->GetFieldType()));
    rec->status = NRowStatus::NotModified;
    rows.push_back(std::move(rec));
  }
  // Ends the read, so the statement no longer holds its read lock on the database.
  select.Reset();
  set.LoadRowsFrom(loaded);
  return true;
}

// Returns true only after the commit. On failure the transaction is rolled back and the rows keep
// their statuses, so the same save can be tried again.
bool CSqliteDataSetIO::Save(CSqliteDataBase& db, NDataModelDataSet& set, const wchar_t* table, const wchar_t* keyField,
                            CString* error) {
  const CString what = L"cannot save to table \"" + CString(table ? table : L"") + L"\"";
  const CString quotedTable = qztables::sql::QuoteTableName(table);
  if (quotedTable.IsEmpty()) return Fail(error, what + L": the table name is not a plain identifier");
  const int key = set.FindField(keyField);
  if (key < 0) return Fail(error, what + L": the set has no key field \"" + CString(keyField ? keyField : L"") + L"\"");
  if (!db.IsOpen()) return Fail(error, what + L": the database is not open");

  const int fieldCount = set.GetFieldCount();
  CString columns, params;
  for (int f = 0; f < fieldCount; ++f) {
    const CString quoted = qztables::sql::QuoteIdentifier(set.GetFieldName(f));
    if (quoted.IsEmpty()) return Fail(error, what + L": field \"" + set.GetFieldName(f) + L"\" is not a plain identifier");
    // Parameters count from 1 and fields from 0, so field 0 is ?1. BindRow uses the same
    // numbering, which ties the column list to the order of a row's values.
    const CString param = L"?" + CString(std::to_wstring(f + 1));
    const CString sep = f ? CString(L",") : CString();
    columns += sep + quoted;
    params += sep + param;
  }
  const CString keyName = qztables::sql::QuoteIdentifier(set.GetFieldName(key));

  // Collect the work first; nothing in the set changes until the commit.
  std::vector<NDataModelRecord*> deleted, inserts, updates;
  // A row that was added and then deleted before any save was never stored, so it needs no DELETE.
  for (const auto& rec : set.GetBuffer(NDataModelDataSet::eDelete).rows)
    if (rec->status == NRowStatus::NotModified || rec->status == NRowStatus::DataModified) deleted.push_back(rec.get());
  // Rows hidden by a filter are saved too, not just the visible ones.
  for (auto flag : {NDataModelDataSet::ePrimary, NDataModelDataSet::eFilter})
    for (const auto& rec : set.GetBuffer(flag).rows) {
      if (rec->status == NRowStatus::New || rec->status == NRowStatus::NewModified) inserts.push_back(rec.get());
      else if (rec->status == NRowStatus::DataModified) updates.push_back(rec.get());
    }
  if (deleted.empty() && inserts.empty() && updates.empty()) {
    set.ResetUpdate();
    if (error) error->Empty();
    return true;
  }

  const auto k = static_cast<std::size_t>(key);
  // The new keys wait here instead of going straight into the rows, so that a rollback leaves no
  // row with a key that was never stored.
  std::vector<std::pair<NDataModelRecord*, long long>> givenKeys;
  {
    // Every early return below rolls back through this object. The statements are declared after
    // it and so are closed before the rollback runs. Inside a caller's transaction it is a
    // savepoint, and the caller's own COMMIT then decides.
    CSqliteTransaction tx(db);
    if (!tx.IsActive()) return Fail(error, what + L": " + db.GetLastError());
    CSqliteDBStmt del(db), ins(db);
    if (!deleted.empty()) {
      // Deletes run first, so a key they free can be taken by an update or insert of the same
      // save. IS also matches a NULL key, which = never does. A row that is already gone is not an
      // error here.
      if (!del.Prepare(L"DELETE FROM " + quotedTable + L" WHERE " + keyName + L" IS ?1"))
        return Fail(error, what + L": " + db.GetLastError());
      for (NDataModelRecord* rec : deleted)
        if (!BindCell(del, 1, StoredKey(*rec, k)) || !RunOnce(del))
          return Fail(error, what + L": deleting a row failed: " + db.GetLastError());
    }
    for (NDataModelRecord* rec : updates) {
      const std::vector<int> changed = ChangedFields(*rec);
      // A row edited back to its old values has nothing to write, and an UPDATE with an empty SET
      // list would be a syntax error.
      if (changed.empty()) continue;
      CString assignments;
      // For changed fields 0 and 2 this builds two assignments with ?1 and ?2, and the key in the
      // WHERE clause becomes ?3.
      for (std::size_t n = 0; n < changed.size(); ++n)
        assignments += (n ? L"," : L"") + qztables::sql::QuoteIdentifier(set.GetFieldName(changed[n])) + L"=?" +
                CString(std::to_wstring(n + 1));
      const int keyIndex = static_cast<int>(changed.size()) + 1;
      // Prepared anew for each row, because the SET list depends on which fields changed.
      CSqliteDBStmt one(db);
      if (!one.Prepare(L"UPDATE " + quotedTable + L" SET " + assignments + L" WHERE " + keyName + L" IS ?" +
                       CString(std::to_wstring(keyIndex))))
        return Fail(error, what + L": " + db.GetLastError());
      bool bound = true;
      for (std::size_t n = 0; n < changed.size() && bound; ++n)
        bound = BindCell(one, static_cast<int>(n) + 1, rec->values[static_cast<std::size_t>(changed[n])]);
      if (!bound || !BindCell(one, keyIndex, StoredKey(*rec, k)) || !RunOnce(one))
        return Fail(error, what + L": updating a row failed: " + db.GetLastError());
      // An UPDATE that matches no row succeeds in SQLite, so a row deleted or given another key in
      // the meantime shows only in this count.
      if (db.Changes() == 0)
        return Fail(error, what + L": no stored row has the key \"" + qztables::ToText(StoredKey(*rec, k)) +
                               L"\" of a changed row");
    }
    if (!inserts.empty()) {
      if (!ins.Prepare(L"INSERT INTO " + quotedTable + L" (" + columns + L") VALUES (" + params + L")"))
        return Fail(error, what + L": " + db.GetLastError());
      const bool intKey = set.GetField(key)->GetFieldType() == ftInteger;
      for (NDataModelRecord* rec : inserts) {
        if (!BindRow(ins, rec->values) || !RunOnce(ins))
          return Fail(error, what + L": inserting a row failed: " + db.GetLastError());
        // A null integer key leaves the choice to SQLite. The row id must be read right after its
        // insert, before the next one replaces it.
        if (intKey && rec->values[k].kind == NDataValue::Kind::Null) givenKeys.emplace_back(rec, db.LastInsertRowId());
      }
    }
    del.Close();
    ins.Close();
    if (!tx.Commit()) return Fail(error, what + L": the commit failed: " + db.GetLastError());
  }
  // Reached only after a successful commit, so the rows now take the keys they were stored under.
  for (auto& [rec, id] : givenKeys) {
    rec->values[k].kind = NDataValue::Kind::Int;
    rec->values[k].i = id;
  }
  set.ResetUpdate();
  if (error) error->Empty();
  return true;
}
