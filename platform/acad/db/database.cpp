/*
 * Holds a drawing's objects through stubs_, a map from handle value to a stub that carries the
 * database, the handle and the object pointer; object ids refer to stubs. New objects take the
 * next free handle from handseed_, while reading by handle can reserve a stub before it has an
 * object. The root ids lead to the tables and the named objects dictionary, from which layers,
 * model space and groups are found. Saving and reading pass through the drawing file functions,
 * whose message is kept in lastMessage_. The database deletes its objects when it is destroyed.
 */
#include "platform/acad/db/database.h"

#include <algorithm>

#include "platform/acad/db/block_table.h"
#include "platform/acad/db/dictionary.h"
#include "platform/acad/db/drawing_file.h"
#include "platform/acad/db/entity.h"
#include "platform/acad/db/extents.h"
#include "platform/acad/db/host_services.h"
#include "platform/acad/db/layer_table.h"
#include "platform/acad/db/open_object.h"
#include "platform/acad/db/viewport_table.h"

AcDbDatabase::AcDbDatabase(bool buildDefault, bool noDocument) : noDocument_(noDocument) {
  if (buildDefault) buildDefaultDrawing();
}

AcDbDatabase::~AcDbDatabase() {
  // The host services must not go on pointing at a destroyed database.
  if (acdbHostApplicationServices()->workingDatabase() == this)
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  for (auto& [h, stub] : stubs_) {
    // A reserved stub may have no object, and deleting null does nothing. Clearing the pointer
    // lets later lookups through the stub see null instead of a deleted object.
    delete stub->object;
    stub->object = nullptr;
  }
}

void AcDbDatabase::buildDefaultDrawing() {
  // Adds an object and closes it; the default objects start closed.
  auto add = [this](AcDbObject* obj, const AcDbObjectId& owner) {
    AcDbObjectId id;
    qzAddObject(obj, owner, id);
    return id;
  };
  // These four are the roots of the drawing, so they have no owner.
  blockTable_ = add(new AcDbBlockTable(), AcDbObjectId::kNull);
  layerTable_ = add(new AcDbLayerTable(), AcDbObjectId::kNull);
  viewportTable_ = add(new AcDbViewportTable(), AcDbObjectId::kNull);
  namedObjects_ = add(new AcDbDictionary(), AcDbObjectId::kNull);

  auto* layer0 = new AcDbLayerTableRecord();
  layer0->qzSetName(L"0");
  AcDbLayerTable* layers = AcDbLayerTable::cast(layerTable_.stub()->object);
  // The tables were added closed, so each is marked open for write directly before a record goes
  // in, and closed again afterwards.
  layers->qzMarkWriteOpen();
  // The new record's id is written straight into clayer_, which makes layer 0 the current layer.
  layers->add(clayer_, layer0);
  layer0->close();
  layers->close();

  auto* model = new AcDbBlockTableRecord();
  model->qzSetName(ACDB_MODEL_SPACE);
  AcDbBlockTable* blocks = AcDbBlockTable::cast(blockTable_.stub()->object);
  blocks->qzMarkWriteOpen();
  AcDbObjectId modelId;
  blocks->add(modelId, model);
  model->close();
  blocks->close();

  auto* active = new AcDbViewportTableRecord();
  active->qzSetName(ACDB_ACTIVE_VIEWPORT);
  AcDbViewportTable* vports = AcDbViewportTable::cast(viewportTable_.stub()->object);
  vports->qzMarkWriteOpen();
  AcDbObjectId activeId;
  vports->add(activeId, active);
  active->close();
  vports->close();

  AcDbDictionary* nod = AcDbDictionary::cast(namedObjects_.stub()->object);
  nod->qzMarkWriteOpen();
  AcDbObjectId groupsId;
  auto* groups = new AcDbDictionary();
  // Stored under the key that groupDictionaryId() looks up.
  nod->setAt(ACDB_GROUP_DICTIONARY, groups, groupsId);
  groups->close();
  nod->close();
}

