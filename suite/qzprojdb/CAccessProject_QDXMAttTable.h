// The project's bill item characteristics (fields:
// CProjectQDXMAttTable::CFieldInfo).
#pragma once
#include <memory>

#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CProjectQDXMAttTable.h"

class CAccessProject_QDXMAttTable : public CAccessProject_TableBase {
 public:
  CAccessProject_QDXMAttTable();

  // The characteristics of one bill of the project (its bill number), by
  // id; an indexed query. Null when no project is open or the read failed.
  std::unique_ptr<CSQLDataSet> GetQDXMTZ_Dataset(const CString& code);
};
