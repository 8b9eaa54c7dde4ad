// Reading a table of the project database into a data set, and saving a
// data set back by its key, through the suite's data-set bridge.
#pragma once
#include <memory>
#include <variant>
#include <vector>

#include "platform/text/cstring.h"
#include "suite/qzprojdb/detail/project_schema.h"
#include "suite/qztables/CSqliteDBStmt.h"
#include "suite/qztables/CSqliteDataBase.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace qzsuite::projdb {

using qztables::BindParams;
using qztables::EmptyTableSet;
using qztables::SqlParam;

// The rows that `where` selects, in the given order (the table's when null).
// `where` is written by code with ?1, ?2 ... placeholders for `params`;
// empty selects every row. The rows come out unchanged. Null on a failed read.
std::unique_ptr<CSQLDataSet> LoadTable(CSqliteDataBase& db, const TableDef& table, const CString& where,
                                       const std::vector<SqlParam>& params, const wchar_t* orderBy, CString& error);

// Writes the set's changes by the table's key in one transaction: deleted,
// changed and new rows, those hidden by a filter included. On failure
// nothing in the table and nothing in the set changes; on success the rows
// become unchanged and an integer key left null receives the table's id.
// Every field of the set must be a column of the table.
bool SaveTable(CSqliteDataBase& db, const TableDef& table, NDataModelDataSet& set, CString& error);

}  // namespace qzsuite::projdb
