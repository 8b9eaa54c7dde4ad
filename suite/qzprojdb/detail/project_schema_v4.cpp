// Version 4 of the project database: the tables the model check reads
// beside the component tables, and the result table's item name.
#include "platform/text/crt.h"
#include "suite/qzprojdb/CProject_ComponentExtraTables.h"
#include "suite/qzprojdb/CProject_ModelCheckTables.h"
#include "suite/qzprojdb/CProject_ResultTable.h"
#include "suite/qzprojdb/detail/project_schema.h"
#include "suite/qztables/CSqliteDBStmt.h"

namespace qzsuite::projdb {

const TableDef& ComponentQDDETableDef() {
  using F = CProject_ComponentQDDETable::CFieldInfo;
  static const TableDef def{
      L"ComponentQDDE",
      F::id,
      {{F::id, ftInteger},
       {F::comid, ftInteger},
       {F::qddetype, ftInteger},
       {F::code, ftString},
       {F::name, ftString},
       {F::unit, ftString},
       {F::exp, ftString},
       {F::SortID, ftInteger},
       {F::sortqdid, ftString}},
      {L"CREATE INDEX IF NOT EXISTS \"ComponentQDDE_comid\" ON \"ComponentQDDE\" (\"comid\")"},
      L"\"comid\", \"SortID\", \"id\""};
  return def;
}

const TableDef& VectorParmsTableDef() {
  using F = CProject_VectorParmsTable::CFieldInfo;
  static const TableDef def{
      L"VectorParms",
      F::id,
      {{F::id, ftInteger},
       {F::comid, ftInteger},
       {F::vectorid, ftInteger},
       {F::parmname, ftString},
       {F::parmmode, ftString},
       {F::parmvalue, ftString},
       {F::SortID, ftInteger}},
      {L"CREATE INDEX IF NOT EXISTS \"VectorParms_comid\" ON \"VectorParms\" (\"comid\")"},
      L"\"comid\", \"SortID\", \"id\""};
  return def;
}

const TableDef& FloorGJXXInfoTableDef() {
  using F = CProject_FloorGJXXInfoTable::CFieldInfo;
  static const TableDef def{
      L"FloorGJXXInfo",
      F::id,
      {{F::id, ftInteger},
       {F::floorid, ftInteger},
       {F::comtype, ftInteger},
       {F::component, ftString},
       {F::tqd, ftString},
       {F::bhc, ftInteger}},
      {L"CREATE INDEX IF NOT EXISTS \"FloorGJXXInfo_floor\" ON \"FloorGJXXInfo\" (\"floorid\", \"comtype\")"},
      L"\"id\""};
  return def;
}

const TableDef& FloorDJXSTableDef() {
  using F = CProject_FloorDJXSTable::CFieldInfo;
  static const TableDef def{L"FloorDJXS",
                            F::id,
                            {{F::id, ftInteger},
                             {F::floorid, ftInteger},
                             {F::zjfw, ftString},
                             {F::spvalue, ftInteger},
                             {F::szvalue, ftInteger}},
                            {L"CREATE INDEX IF NOT EXISTS \"FloorDJXS_floor\" ON \"FloorDJXS\" (\"floorid\")"},
                            L"\"floorid\", \"id\""};
  return def;
}

const TableDef& GraphicsResultV2TableDef() {
  using F = CProject_GraphicsResultV2Table::CFieldInfo;
  static const TableDef def{
      L"GraphicsResultV2",
      F::id,
      {{F::id, ftInteger},
       {F::comid, ftInteger},
       {F::floorid, ftInteger},
       {F::cadhandle, ftString},
       {F::gjmc, ftString},
       {F::cd, ftString},
       {F::gs, ftString},
       {F::zz, ftString}},
      {L"CREATE INDEX IF NOT EXISTS \"GraphicsResultV2_comid\" ON \"GraphicsResultV2\" (\"comid\")"},
      L"\"id\""};
  return def;
}

namespace {

bool HasColumn(CSqliteDataBase& db, const wchar_t* table, const wchar_t* column, bool& has) {
  CSqliteDBStmt st(db);
  CString sql;
  sql.Format(L"PRAGMA table_info(%s)", Quoted(table));
  if (!st.Prepare(sql)) return false;
  has = false;
  for (;;) {
    const auto step = st.Step();
    if (step == CSqliteDBStmt::eDone) return true;
    if (step != CSqliteDBStmt::eRow) return false;
    if (_wcsicmp(st.GetText(1), column) == 0) has = true;
  }
}

}  // namespace

bool MigrateToVersion4(CSqliteDataBase& db) {
  for (const TableDef* t : {&ComponentQDDETableDef(), &VectorParmsTableDef(), &FloorGJXXInfoTableDef(),
                            &FloorDJXSTableDef(), &GraphicsResultV2TableDef()})
    if (!qztables::TableExists(db, t->name) && !qztables::CreateTable(db, *t)) return false;
  bool has = false;
  if (!HasColumn(db, L"Result", CProject_ResultTable::CFieldInfo::calitemname, has)) return false;
  if (has) return true;
  CString sql;
  sql.Format(L"ALTER TABLE %s ADD COLUMN %s TEXT", Quoted(L"Result"),
             Quoted(CProject_ResultTable::CFieldInfo::calitemname));
  return db.Exec(sql);
}

}  // namespace qzsuite::projdb
