// The quota library's rations (fields: CDERationTable::CFieldInfo), handed
// out by id. The look-ups by number, id and chapter are indexed queries,
// cheap enough for every edit of a quota cell.
#pragma once
#include "suite/qzlibdata/access/CAccessLibData_TableBase.h"
#include "suite/qzlibdata/fields/CDERationTable.h"

class CAccessDEData_RationTable : public CAccessLibData_TableBase {
 public:
  CAccessDEData_RationTable();

  // The rations whose denumber is exactly the text, by id (the first is the
  // one a search of the whole set would find).
  std::unique_ptr<CSQLDataSet> GetDataSet_DENumber(const wchar_t* denumber);
  // The ration with the id; no row when there is none.
  std::unique_ptr<CSQLDataSet> GetDataSet_ID(int id);
  // The rations of one chapter, by id.
  std::unique_ptr<CSQLDataSet> GetDataSet_Chapter(const wchar_t* chapter);
};
