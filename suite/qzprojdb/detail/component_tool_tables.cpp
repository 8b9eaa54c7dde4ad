/*
 * Defines the tables of the component tools and creates those that a project lacks, together with
 * the handle index. Each definition is a static built on the first call and handed out by
 * reference from then on. EnsureComponentToolTables may be called repeatedly: one query settles
 * the case where everything is there. The tables are made before the index, which puts its
 * triggers on the result tables it finds.
 */
#include "suite/qzprojdb/detail/component_tool_tables.h"

#include "suite/qzprojdb/CProject_LiangBanZsTable.h"
#include "suite/qzprojdb/CResultHandleIndex.h"
#include "suite/qztables/CSqliteDBStmt.h"

namespace qzsuite::projdb {

namespace {

// index is a complete CREATE INDEX statement with the table's name written in it, so a call with
// another name needs another statement too.
TableDef SwlDef(const wchar_t* name, const wchar_t* index) {
  return TableDef{name,
                  L"id",
                  {{L"id", ftInteger},
                   {L"floorid", ftInteger},
                   {L"comid", ftInteger},
                   {L"gclname", ftString},
                   {L"quantity", ftFloat},
                   {L"cadhandle", ftString},
                   {L"fjhandle", ftString}},
                  {index},
                  L"\"id\""};
}

}  // namespace

const TableDef& SwlResultTableDef() {
  static const TableDef def =
      SwlDef(L"swlresult", L"CREATE INDEX IF NOT EXISTS \"swlresult_comid\" ON \"swlresult\" (\"comid\")");
  return def;
}

const TableDef& LiangBanZsTableDef() {
  using F = CProject_LiangBanZsTable::CFieldInfo;
  static const TableDef def{L"LiangBanZs",
                            F::id,
                            {{F::id, ftInteger},
                             {F::floorid, ftInteger},
                             {F::liangvolume, ftInteger},
                             {F::banvolume, ftFloat},
                             {F::banarea, ftFloat},
                             {F::banhd, ftFloat}},
                            {},
                            L"\"id\""};
  return def;
}

const TableDef& VectorGraphTableDef() {
  static const TableDef def{L"VectorGraph",
                            L"id",
                            {{L"id", ftInteger},
                             {L"comtype", ftInteger},
                             {L"name", ftString},
                             {L"bz", ftString},
                             {L"info", ftBlob},
                             {L"data", ftBlob}},
                            {},
                            L"\"id\""};
  return def;
}

bool EnsureComponentToolTables(CSqliteDataBase& db, CString& error) {
  {
    // Everything in place already (the usual case): one look.
    CSqliteDBStmt st(db);
    // All seven names must be present: a project lacking only VectorGraph counts 6 and goes on to
    // the steps below. A name added to the list must raise the 7 as well, or the short way is
    // never taken again. The main prefix keeps attached databases out of the count.
    if (st.Prepare(L"SELECT count(*) FROM main.sqlite_master WHERE name IN ('swlresult', 'LiangBanZs', "
                   L"'VectorGraph', 'ResultHandleIndex', 'ResultHandleQueue', 'ResultHandle_del_0', "
                   L"'ResultHandle_del_1')") &&
        st.Step() == CSqliteDBStmt::eRow && st.GetInt(0) == 7)
      return true;
  }
  for (const TableDef* t : {&SwlResultTableDef(), &LiangBanZsTableDef(), &VectorGraphTableDef()}) {
    // A table that exists is left as it is, its columns not compared. Tables made before a failure
    // are not taken back here; the next call skips them and goes on with the missing ones.
    if (qztables::TableExists(db, t->name)) continue;
    if (!qztables::CreateTable(db, *t)) {
      error.Format(L"无法创建数据表 %s: %s", t->name, db.GetLastError());
      return false;
    }
  }
  CString why;
  if (!EnsureResultHandleIndex(db, L"main", why)) {
    error = L"无法建立结果表的句柄索引: " + why;
    return false;
  }
  return true;
}

}  // namespace qzsuite::projdb
