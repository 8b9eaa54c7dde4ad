// The bridge between data sets and SQLite tables, as the project database
// and the libraries use it.
#pragma once
#include "platform/text/cstring.h"
#include "suite/qztables/CSqliteDBStmt.h"
#include "suite/qztables/NDataModelDataSet.h"

class CSqliteDataSetIO {
 public:
  // Runs a prepared SELECT (with its bindings) from its start and replaces
  // the set's rows with its rows, each unchanged. Columns match fields by
  // name; a column the set lacks adds a field typed by its declared type
  // (INT -> int; CHAR, CLOB, TEXT -> text; BLOB -> BLOB; REAL, FLOA, DOUB,
  // NUMERIC, DECIMAL -> double; anything else or none -> text), key when
  // it is its table's primary key. On failure the set is left as it was.
  static bool Load(CSqliteDBStmt& select, NDataModelDataSet& set, CString* error = nullptr);

  // Writes the set's changes to a table by its key field, in one
  // transaction: DELETE for the rows of the delete buffer, UPDATE for
  // changed rows (found by their key as last saved), INSERT for new rows,
  // over the visible and the filtered rows. A new row whose int key is null
  // gets the key SQLite gave it. On success the set's states are reset
  // (ResetUpdate); on any failure (a constraint, a changed row no longer
  // stored, a name that is not a plain identifier) everything is rolled
  // back, false is returned with the error text and the set is untouched,
  // so a retry is possible. Table and field names must be plain identifiers
  // (the table may be "schema.table").
  static bool Save(CSqliteDataBase& db, NDataModelDataSet& set, const wchar_t* table, const wchar_t* keyField,
                   CString* error = nullptr);

  // The field type of a declared column type, by the rules above.
  static NFieldType FieldTypeOf(const wchar_t* declaredType);
};
