// The read snapshot of CSLComponentManager as the project accessors see it.
#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "suite/qzprojdb/CAccessProject_ComponentsTable.h"
#include "suite/qzprojdb/CSLComponentManager.h"

struct CSLComponentManager::CReadSnapshot::Data {
  unsigned long long serial = 0;
  // The component rows in the table's order, and the index of each id.
  std::vector<CComponentRecord> records;
  std::unordered_map<int, std::size_t> components;
  // The whole tables, in their accessors' order, and the rows of each component.
  std::unique_ptr<CSQLDataSet> parms, vectors;
  std::unordered_map<int, std::vector<int>> parmRows, vectorRows;
};

namespace qzsuite::projdb {

// The snapshot standing on the calling thread, or null.
const CSLComponentManager::CReadSnapshot::Data* CurrentSnapshot();
// A new set with the fields of table and copies of the rows of comId.
std::unique_ptr<CSQLDataSet> SnapshotRows(const CSQLDataSet& table, const std::unordered_map<int, std::vector<int>>& rows,
                                          int comId);

}  // namespace qzsuite::projdb
