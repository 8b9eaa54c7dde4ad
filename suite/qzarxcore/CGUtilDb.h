// Drawing-database helpers: model space, appending, saving, and the rescue
// save that the command guard hands to the crash handler.
#pragma once
#include "platform/acad/db/block_table.h"
#include "platform/acad/db/database.h"
#include "platform/acad/db/entity.h"
#include "platform/text/cstring.h"

class CGUtilDb {
 public:
  // A null database means the working database.
  static AcDbObjectId GetModelSpaceId(AcDbDatabase* db = nullptr);
  // 1 and the model-space record's id; 0 when there is none.
  static int GetRecordOwnerId(AcDbDatabase* db, AcDbObjectId& owner);
  // An iterator over model space that the caller deletes, or nullptr.
  static AcDbBlockTableRecordIterator* GetModelSpaceRecordIterator(AcDbDatabase* db = nullptr);
  // Appends a new entity to model space and closes it: 1 and its id when
  // added; 0 when not (the entity then still belongs to the caller).
  static int append(AcDbEntity* entity, AcDbObjectId& id, AcDbDatabase* db = nullptr);
  // Saves a database to the file it came from: 1 when saved.
  static int SaveDb(AcDbDatabase* db);

  // The rescue after a fault: writes the current drawing to a recovery copy
  // beside its file, never over the file itself, which a save after a fault
  // could corrupt. The copy of "<folder>\<name>.dwg" is
  // "<folder>\<name>.recover.dwg"; a drawing never saved gets its copy in
  // the system's temporary folder. Notes the copy on the command line.
  static void SaveCurDb();
  // The same for one database: 1 and the copy's path when written.
  static int SaveRecoveryCopy(AcDbDatabase* db, CString& copyPath);
  // Where the recovery copy of a drawing file goes.
  static CString RecoveryPathFor(const CString& drawingPath);
};
