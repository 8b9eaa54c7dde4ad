#include "platform/acad/db/filer.h"

#include <algorithm>
#include <cstdint>

#include "platform/acad/db/db_object.h"
#include "platform/text/cstring.h"

using Kind = AcDbFilerItem::Kind;

AcDbDwgFiler::AcDbDwgFiler(AcDb::FilerType type, AcDbDatabase* db) : type_(type), database_(db) {}

AcDbDwgFiler::AcDbDwgFiler(const AcDbFilerItems* items, AcDb::FilerType type, AcDbDatabase* db,
                           IdResolver resolver)
    : type_(type), database_(db), in_(items), resolver_(std::move(resolver)) {}

std::size_t AcDbDwgFiler::remaining() const { return in_ ? in_->size() - pos_ : 0; }

Acad::ErrorStatus AcDbDwgFiler::fail() {
  status_ = Acad::eFilerError;
  return status_;
}

namespace {
AcDbFilerItem Item(Kind kind) {
  AcDbFilerItem it;
  it.kind = kind;
  return it;
}
}  // namespace

#define QZ_WRITE_GUARD()                                  \
  if (in_ != nullptr) return fail();                      \
  if (status_ != Acad::eOk) return status_;

Acad::ErrorStatus AcDbDwgFiler::writeBool(bool value) {
  QZ_WRITE_GUARD();
  AcDbFilerItem it = Item(Kind::Bool);
  it.i = value ? 1 : 0;
  out_.push_back(std::move(it));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::writeInt64(Adesk::Int64 value) {
  QZ_WRITE_GUARD();
  AcDbFilerItem it = Item(Kind::Int);
  it.i = value;
  out_.push_back(std::move(it));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::writeDouble(double value) {
  QZ_WRITE_GUARD();
  AcDbFilerItem it = Item(Kind::Double);
  it.v[0] = value;
  out_.push_back(std::move(it));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::writeString(const std::wstring& value) {
  QZ_WRITE_GUARD();
  AcDbFilerItem it = Item(Kind::String);
  it.text = value;
  out_.push_back(std::move(it));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::writePoint2d(const AcGePoint2d& value) {
  QZ_WRITE_GUARD();
  AcDbFilerItem it = Item(Kind::Point2d);
  it.v[0] = value.x;
  it.v[1] = value.y;
  out_.push_back(std::move(it));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::writePoint3d(const AcGePoint3d& value) {
  QZ_WRITE_GUARD();
  AcDbFilerItem it = Item(Kind::Point3d);
  it.v[0] = value.x;
  it.v[1] = value.y;
  it.v[2] = value.z;
  out_.push_back(std::move(it));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::writeVector3d(const AcGeVector3d& value) {
  QZ_WRITE_GUARD();
  AcDbFilerItem it = Item(Kind::Vector3d);
  it.v[0] = value.x;
  it.v[1] = value.y;
  it.v[2] = value.z;
  out_.push_back(std::move(it));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::writeBinaryChunk(const unsigned char* data, std::size_t size) {
  QZ_WRITE_GUARD();
  AcDbFilerItem it = Item(Kind::Binary);
  if (size > 0) {
    if (data == nullptr) return fail();
    it.bytes.assign(data, data + size);
  }
  out_.push_back(std::move(it));
  return Acad::eOk;
}

#define QZ_WRITE_ID(NAME, KIND)                              \
  Acad::ErrorStatus AcDbDwgFiler::NAME(const AcDbObjectId& id) { \
    QZ_WRITE_GUARD();                                        \
    AcDbFilerItem it = Item(KIND);                           \
    it.id = id;                                              \
    it.handle = id.handle();                                 \
    out_.push_back(std::move(it));                           \
    return Acad::eOk;                                        \
  }
QZ_WRITE_ID(writeHardOwnershipId, Kind::HardOwnership)
QZ_WRITE_ID(writeSoftOwnershipId, Kind::SoftOwnership)
QZ_WRITE_ID(writeHardPointerId, Kind::HardPointer)
QZ_WRITE_ID(writeSoftPointerId, Kind::SoftPointer)
#undef QZ_WRITE_ID

Acad::ErrorStatus AcDbDwgFiler::writeEmbeddedObject(const AcDbObject* object) {
  QZ_WRITE_GUARD();
  if (object == nullptr || depth_ >= kQzMaxEmbeddedDepth) return fail();
  AcDbFilerItem begin = Item(Kind::BeginObject);
  begin.text = object->isA()->name();
  out_.push_back(std::move(begin));
  ++depth_;
  const Acad::ErrorStatus es = object->dwgOutFields(this);
  --depth_;
  if (es != Acad::eOk) return status_ == Acad::eOk ? (status_ = es) : status_;
  out_.push_back(Item(Kind::EndObject));
  return status_;
}

const AcDbFilerItem* AcDbDwgFiler::next(Kind kind) {
  if (in_ == nullptr || status_ != Acad::eOk || pos_ >= in_->size() || (*in_)[pos_].kind != kind) {
    fail();
    return nullptr;
  }
  return &(*in_)[pos_++];
}

Acad::ErrorStatus AcDbDwgFiler::readBool(bool* value) {
  const AcDbFilerItem* it = next(Kind::Bool);
  if (!it) return status_;
  *value = it->i != 0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::readInt16(Adesk::Int16* value) {
  Adesk::Int64 v = 0;
  if (readInt64(&v) != Acad::eOk) return status_;
  if (v < INT16_MIN || v > INT16_MAX) return fail();
  *value = static_cast<Adesk::Int16>(v);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::readInt32(Adesk::Int32* value) {
  Adesk::Int64 v = 0;
  if (readInt64(&v) != Acad::eOk) return status_;
  if (v < INT32_MIN || v > INT32_MAX) return fail();
  *value = static_cast<Adesk::Int32>(v);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::readUInt32(Adesk::UInt32* value) {
  Adesk::Int64 v = 0;
  if (readInt64(&v) != Acad::eOk) return status_;
  if (v < 0 || v > static_cast<Adesk::Int64>(UINT32_MAX)) return fail();
  *value = static_cast<Adesk::UInt32>(v);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::readInt64(Adesk::Int64* value) {
  const AcDbFilerItem* it = next(Kind::Int);
  if (!it) return status_;
  *value = it->i;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::readDouble(double* value) {
  const AcDbFilerItem* it = next(Kind::Double);
  if (!it) return status_;
  *value = it->v[0];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::readString(std::wstring* value) {
  const AcDbFilerItem* it = next(Kind::String);
  if (!it) return status_;
  *value = it->text;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::readString(CString* value) {
  std::wstring s;
  if (readString(&s) != Acad::eOk) return status_;
  *value = CString(std::move(s));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::readPoint2d(AcGePoint2d* value) {
  const AcDbFilerItem* it = next(Kind::Point2d);
  if (!it) return status_;
  value->set(it->v[0], it->v[1]);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::readPoint3d(AcGePoint3d* value) {
  const AcDbFilerItem* it = next(Kind::Point3d);
  if (!it) return status_;
  value->set(it->v[0], it->v[1], it->v[2]);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::readVector3d(AcGeVector3d* value) {
  const AcDbFilerItem* it = next(Kind::Vector3d);
  if (!it) return status_;
  value->set(it->v[0], it->v[1], it->v[2]);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::readBinaryChunk(std::vector<unsigned char>* value) {
  const AcDbFilerItem* it = next(Kind::Binary);
  if (!it) return status_;
  *value = it->bytes;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::readId(Kind kind, AcDbObjectId* id) {
  const AcDbFilerItem* it = next(kind);
  if (!it) return status_;
  *id = resolver_ ? resolver_(*it) : it->id;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::readHardOwnershipId(AcDbObjectId* id) { return readId(Kind::HardOwnership, id); }
Acad::ErrorStatus AcDbDwgFiler::readSoftOwnershipId(AcDbObjectId* id) { return readId(Kind::SoftOwnership, id); }
Acad::ErrorStatus AcDbDwgFiler::readHardPointerId(AcDbObjectId* id) { return readId(Kind::HardPointer, id); }
Acad::ErrorStatus AcDbDwgFiler::readSoftPointerId(AcDbObjectId* id) { return readId(Kind::SoftPointer, id); }

Acad::ErrorStatus AcDbDwgFiler::readEmbeddedObject(AcDbObject*& object) {
  object = nullptr;
  const AcDbFilerItem* begin = next(Kind::BeginObject);
  if (!begin) return status_;
  if (depth_ >= kQzMaxEmbeddedDepth) return fail();
  AcRxClass* cls = acrxFindAcRxClass(begin->text.c_str());
  AcRxObject* made = cls ? cls->create() : nullptr;
  AcDbObject* obj = AcDbObject::cast(made);
  if (obj == nullptr) {
    delete made;
    return fail();
  }
  ++depth_;
  const Acad::ErrorStatus es = obj->dwgInFields(this);
  --depth_;
  if (es != Acad::eOk || next(Kind::EndObject) == nullptr) {
    delete obj;
    if (status_ == Acad::eOk) status_ = es == Acad::eOk ? Acad::eFilerError : es;
    return status_;
  }
  object = obj;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbDwgFiler::readCount(Adesk::Int32* count, std::size_t itemsPerEntry) {
  Adesk::Int32 n = 0;
  if (readInt32(&n) != Acad::eOk) return status_;
  if (n < 0 || static_cast<std::size_t>(n) * std::max<std::size_t>(itemsPerEntry, 1) > remaining()) return fail();
  *count = n;
  return Acad::eOk;
}
