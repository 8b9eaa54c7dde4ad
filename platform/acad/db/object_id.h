// A drawing object's id within an open database. Ids are cheap values that
// stay valid as long as their database lives; an id names the same object
// across open and close, and its handle is what the drawing file keeps.
#pragma once
#include <functional>

#include "platform/acad/db/adesk.h"
#include "platform/acad/db/handle.h"
#include "platform/collections/acarray.h"

class AcDbDatabase;
class AcDbObject;
class AcRxClass;

// The database's record of one object (internal to the database layer).
struct AcDbStub {
  AcDbDatabase* database = nullptr;
  AcDbHandle handle;
  AcDbObject* object = nullptr;  // owned by the database; null when the object is gone
};

class AcDbObjectId {
 public:
  AcDbObjectId() = default;
  explicit AcDbObjectId(AcDbStub* stub) : stub_(stub) {}
  static const AcDbObjectId kNull;

  bool isNull() const { return stub_ == nullptr; }
  void setNull() { stub_ = nullptr; }
  // True for every id that names an object of a database (erased or not).
  bool isValid() const { return stub_ != nullptr; }
  // True when the object is erased, or gone (erased and not saved).
  bool isErased() const;
  AcDbHandle handle() const;
  AcDbDatabase* database() const;
  // The object's class, or nullptr for a null id or a gone object.
  AcRxClass* objectClass() const;
  Adesk::IntPtr asOldId() const { return reinterpret_cast<Adesk::IntPtr>(stub_); }
  AcDbStub* stub() const { return stub_; }

  // Ids order by database, then by handle, so sorted ids follow drawing order.
  friend bool operator==(const AcDbObjectId& a, const AcDbObjectId& b) { return a.stub_ == b.stub_; }
  friend bool operator!=(const AcDbObjectId& a, const AcDbObjectId& b) { return a.stub_ != b.stub_; }
  friend bool operator<(const AcDbObjectId& a, const AcDbObjectId& b);
  friend bool operator>(const AcDbObjectId& a, const AcDbObjectId& b) { return b < a; }
  friend bool operator<=(const AcDbObjectId& a, const AcDbObjectId& b) { return !(b < a); }
  friend bool operator>=(const AcDbObjectId& a, const AcDbObjectId& b) { return !(a < b); }

 private:
  AcDbStub* stub_ = nullptr;
};

// The kinds of reference an object files. Ownership references take the
// referenced object along in a clone; pointer references are translated.
class AcDbSoftPointerId : public AcDbObjectId {
 public:
  AcDbSoftPointerId() = default;
  AcDbSoftPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};
class AcDbHardPointerId : public AcDbObjectId {
 public:
  AcDbHardPointerId() = default;
  AcDbHardPointerId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};
class AcDbSoftOwnershipId : public AcDbObjectId {
 public:
  AcDbSoftOwnershipId() = default;
  AcDbSoftOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};
class AcDbHardOwnershipId : public AcDbObjectId {
 public:
  AcDbHardOwnershipId() = default;
  AcDbHardOwnershipId(const AcDbObjectId& id) : AcDbObjectId(id) {}
};

using AcDbObjectIdArray = AcArray<AcDbObjectId>;
using AcDbVoidPtrArray = AcArray<void*>;

template <>
struct std::hash<AcDbObjectId> {
  std::size_t operator()(const AcDbObjectId& id) const noexcept {
    return std::hash<const void*>()(id.stub());
  }
};
