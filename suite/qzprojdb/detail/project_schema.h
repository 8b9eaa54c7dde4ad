// The project database's tables as code defines them: the one source of the
// identifiers that SQL statements use, and of the fields of the data sets
// the accessors hand out.
#pragma once
#include <vector>

#include "platform/text/cstring.h"
#include "suite/qztables/CSqliteDataBase.h"
#include "suite/qztables/NDataModelDataSet.h"
#include "suite/qztables/SqliteTable.h"

namespace qzsuite::projdb {

// Version stored in PRAGMA user_version. Raise it with every change of the
// tables below and add the step from the previous version to the migrations.
inline constexpr int kSchemaVersion = 5;

using ColumnDef = qztables::ColumnDef;
using TableDef = qztables::TableDef;
using qztables::AddTableFields;
using qztables::Quoted;

const TableDef& FloorTableDef();
const TableDef& ComponentsTableDef();
const TableDef& ComParmsTableDef();
const TableDef& EditOtherItemTableDef();
const TableDef& ProjectInfoTableDef();
const TableDef& ResultTableDef();
// Version 4 (project_schema_v4.cpp): the components' bill/quota rows and
// section-graph parameters, the floors' rebar defaults and lap splices, the
// rebar graphics' results; the result table's calculation-item name.
const TableDef& ComponentQDDETableDef();
const TableDef& VectorParmsTableDef();
const TableDef& FloorGJXXInfoTableDef();
const TableDef& FloorDJXSTableDef();
const TableDef& GraphicsResultV2TableDef();
// The step from version 3.
bool MigrateToVersion4(CSqliteDataBase& db);
// Other-items rows taken out because they belonged to no floor: every column
// of EditOtherItem, with its own key and the time of the removal. Made when
// first needed; not part of the required tables.
const TableDef& RemovedOtherItemTableDef();
// Version 5: the components' own rebar graphics.
const TableDef& OwnGangjinVectorTableDef();
// Version 3: the project's bill results and their item characteristics.
const TableDef& QDResultTableDef();
const TableDef& QDXMAttTableDef();
const std::vector<const TableDef*>& AllTableDefs();

// Creates the tables in an empty database, brings an older schema up to
// date, and refuses a newer one or a database that is no project database.
// Returns false with a message (without the path) on a refusal.
bool EnsureSchema(CSqliteDataBase& db, CString& error);

// PRAGMA user_version of the database; -1 when it cannot be read.
int ReadSchemaVersion(CSqliteDataBase& db);

}  // namespace qzsuite::projdb
