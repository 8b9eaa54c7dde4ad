// The quota library's chapters (fields: CDEChapterTable::CFieldInfo), handed
// out by code, so that a parent comes before its children.
#pragma once
#include "suite/qzlibdata/access/CAccessLibData_TableBase.h"
#include "suite/qzlibdata/fields/CDEChapterTable.h"

class CAccessDEData_ChapterTable : public CAccessLibData_TableBase {
 public:
  CAccessDEData_ChapterTable();
};
