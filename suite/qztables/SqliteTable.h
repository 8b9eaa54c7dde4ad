// A table of an SQLite database as code defines it, and the reading and
// writing of its rows as data sets: the one place the project database and
// the libraries build their statements from. Table and column names come
// from code only; every value is bound.
#pragma once
#include <memory>
#include <variant>
#include <vector>

#include "platform/text/cstring.h"
#include "suite/qztables/CSqliteDBStmt.h"
#include "suite/qztables/CSqliteDataBase.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace qztables {

struct ColumnDef {
  const wchar_t* name;
  NFieldType type;
};

struct TableDef {
  const wchar_t* name;                  // SQL table name
  const wchar_t* key;                   // the key column; rows are saved by it
  std::vector<ColumnDef> columns;       // in data-set field order; the key among them
  std::vector<const wchar_t*> indexes;  // CREATE INDEX statements, written in code
  const wchar_t* orderBy;               // the order rows are handed out in (SQL from code)

  const ColumnDef* Find(const wchar_t* column) const;
};

using SqlParam = std::variant<long long, double, CString>;

// A name written in code, quoted for SQL.
CString Quoted(const wchar_t* name);

// The table's fields on a set, the key marked.
void AddTableFields(const TableDef& table, NDataModelDataSet& set);
// An empty set with the table's fields.
std::unique_ptr<CSQLDataSet> EmptyTableSet(const TableDef& table);

// Creates the table and its indexes.
bool CreateTable(CSqliteDataBase& db, const TableDef& table);
bool TableExists(CSqliteDataBase& db, const wchar_t* name);
// PRAGMAs take no parameters: the names and numbers come from code.
bool ReadPragma(CSqliteDataBase& db, const wchar_t* name, int& value);
bool SetPragma(CSqliteDataBase& db, const wchar_t* name, int value);

// Binds params in order to ?1, ?2 ...
bool BindParams(CSqliteDBStmt& st, const std::vector<SqlParam>& params);

// Replaces the set's rows with the rows that `where` selects, in the given
// order (the table's when null). `where` is written by code with ?1, ?2 ...
// for `params`; empty selects every row. False with a message, the set untouched.
bool LoadRows(CSqliteDataBase& db, const TableDef& table, const CString& where, const std::vector<SqlParam>& params,
              const wchar_t* orderBy, NDataModelDataSet& set, CString& error);

// Writes the set's deleted, changed and new rows (those hidden by a filter
// included) by the table's key, in one transaction: on failure nothing in
// the table or the set changes; on success the rows become unchanged.
bool SaveRows(CSqliteDataBase& db, const TableDef& table, NDataModelDataSet& set, CString& error);

// Makes the table hold exactly the set's rows, shown and hidden, whatever
// their states: one transaction deletes every row and inserts the set's.
// On success the set's rows are unchanged and an int key left null holds
// the id it was given; on failure nothing in the table or the set changes.
bool ReplaceRows(CSqliteDataBase& db, const TableDef& table, NDataModelDataSet& set, CString& error);

}  // namespace qztables
