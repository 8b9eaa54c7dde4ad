#include "platform/acad/db/xrecord.h"

ACRX_DEFINE_MEMBERS(AcDbXrecord, AcDbObject)

AcDbTypedValue AcDbTypedValue::makeInt(short restype, Adesk::Int64 value) {
  AcDbTypedValue v;
  v.restype = restype;
  v.kind = Kind::Int;
  v.intValue = value;
  return v;
}

AcDbTypedValue AcDbTypedValue::makeDouble(short restype, double value) {
  AcDbTypedValue v;
  v.restype = restype;
  v.kind = Kind::Double;
  v.doubleValue = value;
  return v;
}

AcDbTypedValue AcDbTypedValue::makeText(short restype, std::wstring value) {
  AcDbTypedValue v;
  v.restype = restype;
  v.kind = Kind::Text;
  v.text = std::move(value);
  return v;
}

AcDbTypedValue AcDbTypedValue::makePoint(short restype, const AcGePoint3d& value) {
  AcDbTypedValue v;
  v.restype = restype;
  v.kind = Kind::Point;
  v.point = value;
  return v;
}

AcDbTypedValue AcDbTypedValue::makeBinary(short restype, std::vector<unsigned char> value) {
  AcDbTypedValue v;
  v.restype = restype;
  v.kind = Kind::Binary;
  v.bytes = std::move(value);
  return v;
}

AcDbTypedValue AcDbTypedValue::makeObjectId(short restype, const AcDbObjectId& value) {
  AcDbTypedValue v;
  v.restype = restype;
  v.kind = Kind::ObjectId;
  v.id = value;
  return v;
}

bool AcDbTypedValue::operator==(const AcDbTypedValue& o) const {
  if (restype != o.restype || kind != o.kind) return false;
  switch (kind) {
    case Kind::Int: return intValue == o.intValue;
    case Kind::Double: return doubleValue == o.doubleValue;
    case Kind::Text: return text == o.text;
    case Kind::Point: return point.x == o.point.x && point.y == o.point.y && point.z == o.point.z;
    case Kind::Binary: return bytes == o.bytes;
    case Kind::ObjectId: return id == o.id;
  }
  return false;
}

Acad::ErrorStatus AcDbXrecord::setValues(std::vector<AcDbTypedValue> values) {
  QZ_ASSERT_WRITE();
  values_ = std::move(values);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::append(const AcDbTypedValue& value) {
  QZ_ASSERT_WRITE();
  values_.push_back(value);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::clear() {
  QZ_ASSERT_WRITE();
  values_.clear();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbXrecord::dwgOutFields(AcDbDwgFiler* filer) const {
  if (AcDbObject::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
  filer->writeInt32(static_cast<Adesk::Int32>(values_.size()));
  for (const AcDbTypedValue& v : values_) {
    filer->writeInt32(v.restype);
    filer->writeInt32(static_cast<Adesk::Int32>(v.kind));
    switch (v.kind) {
      case AcDbTypedValue::Kind::Int: filer->writeInt64(v.intValue); break;
      case AcDbTypedValue::Kind::Double: filer->writeDouble(v.doubleValue); break;
      case AcDbTypedValue::Kind::Text: filer->writeString(v.text); break;
      case AcDbTypedValue::Kind::Point: filer->writePoint3d(v.point); break;
      case AcDbTypedValue::Kind::Binary: filer->writeBinaryChunk(v.bytes); break;
      case AcDbTypedValue::Kind::ObjectId: filer->writeSoftPointerId(v.id); break;
    }
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbXrecord::dwgInFields(AcDbDwgFiler* filer) {
  if (AcDbObject::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
  Adesk::Int32 n = 0;
  if (filer->readCount(&n, 3) != Acad::eOk) return filer->filerStatus();
  std::vector<AcDbTypedValue> values;
  values.reserve(static_cast<std::size_t>(n));
  for (Adesk::Int32 i = 0; i < n; ++i) {
    Adesk::Int16 restype = 0;
    Adesk::Int32 kind = 0;
    if (filer->readInt16(&restype) != Acad::eOk || filer->readInt32(&kind) != Acad::eOk) return filer->filerStatus();
    AcDbTypedValue v;
    v.restype = restype;
    switch (kind) {
      case 0: v.kind = AcDbTypedValue::Kind::Int; filer->readInt64(&v.intValue); break;
      case 1: v.kind = AcDbTypedValue::Kind::Double; filer->readDouble(&v.doubleValue); break;
      case 2: v.kind = AcDbTypedValue::Kind::Text; filer->readString(&v.text); break;
      case 3: v.kind = AcDbTypedValue::Kind::Point; filer->readPoint3d(&v.point); break;
      case 4: v.kind = AcDbTypedValue::Kind::Binary; filer->readBinaryChunk(&v.bytes); break;
      case 5: v.kind = AcDbTypedValue::Kind::ObjectId; filer->readSoftPointerId(&v.id); break;
      default: return Acad::eFilerError;
    }
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    values.push_back(std::move(v));
  }
  values_ = std::move(values);
  return Acad::eOk;
}
