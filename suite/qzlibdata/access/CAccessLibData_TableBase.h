// Common ground of the library-table accessors: short-lived objects that
// read a table of the quota or bill library into a data set owned by the
// caller, and save a data set back. Reads never fail the caller: a library
// that cannot be opened or read gives an empty set with the table's fields,
// and the reason in GetLastError (the connection prints it once on the
// command line).
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/windef.h"
#include "suite/qzlibdata/access/LibraryTableIo.h"
#include "suite/qzlibdata/files/library_files.h"
#include "suite/qzlibdata/schema/library_schema.h"
#include "suite/qztables/CSqliteDataBase.h"
#include "suite/qztables/NDataModelDataSet.h"

class CAccessLibData_TableBase {
 public:
  CAccessLibData_TableBase(const CAccessLibData_TableBase&) = delete;
  CAccessLibData_TableBase& operator=(const CAccessLibData_TableBase&) = delete;
  virtual ~CAccessLibData_TableBase() = default;

  // Every row, in the table's order.
  std::unique_ptr<CSQLDataSet> GetDataSet();
  // An empty set with the table's fields.
  std::unique_ptr<CSQLDataSet> GetEmptyDataSet() const;
  // Writes the set's deleted, changed and new rows by the table's key, in
  // one transaction; FALSE (with the reason) changes nothing.
  virtual BOOL SaveDataSet(NDataModelDataSet& set);

  const CString& GetLastError() const { return error_; }

 protected:
  CAccessLibData_TableBase(qzsuite::libdata::LibraryKind kind, const qzsuite::libdata::LibTable& table)
      : kind_(kind), table_(table) {}

  // The rows that a code-written condition selects (?1, ?2 ... for params).
  std::unique_ptr<CSQLDataSet> Load(const CString& where, const std::vector<qzsuite::libdata::SqlParam>& params);
  // Runs fn on the library's database under its connection's lock.
  bool WithDb(const std::function<bool(CSqliteDataBase&)>& fn);

  bool Fail(const CString& message) {
    error_ = message;
    return false;
  }

  const qzsuite::libdata::LibraryKind kind_;
  const qzsuite::libdata::LibTable& table_;
  CString error_;
};
