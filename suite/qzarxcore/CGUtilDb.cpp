/*
 * Finds a drawing's model space, adds entities to it, and writes drawings to disk. Iteration and
 * appending both go through GetRecordOwnerId for the model-space id and then open that record
 * themselves, closing it before they return. The recovery path is separate: SaveCurDb picks a
 * database, SaveRecoveryCopy works out a target name and writes the file, and the outcome is
 * printed on the host console.
 */
#include "suite/qzarxcore/CGUtilDb.h"

#include <filesystem>

#include "platform/acad/db/drawing_file.h"
#include "platform/acad/db/host_services.h"
#include "platform/acad/db/open_object.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/acad/host_console.h"
#include "platform/text/encoding.h"

namespace {
AcDbDatabase* OrWorking(AcDbDatabase* db) { return db ? db : acdbHostApplicationServices()->workingDatabase(); }
}  // namespace

AcDbObjectId CGUtilDb::GetModelSpaceId(AcDbDatabase* db) {
  AcDbObjectId id;
  GetRecordOwnerId(db, id);
  return id;
}

int CGUtilDb::GetRecordOwnerId(AcDbDatabase* db, AcDbObjectId& owner) {
  db = OrWorking(db);
  if (db == nullptr) return 0;
  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return 0;
  AcDbObjectId id;
  const Acad::ErrorStatus es = table->getAt(ACDB_MODEL_SPACE, id);
  // Closed before the status is checked, so a failed lookup does not leave the block table open.
  table->close();
  if (es != Acad::eOk) return 0;
  // Set only on success; on failure the caller's id is untouched, which is why GetModelSpaceId
  // then returns a null id.
  owner = id;
  return 1;
}

AcDbBlockTableRecordIterator* CGUtilDb::GetModelSpaceRecordIterator(AcDbDatabase* db) {
  AcDbObjectId model;
  if (!GetRecordOwnerId(db, model)) return nullptr;
  AcDbBlockTableRecord* record = nullptr;
  if (acdbOpenObject(record, model, AcDb::kForRead) != Acad::eOk) return nullptr;
  AcDbBlockTableRecordIterator* it = nullptr;
  record->newIterator(it);
  record->close();
  return it;
}

int CGUtilDb::append(AcDbEntity* entity, AcDbObjectId& id, AcDbDatabase* db) {
  if (entity == nullptr) return 0;
  AcDbObjectId model;
  if (!GetRecordOwnerId(db, model)) return 0;
  AcDbBlockTableRecord* record = nullptr;
  if (acdbOpenObject(record, model, AcDb::kForWrite) != Acad::eOk) return 0;
  AcDbObjectId added;
  const Acad::ErrorStatus es = record->appendAcDbEntity(added, entity);
  record->close();
  if (es != Acad::eOk) return 0;
  // Closed only once the database has accepted it; on the failure paths above the caller still has
  // to delete it.
  entity->close();
  id = added;
  return 1;
}

int CGUtilDb::SaveDb(AcDbDatabase* db) {
  if (db == nullptr) return 0;
  return db->save() == Acad::eOk ? 1 : 0;
}

CString CGUtilDb::RecoveryPathFor(const CString& drawingPath) {
  std::wstring path = drawingPath.str();
  const std::size_t slash = path.find_last_of(L"\\/");
  const std::size_t dot = path.rfind(L'.');
  // The dot counts only after the last slash: "C:\a.b\plan" keeps its whole path and gives
  // "C:\a.b\plan.recover.dwg", while "C:\a.b\plan.dwg" loses ".dwg" first.
  if (dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash)) path.erase(dot);
  return CString(path + L".recover.dwg");
}

int CGUtilDb::SaveRecoveryCopy(AcDbDatabase* db, CString& copyPath) {
  if (db == nullptr) return 0;
  const ACHAR* name = nullptr;
  std::wstring source;
  if (db->getFilename(name) == Acad::eOk) source = name;
  else if (AcApDocument* doc = acDocManager->document(db)) source = doc->fileName();
  // A name without a folder counts as never saved: "Drawing1.dwg" becomes "Drawing1.recover.dwg"
  // in the temporary folder, or in "." if that folder cannot be found.
  if (source.empty() || source.find_first_of(L"\\/") == std::wstring::npos) {
    // A drawing never saved has no folder of its own.
    const std::wstring title = source.empty() ? std::wstring(L"Drawing.dwg") : source;
    std::error_code ec;
    const std::filesystem::path tmp = std::filesystem::temp_directory_path(ec);
    source = qzplat::Utf8ToWide((ec ? std::filesystem::path(".") : tmp).string()) + L"/" + title;
  }
  const CString target = RecoveryPathFor(CString(source));
  std::wstring message;
  // Written directly: saveAs would make the copy the drawing's file.
  if (qzWriteDrawingFile(*db, target.str(), false, message) != Acad::eOk) return 0;
  copyPath = target;
  return 1;
}

void CGUtilDb::SaveCurDb() {
  AcApDocument* doc = acDocManager->curDocument();
  // May still be null; SaveRecoveryCopy then returns 0 and the failure message is printed.
  AcDbDatabase* db = doc ? doc->database() : acdbHostApplicationServices()->workingDatabase();
  CString path;
  if (SaveRecoveryCopy(db, path)) qzplat::HostConsole::Instance().Print(L"\n图形已保存为恢复副本: " + path.str() + L"\n");
  else qzplat::HostConsole::Instance().Print(L"\n无法保存图形的恢复副本\n");
}