// Reads the dictionary through its stub without opening it, so no open count changes. The id stays
// null when the dictionary is absent.
AcDbObjectId AcDbDatabase::groupDictionaryId() const {
  const AcDbObject* obj = namedObjects_.stub() ? namedObjects_.stub()->object : nullptr;
  const AcDbDictionary* nod = AcDbDictionary::cast(obj);
  AcDbObjectId id;
  if (nod) nod->getAt(ACDB_GROUP_DICTIONARY, id);
  return id;
}

Acad::ErrorStatus AcDbDatabase::getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode) const {
  return acdbOpenObject(table, blockTable_, mode);
}

Acad::ErrorStatus AcDbDatabase::getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode) const {
  return acdbOpenObject(table, layerTable_, mode);
}

Acad::ErrorStatus AcDbDatabase::getViewportTable(AcDbViewportTable*& table, AcDb::OpenMode mode) const {
  return acdbOpenObject(table, viewportTable_, mode);
}

Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode) const {
  return acdbOpenObject(dict, namedObjects_, mode);
}

Acad::ErrorStatus AcDbDatabase::getGroupDictionary(AcDbDictionary*& dict, AcDb::OpenMode mode) const {
  // Cleared first so that a missing group dictionary leaves the caller with null.
  dict = nullptr;
  const AcDbObjectId id = groupDictionaryId();
  if (id.isNull()) return Acad::eKeyNotFound;
  return acdbOpenObject(dict, id, mode);
}

// Falls back to layer 0 when no current layer is set or the current one has been erased; clayer_
// itself is not changed.
AcDbObjectId AcDbDatabase::clayer() const {
  if (!clayer_.isNull() && !clayer_.isErased()) return clayer_;
  return qzLayerId(L"0");
}

// Accepts only a layer record of this database that is not erased; on an error the current layer
// stays as it was.
Acad::ErrorStatus AcDbDatabase::setClayer(const AcDbObjectId& layerId) {
  if (layerId.database() != this) return Acad::eWrongDatabase;
  if (layerId.isErased()) return Acad::eWasErased;
  if (!AcDbLayerTableRecord::cast(layerId.stub()->object)) return Acad::eWrongObjectType;
  clayer_ = layerId;
  return Acad::eOk;
}

AcDbObjectId AcDbDatabase::qzLayerId(const std::wstring& name) const {
  const AcDbObject* obj = layerTable_.stub() ? layerTable_.stub()->object : nullptr;
  const AcDbLayerTable* table = AcDbLayerTable::cast(obj);
  return table ? table->qzFind(name) : AcDbObjectId::kNull;
}

std::wstring AcDbDatabase::qzClayerName() const {
  const AcDbObjectId id = clayer();
  const AcDbObject* obj = id.stub() ? id.stub()->object : nullptr;
  const AcDbLayerTableRecord* rec = AcDbLayerTableRecord::cast(obj);
  return rec ? rec->name() : std::wstring(L"0");
}

// Adds the object without an owner and leaves it open for write, so the caller has to close it.
// qzAddObject alone does not mark it open.
Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* object) {
  id.setNull();
  if (object == nullptr) return Acad::eNullObjectPointer;
  if (object->isDatabaseResident()) return Acad::eAlreadyInDb;
  const Acad::ErrorStatus es = qzAddObject(object, AcDbObjectId::kNull, id);
  if (es == Acad::eOk) object->qzMarkWriteOpen();
  return es;
}

Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObject* object) {
  AcDbObjectId id;
  return addAcDbObject(id, object);
}

