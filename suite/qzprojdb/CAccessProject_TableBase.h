// Common ground of the project-table accessors: short-lived objects that
// read a table of the open project into a data set owned by the caller and
// save a data set back. A failure leaves its message in GetLastError.
#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/windef.h"
#include "suite/qzprojdb/detail/project_schema.h"
#include "suite/qztables/CSqliteDBStmt.h"
#include "suite/qztables/CSqliteDataBase.h"
#include "suite/qztables/NDataModelDataSet.h"
#include "suite/qztables/SqliteTable.h"

namespace qzsuite::projdb {
using qztables::BindParams;
using qztables::EmptyTableSet;
using qztables::SqlParam;
}  // namespace qzsuite::projdb

class CAccessProject_TableBase {
 public:
  CAccessProject_TableBase(const CAccessProject_TableBase&) = delete;
  CAccessProject_TableBase& operator=(const CAccessProject_TableBase&) = delete;
  virtual ~CAccessProject_TableBase() = default;

  // The whole table, in the table's order (by key for most); null when no
  // project is open or the read failed.
  std::unique_ptr<CSQLDataSet> GetDataSet();
  // An empty set with the table's fields.
  std::unique_ptr<CSQLDataSet> GetEmptyDataSet() const;
  // Saves the set's changes by the table's key (see qztables::SaveRows):
  // one transaction, and nothing changes when it fails.
  BOOL SaveDataSet(NDataModelDataSet& set);
  // A pass over a large table without a data set: the named columns (names
  // from code, of this table) of every row in the table's order, one row at a
  // time through one prepared statement. row reads the statement's columns in
  // the order named, as a set of the table would (GetInt64 for an int field,
  // GetText for a text field: a null reads 0 or ""); it must not write to the
  // project. False when no project is open, a name is not the table's or the
  // read fails (the message in GetLastError); rows already handed over stay.
  bool ReadColumns(std::initializer_list<const wchar_t*> columns, const std::function<void(const CSqliteDBStmt&)>& row);

  const CString& GetLastError() const { return error_; }

 protected:
  explicit CAccessProject_TableBase(const qzsuite::projdb::TableDef& table) : table_(table) {}

  // Rows that a code-written condition selects; orderBy (code-written) or the table's order.
  std::unique_ptr<CSQLDataSet> Load(const CString& where, const std::vector<qzsuite::projdb::SqlParam>& params,
                                    const wchar_t* orderBy = nullptr);
  // Runs fn on the open project's database under the connection's lock.
  bool WithDb(const std::function<bool(CSqliteDataBase&)>& fn);
  // The same for a change: refused while the project is open read-only.
  bool WithWritableDb(const std::function<bool(CSqliteDataBase&)>& fn);
  // A code-written statement that yields no rows, with bound values.
  bool Execute(const CString& sql, const std::vector<qzsuite::projdb::SqlParam>& params);
  // The first column of the first row of a code-written query; false when there is none.
  bool QueryText(const CString& sql, const std::vector<qzsuite::projdb::SqlParam>& params, CString& out);
  bool QueryInt(const CString& sql, const std::vector<qzsuite::projdb::SqlParam>& params, int& out);

  bool Fail(const CString& message) {
    error_ = message;
    return false;
  }

  const qzsuite::projdb::TableDef& table_;
  CString error_;
};
