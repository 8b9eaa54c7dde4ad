// Small helpers for the data-set tests: build a set from a table of texts
// and read a column back.
#pragma once
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "suite/qztables/NDataModelDataSet.h"

namespace qztest {

inline void AddFields(NDataModelDataSet& set, std::initializer_list<std::pair<const wchar_t*, NFieldType>> fields) {
  for (const auto& [name, type] : fields) set.AddField(name, type);
}

// Appends one row per entry, the texts written field by field in order.
inline void AddRows(NDataModelDataSet& set, const std::vector<std::vector<std::wstring>>& rows) {
  for (const auto& cells : rows) {
    const int row = set.InsertRow(0);
    for (std::size_t f = 0; f < cells.size(); ++f) set.SetAsString(static_cast<int>(f), row, cells[f].c_str());
  }
}

inline std::vector<std::wstring> Column(const NDataModelDataSet& set, const wchar_t* field) {
  std::vector<std::wstring> out;
  for (int row = 1; row <= set.GetRowCount(); ++row) out.push_back(set.GetAsString(field, row).str());
  return out;
}

}  // namespace qztest
