#include "suite/qzrebarproj/CQzKGJDataOp.h"

#include "platform/acad/db/database.h"
#include "platform/acad/db/dictionary.h"
#include "platform/acad/db/open_object.h"
#include "platform/acad/db/xrecord.h"

namespace QzData {

namespace {

// Stores values under key in a dictionary open for write.
bool PutXrecord(AcDbDictionary* dict, const wchar_t* key, std::vector<AcDbTypedValue> values) {
  auto* rec = new AcDbXrecord;
  rec->setValues(std::move(values));
  AcDbObjectId id;
  if (dict->setAt(key, rec, id) != Acad::eOk) {
    delete rec;
    return false;
  }
  rec->close();
  return true;
}

bool ReadXrecord(const AcDbObjectId& dictId, const wchar_t* key, std::vector<AcDbTypedValue>& values) {
  AcDbDictionary* dict = nullptr;
  if (dictId.isNull() || acdbOpenObject(dict, dictId, AcDb::kForRead) != Acad::eOk) return false;
  AcDbObject* obj = nullptr;
  const bool found = dict->getAt(key, obj, AcDb::kForRead) == Acad::eOk;
  dict->close();
  if (!found) return false;
  AcDbXrecord* rec = AcDbXrecord::cast(obj);
  if (rec) values = rec->values();
  obj->close();
  return rec != nullptr;
}

}  // namespace

int CQzKGJDataOp::SetDataToObj(const AcDbObjectId& id, const CQZ_StorageDataSet* s1, const CQZ_StorageDataSet* s2,
                               const CQZ_StorageDataSet* s3, const CQZ_StorageDataSet* s4,
                               const CQZ_StorageDataSet* s5) {
  std::vector<AcDbTypedValue> values;
  for (const CQZ_StorageDataSet* s : {s1, s2, s3, s4, s5}) {
    NBlob blob;
    if (!s || !s->DataSet2Buffer(blob)) return 0;
    values.push_back(AcDbTypedValue::makeBinary(1004, std::vector<unsigned char>(blob.begin(), blob.end())));
  }
  AcDbObject* obj = nullptr;
  if (id.isNull() || acdbOpenObject(obj, id, AcDb::kForWrite) != Acad::eOk) return 0;
  if (obj->extensionDictionary().isNull()) obj->createExtensionDictionary();
  const AcDbObjectId dictId = obj->extensionDictionary();
  obj->close();
  AcDbDictionary* dict = nullptr;
  if (dictId.isNull() || acdbOpenObject(dict, dictId, AcDb::kForWrite) != Acad::eOk) return 0;
  const bool ok = PutXrecord(dict, kKey, std::move(values));
  dict->close();
  return ok ? 1 : 0;
}

int CQzKGJDataOp::GetDataFrom(const AcDbObjectId& id, CQZ_StorageDataSet*& s1, CQZ_StorageDataSet*& s2,
                              CQZ_StorageDataSet*& s3, CQZ_StorageDataSet*& s4, CQZ_StorageDataSet*& s5) {
  s1 = s2 = s3 = s4 = s5 = nullptr;
  AcDbObject* obj = nullptr;
  if (id.isNull() || acdbOpenObject(obj, id, AcDb::kForRead) != Acad::eOk) return 0;
  const AcDbObjectId dictId = obj->extensionDictionary();
  obj->close();
  std::vector<AcDbTypedValue> values;
  if (!ReadXrecord(dictId, kKey, values) || values.size() != 5) return 0;
  std::unique_ptr<CQZ_StorageDataSet> sets[5];
  for (int i = 0; i < 5; ++i) {
    if (values[i].kind != AcDbTypedValue::Kind::Binary) return 0;
    sets[i] = std::make_unique<CQZ_StorageDataSet>();
    if (!sets[i]->Buffer2DataSet(NBlob(values[i].bytes.begin(), values[i].bytes.end()))) return 0;
  }
  s1 = sets[0].release();
  s2 = sets[1].release();
  s3 = sets[2].release();
  s4 = sets[3].release();
  s5 = sets[4].release();
  return 1;
}

bool CQzDwgNamedDict::SetData(AcDbDatabase* db, const CString& key, const CString& value) {
  AcDbDictionary* dict = nullptr;
  if (!db || key.IsEmpty() || db->getNamedObjectsDictionary(dict, AcDb::kForWrite) != Acad::eOk) return false;
  const bool ok = PutXrecord(dict, key, {AcDbTypedValue::makeText(1, std::wstring(value.GetString()))});
  dict->close();
  return ok;
}

bool CQzDwgNamedDict::GetData(AcDbDatabase* db, const CString& key, CString& value) {
  if (!db) return false;
  std::vector<AcDbTypedValue> values;
  if (!ReadXrecord(db->namedObjectsDictionaryId(), key, values)) return false;
  if (values.empty() || values[0].kind != AcDbTypedValue::Kind::Text) return false;
  value = values[0].text.c_str();
  return true;
}

}  // namespace QzData
