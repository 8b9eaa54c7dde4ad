// The component definitions of a block component, kept on its base-point
// vertex: five storage sets, each filed as one binary value of an xrecord
// "QZ_KGJDATA" in the vertex's extension dictionary, so that they follow the
// vertex through every clone and save.
#pragma once
#include <memory>

#include "platform/acad/db/object_id.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace QzData {

class CQzKGJDataOp {
 public:
  static constexpr const wchar_t* kKey = L"QZ_KGJDATA";
  // 1 when the five sets were stored on the object (which must be in a
  // database and not open); 0 otherwise.
  static int SetDataToObj(const AcDbObjectId& id, const CQZ_StorageDataSet* s1, const CQZ_StorageDataSet* s2,
                          const CQZ_StorageDataSet* s3, const CQZ_StorageDataSet* s4, const CQZ_StorageDataSet* s5);
  // 1 and five new sets that the caller owns; 0 (all null) when the object
  // holds none or they do not read back.
  static int GetDataFrom(const AcDbObjectId& id, CQZ_StorageDataSet*& s1, CQZ_StorageDataSet*& s2,
                         CQZ_StorageDataSet*& s3, CQZ_StorageDataSet*& s4, CQZ_StorageDataSet*& s5);
};

// Text entries of a drawing's named-object dictionary (an xrecord each).
class CQzDwgNamedDict {
 public:
  static bool SetData(AcDbDatabase* db, const CString& key, const CString& value);
  // False when the entry is missing or holds no text.
  static bool GetData(AcDbDatabase* db, const CString& key, CString& value);
};

}  // namespace QzData
