// The components' bill and quota rows (fields: CProject_ComponentQDDETable::CFieldInfo).
#pragma once
#include "suite/qzprojdb/CAccessProject_TableBase.h"
#include "suite/qzprojdb/CProject_ComponentExtraTables.h"

#include <vector>

// The quota rows of a component for the quantity calculation.
class CQDDERowInfo {
 public:
  explicit CQDDERowInfo(const CString& calItem) : calItem_(calItem) {}
  CString GetCalItemName() const { return calItem_; }

 private:
  CString calItem_;
};

class CQDDEDataInfo {
 public:
  int GetQDDERowCount() const { return static_cast<int>(rows_.size()); }
  const CQDDERowInfo& GetQDDERow(int i) const { return rows_.at(static_cast<std::size_t>(i)); }
  void Add(const CQDDERowInfo& row) { rows_.push_back(row); }

 private:
  std::vector<CQDDERowInfo> rows_;
};

class CAccessProject_ComponentQDDETable : public CAccessProject_TableBase {
 public:
  CAccessProject_ComponentQDDETable();

  // Every component's rows, by component, SortID and id; null when no
  // project is open.
  std::unique_ptr<CSQLDataSet> GetDataSetQdde();

  // One component's rows in their order; owned by the caller, empty for a
  // component without rows, null without a project
  // (CAccessProject_ComponentExtraTables.cpp).
  std::unique_ptr<CSQLDataSet> GetQDDEDataSet(int comId);
  // The component's rows become copies of the set's rows (their comid and
  // id are not used), in one transaction: TRUE when saved.
  BOOL SetComID_NewQDDEDataSet(int comId, const NDataModelDataSet& rows);
  // Removes every row of the component: TRUE when the table was written.
  BOOL Delete_QDDEDataSet(int comId);

  // One component's bill and quota rows in their tree order (sortqdid):
  // TRUE and a new set with the text fields "id" (the row's sortqdid),
  // "name", "code" and the integer "qddetype"; FALSE and no set for a
  // component id below 1 or when no project is open.
  BOOL GetComID_QDDEDataSet(int comId, std::unique_ptr<NDataModelDataSet>& set);
  // The same component's quota rows (qddetype 1), each with its
  // calculation item: the name the row was given under the item.
  BOOL GetQDDE_DataInfo(int comId, std::unique_ptr<CQDDEDataInfo>& info);
};
