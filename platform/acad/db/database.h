// A drawing database: the objects of one drawing, reached by id and handle.
//
// A database made with buildDefaultDrawing holds a block table with model
// space ("*Model_Space"), a layer table with layer "0", a viewport table
// with "*Active", and the named-object dictionary with the group dictionary
// ("ACAD_GROUP"). A database made without it is empty and is meant for
// readDwgFile.
//
// A database and its objects are used by one thread at a time; different
// databases may be used on different threads.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/acad/db/adesk.h"
#include "platform/acad/db/db_enums.h"
#include "platform/acad/db/error_status.h"
#include "platform/acad/db/handle.h"
#include "platform/acad/db/object_id.h"
#include "platform/acad/ge/point3d.h"

class AcDbBlockTable;
class AcDbDictionary;
class AcDbDwgFiler;
class AcDbIdMapping;
class AcDbLayerTable;
class AcDbObject;
class AcDbViewportTable;

class AcDbDatabase {
 public:
  explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
  ~AcDbDatabase();
  AcDbDatabase(const AcDbDatabase&) = delete;
  AcDbDatabase& operator=(const AcDbDatabase&) = delete;

  // The tables and dictionaries.
  AcDbObjectId blockTableId() const { return blockTable_; }
  AcDbObjectId layerTableId() const { return layerTable_; }
  AcDbObjectId viewportTableId() const { return viewportTable_; }
  AcDbObjectId namedObjectsDictionaryId() const { return namedObjects_; }
  AcDbObjectId groupDictionaryId() const;
  Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode = AcDb::kForRead) const;
  Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode = AcDb::kForRead) const;
  Acad::ErrorStatus getViewportTable(AcDbViewportTable*& table, AcDb::OpenMode mode = AcDb::kForRead) const;
  Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode = AcDb::kForRead) const;
  Acad::ErrorStatus getGroupDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode = AcDb::kForRead) const;
  // The current layer, which new entities take.
  AcDbObjectId clayer() const;
  Acad::ErrorStatus setClayer(const AcDbObjectId& layerId);

  // Adds an object that no container owns.
  Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* object);
  Acad::ErrorStatus addAcDbObject(AcDbObject* object);
  // The id of a handle: eUnknownHandle when no object has it and create is
  // false; with create, a new id is reserved for the handle.
  Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle,
                                    Adesk::UInt32 xRefId = 0);
  // The next handle to hand out.
  AcDbHandle handseed() const { return handseed_; }
  // Objects (live or erased) the database holds.
  Adesk::Int32 approxNumObjects() const;

  // Copies entities of this database into the block table record owner of
  // another database, with what they own and hard-reference (extension
  // dictionaries and their contents). References to objects that do not
  // follow become null. Layers the copies use are created in the target when
  // missing (kDrcIgnore keeps the target's layer, kDrcReplace takes the
  // source's settings). The mapping lists every pair, primary ids first in
  // the order given. Translation is never deferred.
  Acad::ErrorStatus wblockCloneObjects(const AcDbObjectIdArray& ids, const AcDbObjectId& owner,
                                       AcDbIdMapping& idMap, AcDb::DuplicateRecordCloning drc,
                                       bool deferXlation = false);
  // The same within this database: references to objects that do not follow
  // are kept as they are.
  Acad::ErrorStatus deepCloneObjects(const AcDbObjectIdArray& ids, const AcDbObjectId& owner,
                                     AcDbIdMapping& idMap, bool deferXlation = false);

  // Writes the drawing to fileName (".dwg" is added when the name has no
  // such extension) atomically: into a temporary file in the same folder,
  // flushed, then renamed over the old file. With bakAndRename the old file
  // is kept as "<name>.bak". A failed save leaves the old file as it was.
  // The version is the host's save-version code; this format has one version.
  Acad::ErrorStatus saveAs(const ACHAR* fileName, bool bakAndRename = true, int dwgVersion = AcDb::kDHL_CURRENT,
                           const void* security = nullptr);
  // Saves to the file the database was read from or last saved as.
  Acad::ErrorStatus save();
  // Loads a drawing file into this database, which must be empty (made
  // without the default drawing). A missing, truncated, corrupt or newer
  // file is refused with a status and the database stays empty; the reason
  // is in lastFilerMessage().
  Acad::ErrorStatus readDwgFile(const ACHAR* fileName, int shareMode = 0, bool allowCpConversion = false,
                                const wchar_t* password = nullptr);
  Acad::ErrorStatus getFilename(const ACHAR*& name) const;
  const ACHAR* originalFileName() const { return originalFileName_.c_str(); }
  // Why the last save or read failed ("" after a success).
  const std::wstring& lastFilerMessage() const { return lastMessage_; }

  // Drawing extents as last computed by updateExt (empty until then).
  AcGePoint3d extmin() const { return extmin_; }
  AcGePoint3d extmax() const { return extmax_; }
  Acad::ErrorStatus updateExt(bool exact = false);

  // Internal to the database layer.
  Acad::ErrorStatus qzAddObject(AcDbObject* object, const AcDbObjectId& owner, AcDbObjectId& id);
  AcDbStub* qzStub(const AcDbHandle& handle) const;
  AcDbStub* qzReserve(const AcDbHandle& handle);
  std::vector<AcDbStub*> qzStubsByHandle() const;
  AcDbObjectId qzLayerId(const std::wstring& name) const;
  std::wstring qzClayerName() const;
  void qzSetRoots(const AcDbObjectId& blockTable, const AcDbObjectId& layerTable, const AcDbObjectId& viewportTable,
                  const AcDbObjectId& namedObjects, const AcDbObjectId& clayer);
  void qzSetHandseed(const AcDbHandle& seed) { handseed_ = seed; }
  void qzSetExtents(const AcGePoint3d& lo, const AcGePoint3d& hi) { extmin_ = lo; extmax_ = hi; }
  void qzSetFileNames(const std::wstring& current, const std::wstring& original);
  void qzSetMessage(std::wstring message) { lastMessage_ = std::move(message); }
  // Moves every object of other into this empty database.
  void qzTakeContents(AcDbDatabase& other);
  bool qzIsEmpty() const { return stubs_.empty(); }
  // Objects open now (read, write or notify); tests check for leaks with it.
  int qzNumOpenObjects() const;

 private:
  void buildDefaultDrawing();

  std::unordered_map<Adesk::UInt64, std::unique_ptr<AcDbStub>> stubs_;
  AcDbHandle handseed_{1};
  AcDbObjectId blockTable_;
  AcDbObjectId layerTable_;
  AcDbObjectId viewportTable_;
  AcDbObjectId namedObjects_;
  AcDbObjectId clayer_;
  AcGePoint3d extmin_{1e20, 1e20, 1e20};
  AcGePoint3d extmax_{-1e20, -1e20, -1e20};
  std::wstring fileName_;
  std::wstring originalFileName_;
  std::wstring lastMessage_;
  bool noDocument_;
};
