// The filer through which every class writes and reads its own fields, in
// the same order both ways. The same filer serves files, copies and clones:
// an object writes itself into a list of typed items, and reads itself back
// from one. A read of the wrong kind of item, or past the end, fails with
// eFilerError and leaves the filer failed.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/acad/db/adesk.h"
#include "platform/acad/db/db_enums.h"
#include "platform/acad/db/error_status.h"
#include "platform/acad/db/object_id.h"
#include "platform/acad/ge/point2d.h"
#include "platform/acad/ge/point3d.h"
#include "platform/acad/ge/vector3d.h"

class AcDbObject;
class CString;

// One filed value.
struct AcDbFilerItem {
  enum class Kind : unsigned char {
    Bool, Int, Double, String, Point2d, Point3d, Vector3d, Binary,
    HardOwnership, SoftOwnership, HardPointer, SoftPointer,
    BeginObject,  // an embedded object follows: text = its class name
    EndObject,
  };
  Kind kind = Kind::Int;
  Adesk::Int64 i = 0;
  double v[3] = {0.0, 0.0, 0.0};
  std::wstring text;
  std::vector<unsigned char> bytes;
  AcDbObjectId id;    // references written from memory
  AcDbHandle handle;  // references read from a file (id is null then)

  bool isReference() const {
    return kind == Kind::HardOwnership || kind == Kind::SoftOwnership || kind == Kind::HardPointer ||
           kind == Kind::SoftPointer;
  }
  bool isOwnership() const { return kind == Kind::HardOwnership || kind == Kind::SoftOwnership; }
};

using AcDbFilerItems = std::vector<AcDbFilerItem>;

class AcDbDwgFiler {
 public:
  // Turns a filed reference into the id to hand to the reading object.
  using IdResolver = std::function<AcDbObjectId(const AcDbFilerItem&)>;

  // A filer that collects what objects write.
  explicit AcDbDwgFiler(AcDb::FilerType type = AcDb::kCopyFiler, AcDbDatabase* db = nullptr);
  // A filer that hands items to reading objects; references pass through
  // resolver (by default their ids are taken as they are).
  AcDbDwgFiler(const AcDbFilerItems* items, AcDb::FilerType type, AcDbDatabase* db,
               IdResolver resolver = nullptr);
  AcDbDwgFiler(const AcDbDwgFiler&) = delete;
  AcDbDwgFiler& operator=(const AcDbDwgFiler&) = delete;

  Acad::ErrorStatus filerStatus() const { return status_; }
  void setFilerStatus(Acad::ErrorStatus es) { status_ = es; }
  AcDb::FilerType filerType() const { return type_; }
  AcDbDatabase* database() const { return database_; }
  bool isReading() const { return in_ != nullptr; }
  // Items still to be read.
  std::size_t remaining() const;
  const AcDbFilerItems& items() const { return out_; }
  AcDbFilerItems takeItems() { return std::move(out_); }

  Acad::ErrorStatus writeBool(bool value);
  Acad::ErrorStatus writeInt16(Adesk::Int16 value) { return writeInt64(value); }
  Acad::ErrorStatus writeInt32(Adesk::Int32 value) { return writeInt64(value); }
  Acad::ErrorStatus writeUInt32(Adesk::UInt32 value) { return writeInt64(value); }
  Acad::ErrorStatus writeInt64(Adesk::Int64 value);
  Acad::ErrorStatus writeDouble(double value);
  Acad::ErrorStatus writeString(const std::wstring& value);
  Acad::ErrorStatus writeString(const ACHAR* value) { return writeString(std::wstring(value ? value : L"")); }
  Acad::ErrorStatus writePoint2d(const AcGePoint2d& value);
  Acad::ErrorStatus writePoint3d(const AcGePoint3d& value);
  Acad::ErrorStatus writeVector3d(const AcGeVector3d& value);
  Acad::ErrorStatus writeBinaryChunk(const unsigned char* data, std::size_t size);
  Acad::ErrorStatus writeBinaryChunk(const std::vector<unsigned char>& data) {
    return writeBinaryChunk(data.data(), data.size());
  }
  Acad::ErrorStatus writeHardOwnershipId(const AcDbObjectId& id);
  Acad::ErrorStatus writeSoftOwnershipId(const AcDbObjectId& id);
  Acad::ErrorStatus writeHardPointerId(const AcDbObjectId& id);
  Acad::ErrorStatus writeSoftPointerId(const AcDbObjectId& id);
  // A whole object that lives inside another one (not in the database).
  Acad::ErrorStatus writeEmbeddedObject(const AcDbObject* object);

  Acad::ErrorStatus readBool(bool* value);
  Acad::ErrorStatus readInt16(Adesk::Int16* value);
  Acad::ErrorStatus readInt32(Adesk::Int32* value);
  Acad::ErrorStatus readUInt32(Adesk::UInt32* value);
  Acad::ErrorStatus readInt64(Adesk::Int64* value);
  Acad::ErrorStatus readDouble(double* value);
  Acad::ErrorStatus readString(std::wstring* value);
  Acad::ErrorStatus readString(CString* value);
  Acad::ErrorStatus readPoint2d(AcGePoint2d* value);
  Acad::ErrorStatus readPoint3d(AcGePoint3d* value);
  Acad::ErrorStatus readVector3d(AcGeVector3d* value);
  Acad::ErrorStatus readBinaryChunk(std::vector<unsigned char>* value);
  Acad::ErrorStatus readHardOwnershipId(AcDbObjectId* id);
  Acad::ErrorStatus readSoftOwnershipId(AcDbObjectId* id);
  Acad::ErrorStatus readHardPointerId(AcDbObjectId* id);
  Acad::ErrorStatus readSoftPointerId(AcDbObjectId* id);
  // A new object of the filed class (caller owns it), or nullptr with the
  // filer failed.
  Acad::ErrorStatus readEmbeddedObject(AcDbObject*& object);
  // A count of things to read next; refuses a negative count or one larger
  // than the items left, so corrupt input cannot make a reader allocate.
  Acad::ErrorStatus readCount(Adesk::Int32* count, std::size_t itemsPerEntry = 1);

 private:
  const AcDbFilerItem* next(AcDbFilerItem::Kind kind);
  Acad::ErrorStatus readId(AcDbFilerItem::Kind kind, AcDbObjectId* id);
  Acad::ErrorStatus fail();

  AcDb::FilerType type_;
  AcDbDatabase* database_;
  Acad::ErrorStatus status_ = Acad::eOk;
  AcDbFilerItems out_;
  const AcDbFilerItems* in_ = nullptr;
  std::size_t pos_ = 0;
  IdResolver resolver_;
  int depth_ = 0;
};

// Embedded objects nest at most this deep.
constexpr int kQzMaxEmbeddedDepth = 16;
