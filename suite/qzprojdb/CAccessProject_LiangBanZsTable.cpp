/*
 * Binds the base class to the conversion table; each construction also runs
 * EnsureComponentToolTables on the project database.
 */
#include "suite/qzprojdb/CAccessProject_LiangBanZsTable.h"

#include "suite/qzprojdb/detail/component_tool_tables.h"

CAccessProject_LiangBanZsTable::CAccessProject_LiangBanZsTable()
    : CAccessProject_TableBase(qzsuite::projdb::LiangBanZsTableDef()) {
  WithDb([this](CSqliteDataBase& db) { return qzsuite::projdb::EnsureComponentToolTables(db, error_); });
}
