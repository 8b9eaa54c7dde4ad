// The floors' drawings as databases, opened or read for the tools that copy
// between floors.
#include <memory>

#include "platform/acad/docman/doc_manager.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "suite/qzquantui/floordwg/CFloorDwg_Control.h"

AcDbDatabase* CFloorDwg_Control::GetDWGFileDataBase(const CString& path, int& readFlag) {
  readFlag = 0;
  if (path.IsEmpty()) return nullptr;
  std::unique_ptr<AcApDocumentIterator> it(acDocManager->newAcApDocumentIterator());
  for (; it && !it->done(); it->step()) {
    AcApDocument* doc = it->document();
    if (doc && path.CompareNoCase(doc->fileName()) == 0) return doc->database();
  }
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

BOOL CFloorDwg_Control::SaveCurDocument() {
  AcApDocument* doc = acDocManager ? acDocManager->curDocument() : nullptr;
  if (!doc || !doc->database() || doc->isReadOnly()) return FALSE;
  return doc->database()->saveAs(doc->fileName(), false) == Acad::eOk ? TRUE : FALSE;
}
