#include "tools/QuantityCheckDb.h"

#include "platform/acad/db/handle.h"
#include "platform/afx_module/afx_message_box.h"
#include "platform/win/fileapi.h"
#include "platform/win/path_map.h"
#include "platform/win/winerror.h"
#include "suite/qzarxcore/QzFunCad.h"
#include "suite/qzlibdata/connect/CConnectManager.h"
#include "suite/qzlogic/CGjSelBase.h"
#include "suite/qzlogic/SLPubFun.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzquantui/uifunction/SL_UIFunction.h"
#include "suite/qzshared/paths/qzmfc_paths.h"
#include "suite/qztables/CSqliteDBStmt.h"
#include "suite/qztables/CSqliteDataBase.h"

namespace {

// Splits every handle list of a result table that holds a picked handle and
// keeps, per picked component, each full list that holds its handle. A list
// counts for the picks of its own floor only (the row's floorid, else its
// component's floor): handles are numbered per floor drawing. Names are
// qualified so that a template's own tables of the same names cannot take
// part. columns: the table's handle-list columns.
CString SplitStatement(const CString& table, const std::vector<CString>& columns, const wchar_t* into) {
  CString lists;
  for (const CString& column : columns) {
    CString one;
    one.Format(
        L"\t\t\tSELECT R.%s,COALESCE(NULLIF(R.floorid,0),(SELECT K.floorid FROM P.Components AS K WHERE K.id = R.comid))\n"
        L"\t\t\tFROM P.\"%s\" AS R WHERE length(R.%s) > 0 AND EXISTS\n"
        L"\t\t\t\t(SELECT 1 FROM picked WHERE instr('|' || R.%s || '|', '|' || picked.handle || '|') > 0)\n",
        column.GetString(), table.GetString(), column.GetString(), column.GetString());
    if (!lists.IsEmpty()) lists += L"\t\t\tUNION\n";
    lists += one;
  }
  CString sql;
  sql.Format(
      L"WITH RECURSIVE\n"
      L"\t\tpicked(handle) AS (SELECT DISTINCT handle FROM QC.choosed),\n"
      L"\t\tlists(list,floor) AS (\n%s\t\t),\n"
      L"\t\tsplithandle(handle,lefthandle,fullhandle,floor,level) AS (\n"
      L"\t\t\tSELECT list,list,list,floor,0 FROM lists\n"
      L"\t\t\tUNION ALL\n"
      L"\t\t\tSELECT CASE WHEN instr(lefthandle,'|') <> 0 THEN substr(lefthandle,1,instr(lefthandle,'|')-1)\n"
      L"\t\t\t\tELSE lefthandle END,\n"
      L"\t\t\t\tCASE WHEN instr(lefthandle,'|') <> 0 THEN substr(lefthandle,instr(lefthandle,'|')+1)\n"
      L"\t\t\t\tELSE '' END,\n"
      L"\t\t\t\tfullhandle,floor,level+1\n"
      L"\t\t\tFROM splithandle WHERE length(lefthandle) <> 0)\n"
      L"INSERT INTO QC.%s\n"
      L"\tSELECT C.floorid,C.comtype,C.comname,S.fullhandle\n"
      L"\tFROM QC.choosed AS C\n"
      L"\tJOIN splithandle AS S ON C.handle = S.handle AND (S.floor IS NULL OR S.floor = C.floorid)\n"
      L"\tWHERE S.level > 0\n"
      L"\tGROUP BY C.floorid,C.comtype,C.comname,S.fullhandle",
      lists.GetString(), into);
  return sql;
}

// The handle-list columns (cadhandle, fjhandle) that the project's table
// has, and its name as stored; false on a failed query, empty when the
// table is absent or has none.
bool ListColumns(CSqliteDataBase& db, const wchar_t* table, CString& stored, std::vector<CString>& columns) {
  CSqliteDBStmt st(db);
  if (!st.Prepare(L"SELECT name FROM P.sqlite_master WHERE type='table' AND name = ?1 COLLATE NOCASE") ||
      !st.Bind_Text(1, table))
    return false;
  const auto found = st.Step();
  if (found == CSqliteDBStmt::eDone) return true;
  if (found != CSqliteDBStmt::eRow) return false;
  stored = st.GetText(0);
  CSqliteDBStmt info(db);
  if (!info.Prepare(L"SELECT name FROM pragma_table_info(?1,'P')") || !info.Bind_Text(1, stored)) return false;
  bool hasFloor = false, hasComId = false;
  for (auto step = info.Step(); step != CSqliteDBStmt::eDone; step = info.Step()) {
    if (step != CSqliteDBStmt::eRow) return false;
    const CString name = info.GetText(0);
    if (name.CompareNoCase(L"cadhandle") == 0 || name.CompareNoCase(L"fjhandle") == 0) columns.push_back(name);
    hasFloor = hasFloor || name.CompareNoCase(L"floorid") == 0;
    hasComId = hasComId || name.CompareNoCase(L"comid") == 0;
  }
  if (!hasFloor || !hasComId) {
    db.SetLastError(L"结果表 " + stored + L" 缺少 floorid 或 comid 字段");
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
  if (!db.Open(L":memory:")) {
    message = L"无法打开内存数据库: " + db.GetLastError();
    return false;
  }
  CSqliteDBStmt st(db);
  auto fail = [&](const wchar_t* step) {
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
      if (!ins.Bind_Int(L":floorid", p.floorId) || !ins.Bind_Int(L":comtype", p.comType) ||
          !ins.Bind_Text(L":comname", p.comName) || !ins.Bind_Text(L":handle", p.handle) ||
          ins.Step() != CSqliteDBStmt::eDone || !ins.Reset())
        return fail(L"写入 choosed");
    }
  }
  // Tables of the project that lack the result tables read as empty.
  for (const auto& [table, into] : {std::pair{L"Result", L"choosed_sl"}, std::pair{L"swlresult", L"choosed_swl"}}) {
    CString create;
    create.Format(L"CREATE TABLE QC.%s(floorid INTEGER,comtype INTEGER,comname TEXT,handle TEXT)", into);
    if (!st.Exec(create)) return fail(into);
    CString stored;
    std::vector<CString> columns;
    if (!ListColumns(db, table, stored, columns)) return fail(into);
    if (!columns.empty() && !st.Exec(SplitStatement(stored, columns, into))) return fail(into);
  }
  if (!st.Commit()) return fail(L"提交");
  st.Detach(L"P");
  st.Detach(L"QC");
  return true;
}

void BuildQuantityCheckDb() {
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
    if (!manager->GetFloorId(comId, p.floorId)) p.floorId = manager->GetCurFloorID();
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
