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

namespace qzsuite::libdata {

using SqlParam = std::variant<long long, CString>;

// An empty set with the table's fields.
std::unique_ptr<CSQLDataSet> EmptyTableSet(const LibTable& table);

// Replaces the set's rows with the rows that `where` selects, in the
// table's order. `where` is written by code with ?1, ?2 ... for `params`;
// empty selects every row. False with a message, the set untouched.
bool LoadRows(CSqliteDataBase& db, const LibTable& table, const CString& where, const std::vector<SqlParam>& params,
              CSQLDataSet& set, CString& error);

// Writes the set's deleted, changed and new rows (those hidden by a filter
// included) by the table's key, in one transaction: on failure nothing in
// the table or the set changes.
bool SaveRows(CSqliteDataBase& db, const LibTable& table, NDataModelDataSet& set, CString& error);

// Makes the table hold exactly the set's rows, shown and hidden, whatever
// their states: one transaction deletes every row and inserts the set's.
// On success the set's rows are unchanged and an int key left null holds
// the id it was given; on failure nothing in the table or the set changes.
bool ReplaceRows(CSqliteDataBase& db, const LibTable& table, NDataModelDataSet& set, CString& error);

bool BindParams(CSqliteDBStmt& st, const std::vector<SqlParam>& params);

}  // namespace qzsuite::libdata
