// Reading rows of a library table into a data set and writing a data set
// back, through the suite's data-set bridge.
#pragma once
#include <memory>
#include <variant>
#include <vector>

#include "platform/text/cstring.h"
#include "suite/qzlibdata/schema/library_schema.h"
#include "suite/qztables/CSqliteDBStmt.h"
#include "suite/qztables/CSqliteDataBase.h"
#include "suite/qztables/NDataModelDataSet.h"
#include "suite/qztables/SqliteTable.h"

namespace qzsuite::libdata {

using qztables::BindParams;
using qztables::EmptyTableSet;
using qztables::ReplaceRows;
using qztables::SaveRows;
using qztables::SqlParam;

// Replaces the set's rows with the rows that `where` selects, in the
// table's order. `where` is written by code with ?1, ?2 ... for `params`;
// empty selects every row. False with a message, the set untouched.
inline bool LoadRows(CSqliteDataBase& db, const LibTable& table, const CString& where,
                     const std::vector<SqlParam>& params, CSQLDataSet& set, CString& error) {
  return qztables::LoadRows(db, table, where, params, nullptr, set, error);
}

}  // namespace qzsuite::libdata