// The database takes ownership only on eOk; after an error the object is still the caller's.
// Handles already in use are skipped: with handseed_ at 0x20 and both 0x20 and 0x21 taken, the
// object gets 0x22 and the seed ends at 0x23.
Acad::ErrorStatus AcDbDatabase::qzAddObject(AcDbObject* object, const AcDbObjectId& owner, AcDbObjectId& id) {
  if (object == nullptr) return Acad::eNullObjectPointer;
  if (object->isDatabaseResident()) return Acad::eAlreadyInDb;
  while (stubs_.count(handseed_.value()) != 0) ++handseed_;
  auto stub = std::make_unique<AcDbStub>();
  stub->database = this;
  stub->handle = handseed_;
  stub->object = object;
  object->qzAttach(stub.get());
  object->qzSetOwner(owner);
  // Taken before the stub is moved into the map. The move passes on ownership but not the address,
  // so ids and the object's own link stay valid.
  id = AcDbObjectId(stub.get());
  stubs_.emplace(handseed_.value(), std::move(stub));
  ++handseed_;
  return Acad::eOk;
}

AcDbStub* AcDbDatabase::qzStub(const AcDbHandle& handle) const {
  auto it = stubs_.find(handle.value());
  return it == stubs_.end() ? nullptr : it->second.get();
}

// Returns the stub already held for the handle, or makes one with no object yet, so that an id can
// exist before its object does.
AcDbStub* AcDbDatabase::qzReserve(const AcDbHandle& handle) {
  if (handle.isNull()) return nullptr;
  if (AcDbStub* s = qzStub(handle)) return s;
  auto stub = std::make_unique<AcDbStub>();
  stub->database = this;
  stub->handle = handle;
  AcDbStub* raw = stub.get();
  stubs_.emplace(handle.value(), std::move(stub));
  // Keeps new handles clear of reserved ones: reserving 0x50 while the seed is 0x20 moves the seed
  // to 0x51.
  if (handle >= handseed_) handseed_ = handle + 1;
  return raw;
}

Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle,
                                                Adesk::UInt32) {
  id.setNull();
  if (handle.isNull()) return Acad::eNullHandle;
  // A non-null handle can always be reserved, so eUnknownHandle arises only when createIfNotFound
  // is false. A created id may refer to a stub without an object.
  AcDbStub* s = createIfNotFound ? qzReserve(handle) : qzStub(handle);
  if (s == nullptr) return Acad::eUnknownHandle;
  id = AcDbObjectId(s);
  return Acad::eOk;
}

// Counts stubs, including reserved ones that have no object.
Adesk::Int32 AcDbDatabase::approxNumObjects() const { return static_cast<Adesk::Int32>(stubs_.size()); }

std::vector<AcDbStub*> AcDbDatabase::qzStubsByHandle() const {
  std::vector<AcDbStub*> all;
  all.reserve(stubs_.size());
  for (const auto& [h, s] : stubs_) all.push_back(s.get());
  // Sorting gives callers ascending handles whatever order the map is walked in.
  std::sort(all.begin(), all.end(), [](const AcDbStub* a, const AcDbStub* b) { return a->handle < b->handle; });
  return all;
}

void AcDbDatabase::qzSetRoots(const AcDbObjectId& blockTable, const AcDbObjectId& layerTable,
                              const AcDbObjectId& viewportTable, const AcDbObjectId& namedObjects,
                              const AcDbObjectId& clayer) {
  blockTable_ = blockTable;
  layerTable_ = layerTable;
  viewportTable_ = viewportTable;
  namedObjects_ = namedObjects;
  clayer_ = clayer;
}

void AcDbDatabase::qzSetFileNames(const std::wstring& current, const std::wstring& original) {
  fileName_ = current;
  originalFileName_ = original;
}

// Moves the stubs over whole, so ids held inside the objects still refer to the right ones. stubs_
// must be empty beforehand, because replacing it does not delete the objects it refers to. The
// file names are not taken; readDwgFile sets them itself.
void AcDbDatabase::qzTakeContents(AcDbDatabase& other) {
  stubs_ = std::move(other.stubs_);
  // Leaves the source with nothing to delete in its destructor.
  other.stubs_.clear();
  // Each stub still names the source database, and setClayer(), for one, compares an id's database
  // with this.
  for (auto& [h, s] : stubs_) s->database = this;
  handseed_ = other.handseed_;
  qzSetRoots(other.blockTable_, other.layerTable_, other.viewportTable_, other.namedObjects_, other.clayer_);
  extmin_ = other.extmin_;
  extmax_ = other.extmax_;
}

