// The base of every drawing object. An object lives in a database from the
// moment it is added; it is then reached by id and opened for read, write or
// notify, and must be closed again. A new object that is not yet in a
// database is always writable and belongs to whoever made it.
#pragma once
#include <vector>

#include "platform/acad/db/db_enums.h"
#include "platform/acad/db/error_status.h"
#include "platform/acad/db/filer.h"
#include "platform/acad/db/object_id.h"
#include "platform/acad/db/rx_class.h"

class AcDbDatabase;

class AcDbObject : public AcRxObject {
  ACRX_DECLARE_MEMBERS(AcDbObject);

 public:
  AcDbObject() = default;
  ~AcDbObject() override = default;
  AcDbObject(const AcDbObject&) = delete;
  AcDbObject& operator=(const AcDbObject&) = delete;

  // Identity. A new object has a null id, no handle and no database.
  AcDbObjectId objectId() const { return AcDbObjectId(stub_); }
  AcDbObjectId ownerId() const { return owner_; }
  Acad::ErrorStatus setOwnerId(const AcDbObjectId& owner);
  void getAcDbHandle(AcDbHandle& handle) const { handle = objectId().handle(); }
  AcDbDatabase* database() const { return stub_ ? stub_->database : nullptr; }
  bool isDatabaseResident() const { return stub_ != nullptr; }

  // Open state. At most this many readers may hold an object at once.
  static constexpr int kMaxReaders = 256;
  bool isReadEnabled() const;
  bool isWriteEnabled() const;
  bool isNotifyEnabled() const { return notifiers_ > 0; }
  // Ends one opening: the write opening, else one read, else one notify.
  // Closing an object that is not in a database does nothing.
  Acad::ErrorStatus close();
  // Turns this object's only read opening into a write opening.
  Acad::ErrorStatus upgradeOpen();
  Acad::ErrorStatus downgradeOpen();

  // Erasing marks the object (and what it owns) erased; the object stays
  // reachable by id, opens only when asked for erased objects, and is not
  // saved. Needs the object open for write.
  bool isErased() const { return erased_; }
  Acad::ErrorStatus erase(bool erasing = true);

  // The extension dictionary: a dictionary the object owns, for data that
  // other code attaches to it. Needs the object in a database and open for write.
  Acad::ErrorStatus createExtensionDictionary();
  AcDbObjectId extensionDictionary() const { return extensionDictionary_; }
  // Erases the extension dictionary when it is empty.
  Acad::ErrorStatus releaseExtensionDictionary();

  // Persistent reactors: ids of objects that follow this one (a group adds
  // itself to each member). reactors() lists them as tagged pointers that
  // acdbIsPersistentReactor and acdbPersistentReactorObjectId decode.
  Acad::ErrorStatus addPersistentReactor(const AcDbObjectId& reactor);
  Acad::ErrorStatus removePersistentReactor(const AcDbObjectId& reactor);
  bool hasPersistentReactor(const AcDbObjectId& reactor) const;
  const AcDbVoidPtrArray* reactors() const;
  AcDbObjectIdArray persistentReactorIds() const;

  // Each class files its own fields after its parent's.
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

  // A copy that is in no database and owns nothing (no extension dictionary,
  // no reactors).
  AcRxObject* clone() const override;
  // Takes over the filed data of an object of the same class; keeps this
  // object's identity, extension dictionary and reactors.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  // Internal to the database layer.
  AcDbStub* qzStub() const { return stub_; }
  void qzAttach(AcDbStub* stub) { stub_ = stub; }
  void qzSetOwner(const AcDbObjectId& owner) { owner_ = owner; }
  void qzSetErased(bool erased) { erased_ = erased; }
  void qzSetExtensionDictionary(const AcDbObjectId& id) { extensionDictionary_ = id; }
  void qzAddReactor(const AcDbObjectId& id);
  void qzRemoveReactor(const AcDbObjectId& id);
  // Opening bookkeeping for acdbOpenObject.
  Acad::ErrorStatus qzOpen(AcDb::OpenMode mode);
  // An object just added to a database stays open for write for its maker.
  void qzMarkWriteOpen() { writer_ = true; }
  int qzOpenCount() const { return readers_ + (writer_ ? 1 : 0) + notifiers_; }
  // The ids this object owns, as its filed ownership references say.
  std::vector<AcDbObjectId> qzOwnedIds() const;

 protected:
  // A check for setters: true when the object may change now.
  bool writable() const { return isWriteEnabled(); }

 private:
  AcDbStub* stub_ = nullptr;
  AcDbObjectId owner_;
  AcDbObjectId extensionDictionary_;
  std::vector<AcDbObjectId> reactors_;
  mutable AcDbVoidPtrArray reactorView_;
  bool erased_ = false;
  int readers_ = 0;
  bool writer_ = false;
  int notifiers_ = 0;
};

bool acdbIsPersistentReactor(void* reactor);
AcDbObjectId acdbPersistentReactorObjectId(void* reactor);

// Setters of drawing objects start with this: a resident object that is not
// open for write refuses the change.
#define QZ_ASSERT_WRITE() \
  do {                    \
    if (!writable()) return Acad::eNotOpenForWrite; \
  } while (0)
