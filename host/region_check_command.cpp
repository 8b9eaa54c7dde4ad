/*
 * Collects a set of entities and hands their component ids and handles to the region check service
 * found in the system registry. The set comes from the saved picks when the work database has
 * some, and from a prompt otherwise. The service is looked up on each run, so the command can be
 * added before the service exists. Setup also installs the handler that prints the result of
 * writing a workbook.
 */
#include "host/region_check_command.h"

#include "platform/acad/db/open_object.h"
#include "platform/acad/ed/command_line.h"
#include "platform/acad/ed/selection.h"
#include "platform/acad/host_console.h"
#include "platform/acad/rx/rx_dictionary.h"
#include "platform/win/fileapi.h"
#include "platform/win/path_map.h"
#include "reports/RegionCheckService.h"
#include "suite/qzarxcore/QzFunCad.h"
#include "suite/qzlibdata/connect/CConnectManager.h"
#include "suite/qztables/CSqliteDBStmt.h"
#include "suite/qztables/CSqliteDataBase.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzshared/excel/ExcelApplication.h"

namespace qzhost {
namespace {

void Print(const std::wstring& text) { qzplat::HostConsole::Instance().Print(L"\n" + text); }

// ==== component tools: the region database that QYGJJY wrote ====
// The picks of the work database "quantitycheck.qzdb" of the project folder
// (table choosed), as entities of the current drawing. False when there is
// no such database or it holds no picks: the region is then picked here.
bool ReadRegionDatabase(AcDbObjectIdArray& ids) {
  const CString path = CConnectManager::Instance()->GetFileDir(0) + L"\\quantitycheck.qzdb";
  const auto native = qzplat::NativePath(path.GetString());
  if (!native || GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES) return false;
  CSqliteDataBase db;
  if (!db.Open(CString(*native), false)) return false;
  CSqliteDBStmt st(db);
  if (!st.Prepare(L"SELECT handle FROM main.choosed")) return false;
  bool any = false;
  while (st.Step() == CSqliteDBStmt::eRow) {
    // Set for every row, before its handle is resolved: if the database has rows but none
    // resolves, the result is true with no ids, and no prompt follows.
    any = true;
    AcDbObjectId id;
    AcDbHandle handle;
    // Each step needs the value the one before it filled in, and contains keeps a handle stored
    // twice from being added twice.
    if (QzFun::cad::Str2Handle(st.GetText(0), handle) && QzFun::cad::Handle2Id(handle, id) && !ids.contains(id))
      ids.append(id);
  }
  return any;
}
// ==== end of component tools ====

void RunRegionCheck() {
  auto* service = static_cast<CRegionCheckService*>(acrxSysRegistry()->at(kRegionCheckServiceKey));
  if (!service) {
    Print(L"区域构件校验不可用: 模块未加载。");
    return;
  }
  AcDbObjectIdArray ids;
  // The prompt appears only when the database gave no picks; a selection that does not succeed
  // ends the command.
  if (!ReadRegionDatabase(ids) && qzplat::SelectEntities(L"\n选择对象: ", ids) != RTNORM) return;
  CUIntArray comIds;
  CStringArray handles;
  for (int i = 0; i < ids.length(); ++i) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, ids[i], AcDb::kForRead) != Acad::eOk) continue;
    // Handles cover every opened entity, ids only components, each once: two entities of component
    // 7 and a plain line give comIds {7} and three handles.
    handles.Add(CString(ids[i].handle().ascii()));
    if (auto* component = dynamic_cast<CQzAcEntity*>(entity)) {
      const int comId = component->GetComId();
      bool known = false;
      for (int k = 0; k < comIds.GetSize() && !known; ++k) known = static_cast<int>(comIds.GetAt(k)) == comId;
      if (comId > 0 && !known) comIds.Add(static_cast<UINT>(comId));
    }
    entity->close();
  }
  service->ShowRegionCheck(comIds, handles);
}

}  // namespace

void AddRegionCheckCommand(bool excelAvailable) {
  qzsuite::excel::SetApplicationAvailable(excelAvailable);
  qzsuite::excel::SetHandOverHandler([](const qzsuite::excel::HandOverNote& note) {
    if (note.error.IsEmpty())
      Print(L"[excel] 工作簿已写出: " + note.shownPath.str());
    else
      Print(L"[excel] 工作簿未能写出: " + note.error.str());
  });
  qzplat::CommandLine::Instance().AddBuiltIn(L"QZDGJCL", [](const std::vector<std::wstring>&) { RunRegionCheck(); });
}

}  // namespace qzhost
