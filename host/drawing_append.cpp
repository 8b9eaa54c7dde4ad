#include "host/drawing_append.h"

#include "platform/acad/docman/doc_manager.h"
#include "platform/acad/host_console.h"
#include "suite/qzarxcore/CGUtilDb.h"

namespace qzhost {

AcDbDatabase* CurrentDrawingOrSay() {
  AcApDocument* doc = curDoc();
  if (doc && doc->database()) return doc->database();
  qzplat::HostConsole::Instance().Print(L"\n没有打开的图纸。");
  return nullptr;
}

bool AppendAndShowHandle(AcDbDatabase* db, std::unique_ptr<AcDbEntity> entity, const std::wstring& kind) {
  auto& console = qzplat::HostConsole::Instance();
  AcDbObjectId id;
  if (CGUtilDb::append(entity.get(), id, db) != 1) {
    console.Print(L"\n" + kind + L"未能加入图纸。");
    return false;
  }
  entity.release();  // the drawing owns it now
  console.Print(L"\n已创建" + kind + L" " + id.handle().ascii());
  return true;
}

}  // namespace qzhost
