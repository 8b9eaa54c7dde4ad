/*
 * Writes a check database for the components the user picks: for each pick, the full handle lists
 * in the project's result tables that contain its handle. BuildQuantityCheckDb gathers picks and
 * paths. WriteQuantityCheckDb copies the template to the work file, attaches it as QC beside the
 * project as P, and stores the picks in choosed. InsertLists then joins choosed with the project's
 * handle index to fill one table per result source, so the picks and the index must be in place
 * before it runs.
 */
#include "tools/QuantityCheckDb.h"

#include "platform/acad/db/handle.h"
#include "platform/afx_module/afx_message_box.h"
#include "platform/win/fileapi.h"
#include "platform/win/path_map.h"
#include "platform/win/winerror.h"
#include "suite/qzarxcore/QzFunCad.h"
#include "suite/qzlibdata/connect/CConnectManager.h"
#include "suite/qzlogic/CGjSelBase.h"
#include "suite/qzlogic/CWallDeNameShow.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "suite/qzprojdb/CResultHandleIndex.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzquantui/uifunction/SL_UIFunction.h"
#include "suite/qzshared/paths/qzmfc_paths.h"
#include "suite/qztables/CSqliteDBStmt.h"
#include "suite/qztables/CSqliteDataBase.h"

namespace {

// True when the table of the project has the column.
bool HasColumn(CSqliteDataBase& db, const CString& table, const wchar_t* column, bool& has) {
  // The return value says whether the query ran, has whether the column exists. A missing table
  // gives no row, hence true with has false.
  has = false;
  CSqliteDBStmt info(db);
  if (!info.Prepare(L"SELECT 1 FROM pragma_table_info(?1, 'P') WHERE name = ?2 COLLATE NOCASE") ||
      !info.Bind_Text(1, table) || !info.Bind_Text(2, column))
    return false;
  const auto step = info.Step();
  has = step == CSqliteDBStmt::eRow;
  return step != CSqliteDBStmt::eError;
}

// Per picked component, each full handle list of the result table that
// holds its handle, found through the handle index (the cost follows the
// picks, not the table). A list counts for the picks of its own floor only
// (the row's floorid, else its component's floor): handles are numbered per
// floor drawing. Every name is qualified, so a template's own tables of the
// same names cannot take part.
bool InsertLists(CSqliteDataBase& db, int src, const wchar_t* table, const wchar_t* into, CString& why) {
  CString stored;
  std::vector<CString> columns;
  if (!qzsuite::projdb::HandleListColumns(db, L"P", table, stored, columns, why)) return false;
  // A project without this table or without handle columns is no error; the target table just
  // stays empty.
  if (stored.IsEmpty() || columns.empty()) return true;
  // I.col is a position in columns, so an empty name is skipped without renumbering the rest:
  // columns a, empty, b give WHEN 0 for a and WHEN 2 for b.
  CString list = L"CASE I.col";
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].IsEmpty()) continue;
    CString when;
    when.Format(L" WHEN %d THEN CAST(R.\"%s\" AS TEXT)", static_cast<int>(c), columns[c]);
    list += when;
  }
  list += L" END";
  bool floorId = false, comId = false, components = false;
  // The statement would fail if it named a column that does not exist, so the floor expression is
  // pieced together from what the project has.
  if (!HasColumn(db, stored, L"floorid", floorId) || !HasColumn(db, stored, L"comid", comId) ||
      !HasColumn(db, L"Components", L"floorid", components)) {
    why = db.GetLastError();
    return false;
  }
  // Floor 0 counts as not given. A row with floorid 0 and comid 7, whose component lies on floor
  // 3, yields 3 and matches picks of floor 3 only. If no floor is found, the WHERE clause falls
  // back to the pick's own floor and the row is kept.
  CString floor = floorId ? L"NULLIF(R.floorid, 0)" : L"NULL";
  if (comId && components) floor = L"COALESCE(" + floor + L", (SELECT K.floorid FROM P.Components AS K WHERE K.id = R.comid))";
  CString sql;
  // GROUP BY leaves one row where the same list is reached several times for the same floor, type
  // and name. The arguments follow the placeholders: target, list expression, source number,
  // table, floor.
  sql.Format(L"INSERT INTO QC.%s(floorid, comtype, comname, handle) "
             L"SELECT C.floorid, C.comtype, C.comname, %s AS list "
             // CROSS JOIN keeps the picks the outer loop: each pick is one
             // look-up of the handle index, whatever the size of the table.
             L"FROM QC.choosed AS C "
             L"CROSS JOIN P.ResultHandleIndex AS I ON I.src = %d AND I.handle = C.handle "
             L"CROSS JOIN P.\"%s\" AS R ON R.id = I.ref "
             L"WHERE coalesce(%s, C.floorid) = C.floorid "
             L"GROUP BY C.floorid, C.comtype, C.comname, list",
             into, list, src, stored, floor);
  if (!db.Exec(sql)) {
    why = db.GetLastError();
    return false;
  }
  return true;
}