int AcDbDatabase::qzNumOpenObjects() const {
  int n = 0;
  for (const auto& [h, s] : stubs_)
    if (s->object && s->object->qzOpenCount() > 0) ++n;
  return n;
}

Acad::ErrorStatus AcDbDatabase::getFilename(const ACHAR*& name) const {
  // The pointer belongs to fileName_ and holds only until that string changes; with no name it
  // points to an empty string and the status is eNoFileName.
  name = fileName_.c_str();
  return fileName_.empty() ? Acad::eNoFileName : Acad::eOk;
}

// Joins the boxes of the model space entities, passing over erased ones and those whose extents
// fail. With nothing to join, the stored corners are those of a fresh AcDbExtents.
Acad::ErrorStatus AcDbDatabase::updateExt(bool) {
  AcDbExtents ext;
  const AcDbObject* obj = blockTable_.stub() ? blockTable_.stub()->object : nullptr;
  if (const AcDbBlockTable* table = AcDbBlockTable::cast(obj)) {
    const AcDbObjectId modelId = table->qzFind(ACDB_MODEL_SPACE);
    const AcDbObject* m = modelId.stub() ? modelId.stub()->object : nullptr;
    if (const AcDbBlockTableRecord* model = AcDbBlockTableRecord::cast(m)) {
      for (const AcDbObjectId& id : model->qzEntities()) {
        if (id.isErased()) continue;
        const AcDbEntity* ent = AcDbEntity::cast(id.stub()->object);
        AcDbExtents e;
        if (ent && ent->getGeomExtents(e) == Acad::eOk) ext.addExt(e);
      }
    }
  }
  extmin_ = ext.minPoint();
  extmax_ = ext.maxPoint();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::saveAs(const ACHAR* fileName, bool bakAndRename, int, const void*) {
  if (fileName == nullptr || *fileName == L'\0') {
    lastMessage_ = L"no file name to save to";
    return Acad::eNoFileName;
  }
  std::wstring path = fileName;
  // The length test keeps substr in range for short names. A different ending is kept and added
  // to: plan becomes plan.dwg, and plan.dxf becomes plan.dxf.dwg.
  const std::wstring ext = path.size() >= 4 ? path.substr(path.size() - 4) : L"";
  if (!qzSameKey(ext, L".dwg")) path += L".dwg";
  std::wstring message;
  const Acad::ErrorStatus es = qzWriteDrawingFile(*this, path, bakAndRename, message);
  lastMessage_ = message;
  // The new name is adopted only after a successful write, so a failed save leaves the drawing
  // under its old name.
  if (es == Acad::eOk) fileName_ = path;
  return es;
}

Acad::ErrorStatus AcDbDatabase::save() {
  if (fileName_.empty()) {
    lastMessage_ = L"the drawing has no file name yet";
    return Acad::eNoFileName;
  }
  // A copy, since saveAs() assigns fileName_ and its argument should not point into that string.
  const std::wstring path = fileName_;
  return saveAs(path.c_str(), true);
}

Acad::ErrorStatus AcDbDatabase::readDwgFile(const ACHAR* fileName, int, bool, const wchar_t*) {
  if (fileName == nullptr || *fileName == L'\0') {
    lastMessage_ = L"no file name to read";
    return Acad::eNoFileName;
  }
  if (!stubs_.empty()) {
    lastMessage_ = L"a drawing is read only into an empty database (made without the default drawing)";
    return Acad::eInvalidInput;
  }
  // Reads into a temporary database, so a failed read changes nothing here but lastMessage_, and
  // the temporary's destructor deletes whatever was loaded.
  AcDbDatabase loaded(false, true);
  std::wstring message;
  const Acad::ErrorStatus es = qzReadDrawingFile(loaded, fileName, message);
  lastMessage_ = message;
  if (es != Acad::eOk) return es;
  qzTakeContents(loaded);
  fileName_ = fileName;
  originalFileName_ = fileName;
  return Acad::eOk;
}
