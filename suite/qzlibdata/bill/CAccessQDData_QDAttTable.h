// The bill library's item characteristics (fields: CQDAttTable::CFieldInfo),
// handed out by id.
#pragma once
#include "suite/qzlibdata/access/CAccessLibData_TableBase.h"
#include "suite/qzlibdata/fields/CQDAttTable.h"

class CAccessQDData_QDAttTable : public CAccessLibData_TableBase {
 public:
  CAccessQDData_QDAttTable();

  // The characteristics of one bill item (its node code), by id; an indexed query.
  std::unique_ptr<CSQLDataSet> GetDataSet_QDNumber(const wchar_t* qdnumber);

  // An empty storage set with the characteristic fields: the form in which
  // an other-items row keeps its bill's characteristics as a byte buffer.
  std::unique_ptr<CQZ_StorageDataSet> GetEmptyDataSet_Storage() const;

  // As the base, and a new row whose id is null, 0 or negative (the
  // characteristics dialog marks its new rows -1) is given the next free id,
  // which the set then holds.
  BOOL SaveDataSet(NDataModelDataSet& set) override;
};