bool FileExists(const CString& path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

bool WriteQuantityCheckDb(const QuantityCheckPaths& paths, const std::vector<QuantityCheckPick>& picks,
                          CString& message) {
  if (!FileExists(paths.templ)) {
    message = L"找不到区域校验数据库模板 QuantityCheck\\quantitycheck.qzdb,无法生成校验数据。";
    return false;
  }
  // The second existence test lets the run go on when the delete failed but the file is gone
  // anyway.
  if (FileExists(paths.work) && !DeleteFileW(paths.work) && FileExists(paths.work)) {
    message.Format(L"删除报表数据库文件出错!\n请手动删除工程目录下的quantitycheck.qzdb文件后再试!\n错误代码: %d",
                   static_cast<int>(GetLastError()));
    return false;
  }
  if (!CopyFileW(paths.templ, paths.work, FALSE)) {
    message.Format(L"无法从模板复制区域校验数据库(错误代码: %d)。", static_cast<int>(GetLastError()));
    return false;
  }
  // SQLite takes native paths; the suite's are "\"-joined.
  const auto workNative = qzplat::NativePath(paths.work.GetString());
  const auto projectNative = qzplat::NativePath(paths.project.GetString());
  if (!workNative || !projectNative) {
    message = L"区域校验数据库或工程数据库的路径无效。";
    return false;
  }
  CSqliteDataBase db;
  // The main database is an empty one in memory; both files are attached under names of their own,
  // QC and P.
  if (!db.Open(L":memory:")) {
    message = L"无法打开内存数据库: " + db.GetLastError();
    return false;
  }
  CSqliteDBStmt st(db);
  auto fail = [&](const wchar_t* step) {
    // The error text is read before the rollback, which could replace it. The InTransaction test
    // covers steps that fail before Begin.
    message.Format(L"生成区域校验数据失败(%s): %s", step, db.GetLastError());
    if (db.InTransaction()) st.Rollback();
    return false;
  };
  if (!st.Attach(CString(*workNative), L"QC")) return fail(L"附加校验数据库");
  if (!st.Attach(CString(*projectNative), L"P")) return fail(L"附加工程数据库");
  if (!st.Begin()) return fail(L"开始事务");
  if (!st.Exec(L"CREATE TABLE QC.choosed(floorid INTEGER,comtype INTEGER,comname TEXT,handle TEXT)"))
    return fail(L"创建 choosed");
  {
    CSqliteDBStmt ins(db);
    if (!ins.Prepare(L"INSERT INTO QC.choosed VALUES(:floorid,:comtype,:comname,:handle)")) return fail(L"写入 choosed");
    for (const QuantityCheckPick& p : picks) {
      // One prepared insert serves all picks, so it must be reset after each step before new
      // values can be bound.
      if (!ins.Bind_Int(L":floorid", p.floorId) || !ins.Bind_Int(L":comtype", p.comType) ||
          !ins.Bind_Text(L":comname", p.comName) || !ins.Bind_Text(L":handle", p.handle) ||
          ins.Step() != CSqliteDBStmt::eDone || !ins.Reset())
        return fail(L"写入 choosed");
    }
  }
  // The handle index of the result tables is brought up to date in the
  // same transaction; tables the project lacks read as empty.
  CString why;
  // InsertLists reads P.ResultHandleIndex, so the index must exist and be current first. These
  // helpers report through why, which is handed to db because fail takes its text from there.
  if (!qzsuite::projdb::EnsureResultHandleIndex(db, L"P", why) ||
      !qzsuite::projdb::CatchUpResultHandleIndex(db, L"P", why)) {
    db.SetLastError(why);
    return fail(L"结果表的句柄索引");
  }
  int count = 0;
  const qzsuite::projdb::ResultHandleSource* sources = qzsuite::projdb::ResultHandleSources(count);
  const wchar_t* targets[] = {L"choosed_sl", L"choosed_swl"};
  // Sources and target tables are matched by position, and the limit of 2 keeps i within targets.
  for (int i = 0; i < count && i < 2; ++i) {
    CString create;
    create.Format(L"CREATE TABLE QC.%s(floorid INTEGER,comtype INTEGER,comname TEXT,handle TEXT)", targets[i]);
    if (!st.Exec(create)) return fail(targets[i]);
    if (!InsertLists(db, sources[i].src, sources[i].table, targets[i], why)) {
      db.SetLastError(why);
      return fail(targets[i]);
    }
  }
  if (!st.Commit()) return fail(L"提交");
  // Detaching waits for the commit, as SQLite does not detach a database with an open transaction.
  // The results are ignored since the data is already stored.
  st.Detach(L"P");
  st.Detach(L"QC");
  return true;
}

void BuildQuantityCheckDb() {
  [[maybe_unused]] CWallDeNameShow names;
  CGjOpList ops;
  if (CRegisterForCmd::GetAllSingleForCmd(ops) != 1) return;
  CGjSelBase sel;
  sel.SetGjOp(ops);
  sel.SetOnlyForOneGj(0);
  if (sel.DoUserMultiSel() != 5100) return;
  AcDbObjectIdArray ids;
  if (sel.GetSelIdArr(ids) != 1) UIFunction::QZMessageBox(L"Error", L"", 0);
  AcDbObjectIdArray all;
  SLPubFun::GetGJWithAttachZS(ids, all);

  std::vector<QuantityCheckPick> picks;
  auto* manager = CSLComponentManager::Instance();
  for (int i = 0; i < all.length(); ++i) {
    int comId = -1;
    if (!SLPubFun::GetComIdFromObjId(all[i], comId)) continue;  // no component behind it: nothing to check
    QuantityCheckPick p;
    p.comType = manager->GetComType(comId);
    p.comName = manager->GetComName(comId);
    // A component whose floor cannot be looked up is counted on the current floor.
    if (!manager->GetFloorId(comId, p.floorId)) p.floorId = manager->GetCurFloorID();
    // InsertLists compares this text with the index's handles by equality, so both must be written
    // in the same form.
    p.handle = QzFun::cad::Handle2Str(QzFun::cad::Id2Handle(all[i]));
    picks.push_back(p);
  }
  QuantityCheckPaths paths;
  paths.work = CConnectManager::Instance()->GetFileDir(0) + L"\\quantitycheck.qzdb";
  paths.templ = QzMfc::Fun::GetAppPath_v2() + L"\\QuantityCheck\\quantitycheck.qzdb";
  paths.project = CConnectManager::Instance()->GetFilePath(0);
  CString message;
  if (!WriteQuantityCheckDb(paths, picks, message)) {
    AfxMessageBox(message, MB_OK);
    return;
  }
  SL_UIFunction::sendCmdLine(L"QZDGJCL", 1);
}
