// The floors' drawings as databases, opened or read for the tools that copy
// between floors, and the floors' documents.
#include <filesystem>
#include <memory>

#include "platform/acad/db/drawing_path.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/acad/ed/acut_printf.h"
#include "platform/acad/db/error_status.h"
#include "platform/text/cstring.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "suite/qzquantui/floordwg/CFloorDwg_Control.h"

namespace {

std::filesystem::path Normal(const std::wstring& path) {
  std::error_code ec;
  std::filesystem::path native = qzplat::NativeDrawingPath(path);
  std::filesystem::path full = std::filesystem::weakly_canonical(native, ec);
  return ec ? native.lexically_normal() : full;
}

// The file name alone, for messages.
CString FileNameOf(const CString& path) { return path.Mid(path.ReverseFind(L'\\') + 1); }

}  // namespace

AcApDocument* CFloorDwg_Control::FindOpenDocument(const CString& path) {
  if (path.IsEmpty()) return nullptr;
  const std::filesystem::path wanted = Normal(path.str());
  std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
  for (; it && !it->done(); it->step()) {
    AcApDocument* doc = it->document();
    if (doc && *doc->fileName() && Normal(doc->fileName()) == wanted) return doc;
  }
  return nullptr;
}

AcDbDatabase* CFloorDwg_Control::GetDWGFileDataBase(const CString& path, int& readFlag) {
  readFlag = 0;
  if (path.IsEmpty()) return nullptr;
  if (AcApDocument* doc = FindOpenDocument(path)) return doc->database();
  auto db = std::make_unique<AcDbDatabase>(false, true);
  if (db->readDwgFile(path) != Acad::eOk) return nullptr;
  readFlag = 1;
  return db.release();
}

BOOL CFloorDwg_Control::GetDWGFilePath_FloorID(int floorId, CString& path) {
  CString name;
  CAccessProject_FloorTable floors;
  floors.GetFloorDwgName(floorId, name);
  if (name.IsEmpty()) return FALSE;
  path = qzsuite::ProjectDirectory() + L"\\" + name;
  return TRUE;
}

AcDbDatabase* CFloorDwg_Control::GetDWGFileDataBase_FloorID(int floorId, int& readFlag) {
  readFlag = 0;
  CString path;
  if (!GetDWGFilePath_FloorID(floorId, path)) return nullptr;
  return GetDWGFileDataBase(path, readFlag);
}

BOOL CFloorDwg_Control::OpenDWGFile_FloorID(int floorId, int) {
  CString path;
  if (!GetDWGFilePath_FloorID(floorId, path)) return FALSE;
  Acad::ErrorStatus es = Acad::eOk;
  if (AcApDocument* doc = FindOpenDocument(path)) {
    es = acDocManager->activateDocument(doc);
  } else {
    es = acDocManager->appContextOpenDocument(qzplat::NativeDrawingPath(path.str()).wstring().c_str());
  }
  if (es != Acad::eOk) {
    acutPrintf(L"\n无法打开楼层图纸 %s: %s", FileNameOf(path).GetString(), acadErrorStatusText(es));
    return FALSE;
  }
  CSLComponentManager::Instance()->SetCurFloorID(floorId);
  return TRUE;
}

BOOL CFloorDwg_Control::CloseOtherFloor_DWG(int floorId, int save) {
  BOOL ok = OpenDWGFile_FloorID(floorId, 1);
  CUIntArray floors;
  CAccessProject_FloorTable().GetFloorIdAry(floors);
  for (int i = 0; i < floors.GetSize(); ++i) {
    const int other = static_cast<int>(floors[i]);
    CString path;
    if (other == floorId || !GetDWGFilePath_FloorID(other, path)) continue;
    AcApDocument* doc = FindOpenDocument(path);
    if (!doc) continue;
    if (save) {
      const Acad::ErrorStatus es = doc->database()->saveAs(path, true, 29, nullptr);
      if (es != Acad::eOk) {
        acutPrintf(L"\n楼层图纸保存失败 %s: %s", FileNameOf(path).GetString(), doc->database()->lastFilerMessage().c_str());
        ok = FALSE;
        continue;
      }
    }
    const Acad::ErrorStatus es = acDocManager->closeDocument(doc);
    if (es != Acad::eOk) {
      acutPrintf(L"\n无法关闭楼层图纸 %s: %s", FileNameOf(path).GetString(), acadErrorStatusText(es));
      ok = FALSE;
    }
  }
  return ok;
}

BOOL CFloorDwg_Control::SaveCurDocument() {
  AcApDocument* doc = acDocManager ? acDocManager->curDocument() : nullptr;
  if (!doc || !doc->database() || doc->isReadOnly()) return FALSE;
  return doc->database()->saveAs(doc->fileName(), false) == Acad::eOk ? TRUE : FALSE;
}
