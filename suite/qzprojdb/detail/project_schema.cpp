#include "suite/qzprojdb/detail/project_schema.h"

#include <functional>

#include "platform/text/crt.h"
#include "suite/qztables/CSqliteDBStmt.h"
#include "suite/qzprojdata/CProject_FloorTable.h"
#include "suite/qzprojdb/CProject_ComParmsSet_ComIdTable.h"
#include "suite/qzprojdb/CProject_ComponentExtraTables.h"
#include "suite/qzprojdb/CProject_ComponentsTable.h"
#include "suite/qzprojdb/CProject_EditOtherItemTable.h"
#include "suite/qzprojdb/CProject_ProjectInfoTable.h"
#include "suite/qzprojdb/CProject_ResultTable.h"
#include "suite/qzprojdb/CProjectQDXMAttTable.h"
#include "suite/qzprojdb/CProjectQD_ResultTable.h"

namespace qzsuite::projdb {

const TableDef& FloorTableDef() {
  using F = CProject_FloorTable::CFieldInfo;
  static const TableDef def{L"Floor",
                            F::id,
                            {{F::id, ftInteger},
                             {F::showid, ftInteger},
                             {F::lcmc, ftString},
                             {F::cg, ftInteger},
                             {F::ldmbg, ftInteger},
                             {F::ztjzmj, ftString},
                             {F::ytjzmj, ftString}},
                            {},
                            L"\"id\""};
  return def;
}

const TableDef& ComponentsTableDef() {
  using F = CProject_ComponentsTable::CFieldInfo;
  static const TableDef def{
      L"Components",
      F::id,
      {{F::id, ftInteger},
       {F::floorid, ftInteger},
       {F::comtype, ftInteger},
       {F::comname, ftString},
       {F::showid, ftInteger},
       {F::bz, ftString}},
      {L"CREATE INDEX IF NOT EXISTS \"Components_floor\" ON \"Components\" (\"floorid\", \"comtype\")"},
      L"\"id\""};
  return def;
}

const TableDef& ComParmsTableDef() {
  using F = CProject_ComParmsSet_ComIdTable::CFieldInfo;
  static const TableDef def{
      L"ComParmsSet_ComId",
      F::id,
      {{F::id, ftInteger},
       {F::comid, ftInteger},
       {F::parmname, ftString},
       {F::parmvalue, ftString},
       {F::parmdisplayname, ftString},
       {F::parmtype, ftInteger},
       {F::SubComType, ftString},
       {F::DataType, ftInteger},
       {F::gangjin_mode, ftString},
       {F::UpdateMode, ftString},
       {F::InputMode, ftString},
       {F::processType, ftString},
       {F::exp, ftString},
       {F::InvalidMsg, ftString},
       {F::Hide, ftInteger},
       {F::SortID, ftInteger},
       {F::TreeNode, ftString}},
      {L"CREATE INDEX IF NOT EXISTS \"ComParmsSet_ComId_comid\" ON \"ComParmsSet_ComId\" (\"comid\")"},
      L"\"comid\", \"SortID\", \"id\""};
  return def;
}

const TableDef& EditOtherItemTableDef() {
  using F = CProject_EditOtherItemTable::CFieldInfo;
  static const TableDef def{L"EditOtherItem",
                            F::id,
                            {{F::id, ftInteger},
                             {F::floorid, ftString},
                             {F::floorshowid, ftString},
                             {F::indexs, ftInteger},
                             {F::calitemname, ftString},
                             {F::calitemnamelistdata, ftString},
                             {F::transformula, ftString},
                             {F::variable, ftString},
                             {F::quantity, ftString},
                             {F::unit, ftString},
                             {F::mainmode, ftString},
                             {F::itemcharacter, ftBlob},
                             {F::qdid, ftString},
                             {F::qdcode, ftString},
                             {F::qdname, ftString},
                             {F::qdunit, ftString},
                             {F::decode, ftString},
                             {F::dename, ftString},
                             {F::rationrow, ftString}},
                            {},
                            L"\"id\""};
  return def;
}

const TableDef& RemovedOtherItemTableDef() {
  static const TableDef def = [] {
    TableDef t{L"EditOtherItem_Removed", L"removed_id", {{L"removed_id", ftInteger}}, {}, L"\"removed_id\""};
    for (const ColumnDef& c : EditOtherItemTableDef().columns) t.columns.push_back(c);
    t.columns.push_back({L"removed_at", ftString});
    return t;
  }();
  return def;
}

const TableDef& ProjectInfoTableDef() {
  using F = CProject_ProjectInfoTable::CFieldInfo;
  static const TableDef def{
      L"ProjectInfo", F::parmname, {{F::parmname, ftString}, {F::parmvalue, ftString}}, {}, L"rowid"};
  return def;
}

// Version 2.
const TableDef& ResultTableDef() {
  using F = CProject_ResultTable::CFieldInfo;
  static const TableDef def{L"Result",
                            F::id,
                            {{F::id, ftInteger},
                             {F::comid, ftInteger},
                             {F::floorid, ftInteger},
                             {F::cadhandle, ftString},
                             {F::calitemid, ftString},
                             {F::nodeid, ftString},
                             {F::qddeid, ftString},
                             {F::qddename, ftString},
                             {F::unit, ftString},
                             {F::quantity, ftString},
                             {F::mainmode, ftString},
                             {F::ccinfo, ftString},
                             {F::comname, ftString},
                             {F::rationrow, ftString},
                             {F::calitemname, ftString}},
                            {L"CREATE INDEX IF NOT EXISTS \"Result_mode\" ON \"Result\" (\"mainmode\")",
                             L"CREATE INDEX IF NOT EXISTS \"Result_comid\" ON \"Result\" (\"comid\")"},
                            L"\"id\""};
  return def;
}

// ==== the project's bill results and characteristics (version 3) ====
const TableDef& QDResultTableDef() {
  using F = CProjectQD_ResultTable::CFieldInfo;
  static const TableDef def{L"QD_Result",
                            F::id,
                            {{F::id, ftString},
                             {F::deid, ftString},
                             {F::decode, ftString},
                             {F::name, ftString},
                             {F::dename, ftString},
                             {F::unit, ftString}},
                            {},
                            L"\"id\""};
  return def;
}

const TableDef& QDXMAttTableDef() {
  using F = CProjectQDXMAttTable::CFieldInfo;
  static const TableDef def{
      L"QDXMAtt",
      F::id,
      {{F::id, ftInteger}, {F::deid, ftString}, {F::m_parmname, ftString}, {F::m_parmvalue, ftString}, {F::m_listdata, ftString}},
      {L"CREATE INDEX IF NOT EXISTS \"QDXMAtt_deid\" ON \"QDXMAtt\" (\"deid\")"},
      L"\"id\""};
  return def;
}
// ==== end of the project's bill results and characteristics ====

// ==== the components' own rebar graphics (version 5) ====
const TableDef& OwnGangjinVectorTableDef() {
  using F = CProject_OwnGangjinVectorTable::CFieldInfo;
  static const TableDef def{
      L"OwnGangjinVector", F::comid, {{F::comid, ftInteger}, {F::data, ftBlob}}, {}, L"\"comid\""};
  return def;
}
// ==== end of the components' own rebar graphics ====

const std::vector<const TableDef*>& AllTableDefs() {
  static const std::vector<const TableDef*> all{&FloorTableDef(),         &ComponentsTableDef(),  &ComParmsTableDef(),
                                                &EditOtherItemTableDef(), &ProjectInfoTableDef(), &ResultTableDef(),
                                                &QDResultTableDef(),      &QDXMAttTableDef(),     &ComponentQDDETableDef(),
                                                &VectorParmsTableDef(),   &FloorGJXXInfoTableDef(), &FloorDJXSTableDef(),
                                                &GraphicsResultV2TableDef(), &OwnGangjinVectorTableDef()};
  return all;
}

namespace {

int CountUserObjects(CSqliteDataBase& db) {
  CSqliteDBStmt st(db);
  if (!st.Prepare(L"SELECT count(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'") ||
      st.Step() != CSqliteDBStmt::eRow)
    return -1;
  return st.GetInt(0);
}

bool SetVersion(CSqliteDataBase& db, int version) { return qztables::SetPragma(db, L"user_version", version); }

bool CreateTables(CSqliteDataBase& db) {
  for (const TableDef* t : AllTableDefs())
    if (!qztables::CreateTable(db, *t)) return false;
  return SetVersion(db, kSchemaVersion);
}

// Step from version (index + 1) to the next.
const std::vector<std::function<bool(CSqliteDataBase&)>>& Migrations() {
  static const std::vector<std::function<bool(CSqliteDataBase&)>> steps{
      // 1 -> 2: the result table.
      [](CSqliteDataBase& db) { return qztables::CreateTable(db, ResultTableDef()); },
      // 2 -> 3: the bill results and their item characteristics.
      [](CSqliteDataBase& db) {
        return qztables::CreateTable(db, QDResultTableDef()) && qztables::CreateTable(db, QDXMAttTableDef());
      },
      // 3 -> 4: what the model check reads beside the component tables.
      [](CSqliteDataBase& db) { return MigrateToVersion4(db); },
      // 4 -> 5: the components' own rebar graphics.
      [](CSqliteDataBase& db) { return qztables::CreateTable(db, OwnGangjinVectorTableDef()); },
  };
  return steps;
}

}  // namespace

int ReadSchemaVersion(CSqliteDataBase& db) {
  int version = -1;
  return qztables::ReadPragma(db, L"user_version", version) ? version : -1;
}

bool EnsureSchema(CSqliteDataBase& db, CString& error) {
  const int version = ReadSchemaVersion(db);
  const int objects = version < 0 ? -1 : CountUserObjects(db);
  if (version < 0 || objects < 0) {
    error = L"文件不是工程数据库";
    return false;
  }
  if (version > kSchemaVersion) {
    error.Format(L"工程数据库的版本(%d)高于本程序支持的版本(%d),请使用新版程序打开", version, kSchemaVersion);
    return false;
  }
  if (version == 0 && objects > 0) {
    error = L"文件不是工程数据库";
    return false;
  }
  if (version < kSchemaVersion) {
    CSqliteTransaction tx(db);
    bool ok = tx.IsActive();
    if (ok && version == 0) {
      ok = CreateTables(db);
    } else {
      const auto& steps = Migrations();
      for (int v = version; ok && v < kSchemaVersion; ++v)
        ok = static_cast<std::size_t>(v - 1) < steps.size() && steps[static_cast<std::size_t>(v - 1)](db) &&
             SetVersion(db, v + 1);
    }
    if (!ok || !tx.Commit()) {
      error.Format(L"无法更新工程数据库的结构: %s", db.GetLastError());
      return false;
    }
  }
  for (const TableDef* t : AllTableDefs()) {
    if (!qztables::TableExists(db, t->name)) {
      error.Format(L"工程数据库已损坏: 缺少数据表 %s", t->name);
      return false;
    }
  }
  return true;
}

}  // namespace qzsuite::projdb
