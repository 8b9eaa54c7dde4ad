// The bill library's bill table (fields: CQDBillTable::CFieldInfo), handed
// out by id: per bill item the quota numbers that go with it.
#pragma once
#include "suite/qzlibdata/access/CAccessLibData_TableBase.h"
#include "suite/qzlibdata/fields/CQDBillTable.h"

class CAccessQDData_BillTable : public CAccessLibData_TableBase {
 public:
  CAccessQDData_BillTable();

  // The rows of one bill item (its node code), by id; an indexed query.
  std::unique_ptr<CSQLDataSet> GetDataSet_QDNumber(const wchar_t* qdnumber);
  // The dechapter text of the item's first row; FALSE ("" in dechapter) when none.
  BOOL GetDeChapter(const wchar_t* qdnumber, CString& dechapter);
};
