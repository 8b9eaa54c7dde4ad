/*
 * Binds the base class to the wall-surface results; each construction also runs
 * EnsureComponentToolTables on the project database.
 */
#include "suite/qzprojdb/CAccessProject_SwlResultTable.h"

#include "suite/qzprojdb/detail/component_tool_tables.h"

CAccessProject_SwlResultTable::CAccessProject_SwlResultTable()
    : CAccessProject_TableBase(qzsuite::projdb::SwlResultTableDef()) {
  WithDb([this](CSqliteDataBase& db) { return qzsuite::projdb::EnsureComponentToolTables(db, error_); });
}
