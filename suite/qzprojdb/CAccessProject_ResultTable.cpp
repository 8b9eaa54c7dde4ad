#include "suite/qzprojdb/CAccessProject_ResultTable.h"

#include "suite/qzprojdb/detail/component_tool_tables.h"

CAccessProject_ResultTable::CAccessProject_ResultTable(bool swl)
    : CAccessProject_TableBase(swl ? qzsuite::projdb::SwlResultTableDef() : qzsuite::projdb::ResultTableDef()) {
  WithDb([this](CSqliteDataBase& db) { return qzsuite::projdb::EnsureComponentToolTables(db, error_); });
}
