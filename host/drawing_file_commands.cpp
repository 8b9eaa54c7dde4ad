#include "host/drawing_file_commands.h"

#include <memory>
#include <string>
#include <vector>

#include "host/current_drawing.h"
#include "platform/acad/db/acdb.h"
#include "platform/acad/db/error_status.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/acad/ed/command_line.h"
#include "platform/acad/host_console.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzarxcore/QzFunCad.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzentities/CQzAcGjczEntContainer.h"

namespace qzhost {
namespace {

void Print(const std::wstring& text) { qzplat::HostConsole::Instance().Print(L"\n" + text); }

std::wstring Number(double v) {
  CString text;
  text.Format(L"%g", v);
  return text.str();
}

std::wstring Describe(const CQzAcEntity& e) {
  return std::wstring(e.isA()->name()) + L" comid=" + std::to_wstring(e.GetComId()) +
         L" type=" + std::to_wstring(e.GetComType()) + L" name=\"" + e.GetName().str() + L"\" layer=" +
         e.layer() + L" level=" + std::to_wstring(e.GetLevel()) + L" color=" + std::to_wstring(e.colorIndex()) +
         L" bg=" + Number(e.GetDiBG()) + L".." + Number(e.GetDingBG());
}

void List(const std::vector<std::wstring>& handles) {
  AcApDocument* doc = curDoc();
  if (!doc) {
    Print(L"没有打开的图纸。");
    return;
  }
  AcDbDatabase* db = doc->database();
  AcDbObjectIdArray ids;
  if (handles.empty()) {
    std::unique_ptr<AcDbBlockTableRecordIterator> it(CGUtilDb::GetModelSpaceRecordIterator(db));
    for (it ? it->start() : void(); it && !it->done(); it->step()) {
      AcDbObjectId id;
      if (it->getEntityId(id) == Acad::eOk) ids.append(id);
    }
  } else {
    for (const std::wstring& h : handles) {
      AcDbHandle handle;
      AcDbObjectId id;
      if (!QzFun::cad::Str2Handle(CString(h), handle) || !QzFun::cad::Handle2Id(handle, id, db)) {
        Print(h + L" 不是图中的对象。");
        continue;
      }
      ids.append(id);
    }
  }
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    const std::wstring handle = id.handle().ascii();
    if (const CQzAcEntity* component = CQzAcEntity::cast(entity)) {
      Print(handle + L" " + Describe(*component));
    } else if (const auto* container = CQzAcGjczEntContainer::cast(entity)) {
      Print(handle + L" CQzAcGjczEntContainer layer=" + container->layer() + L" copies=" +
            std::to_wstring(container->GetCount()));
      for (int i = 0; i < container->GetCount(); ++i) Print(L"  copy " + Describe(*container->GetAt(i)));
    }
    entity->close();
  }
}

}  // namespace

void AddDrawingFileCommands() {
  auto& commands = qzplat::CommandLine::Instance();
  commands.AddBuiltIn(L"HOSTSAVE", [](const std::vector<std::wstring>&) {
    AcApDocument* doc = curDoc();
    if (!doc) return Print(L"没有打开的图纸。");
    const Acad::ErrorStatus es = doc->database()->saveAs(doc->fileName());
    Print(es == Acad::eOk ? std::wstring(L"图纸已保存。") : L"图纸未能保存: " + std::wstring(acadErrorStatusText(es)));
  });
  commands.AddBuiltIn(L"HOSTREOPEN", [](const std::vector<std::wstring>&) {
    CloseCurrentDrawing();
    OpenCurrentFloorDrawing();
    Print(curDoc() ? L"图纸已重新打开。" : L"图纸未能重新打开。");
  });
  commands.AddBuiltIn(L"HOSTLIST", [](const std::vector<std::wstring>& args) { List(args); });
}

}  // namespace qzhost
