// Xrecords: a list of typed values, each with a group code (DXF style: 1-9
// texts, 10-39 points, 40-59 reals, 60-99 integers, 300-369 texts or
// references, 1004 bytes ...). Other code keeps its own data in them, in a
// dictionary or an object's extension dictionary.
#pragma once
#include <string>
#include <vector>

#include "platform/acad/db/db_object.h"
#include "platform/acad/ge/point3d.h"

struct AcDbTypedValue {
  enum class Kind : unsigned char { Int, Double, Text, Point, Binary, ObjectId };

  static AcDbTypedValue makeInt(short restype, Adesk::Int64 value);
  static AcDbTypedValue makeDouble(short restype, double value);
  static AcDbTypedValue makeText(short restype, std::wstring value);
  static AcDbTypedValue makePoint(short restype, const AcGePoint3d& value);
  static AcDbTypedValue makeBinary(short restype, std::vector<unsigned char> value);
  // Filed as a soft pointer: a clone keeps it only when the object follows.
  static AcDbTypedValue makeObjectId(short restype, const AcDbObjectId& value);

  bool operator==(const AcDbTypedValue& o) const;

  short restype = 0;
  Kind kind = Kind::Int;
  Adesk::Int64 intValue = 0;
  double doubleValue = 0.0;
  std::wstring text;
  AcGePoint3d point;
  std::vector<unsigned char> bytes;
  AcDbObjectId id;
};

class AcDbXrecord : public AcDbObject {
  ACRX_DECLARE_MEMBERS(AcDbXrecord);

 public:
  const std::vector<AcDbTypedValue>& values() const { return values_; }
  Acad::ErrorStatus setValues(std::vector<AcDbTypedValue> values);
  Acad::ErrorStatus append(const AcDbTypedValue& value);
  Acad::ErrorStatus clear();
  int numValues() const { return static_cast<int>(values_.size()); }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

 private:
  std::vector<AcDbTypedValue> values_;
};
