#include "host/grid_report.h"

#include <algorithm>
#include <map>
#include <vector>

#include "suite/qzprojdb/CProject_EditOtherItemTable.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace qzhost {
namespace {

using F = CProject_EditOtherItemTable::CFieldInfo;

std::wstring Text(const NDataModelDataSet& set, const wchar_t* field, int row) {
  return set.GetAsString(field, row).str();
}

std::wstring RowText(const NDataModelDataSet& rows, int r) {
  const bool bill = Text(rows, F::mainmode, r) == L"1";
  std::wstring line = L"\n  " + Text(rows, F::indexs, r) + L" | " + Text(rows, F::calitemname, r) + L" | " +
                      Text(rows, F::transformula, r) + L" | " + Text(rows, F::variable, r) + L" | " +
                      Text(rows, F::quantity, r) + L" | " + Text(rows, F::unit, r) + L" | ";
  if (bill)
    line += L"清单 | " + Text(rows, F::qdcode, r) + L" | " + Text(rows, F::qdname, r) + L" | " + Text(rows, F::qdunit, r);
  else
    line += L"定额 | " + Text(rows, F::decode, r) + L" | " + Text(rows, F::dename, r) + L" | ";
  return line;
}

}  // namespace

std::wstring GridReportText(const NDataModelDataSet& rows, const NDataModelDataSet* floors) {
  // Row numbers by floor id, each floor's in their order within it.
  std::map<std::wstring, std::vector<int>> byFloor;
  for (int r = 1; r <= rows.GetRowCount(); ++r) byFloor[Text(rows, F::floorid, r)].push_back(r);
  for (auto& entry : byFloor)
    std::stable_sort(entry.second.begin(), entry.second.end(), [&rows](int a, int b) {
      return rows.GetAsInteger(F::indexs, a) < rows.GetAsInteger(F::indexs, b);
    });

  std::wstring out = L"\n[GridReport] 其他项目报表: " + std::to_wstring(rows.GetRowCount()) + L" 行";
  const auto floor = [&](const std::wstring& id, const std::wstring& name) {
    const auto it = byFloor.find(id);
    if (it == byFloor.end()) return;
    out += L"\n" + name + L" (楼层 id " + id + L"): " + std::to_wstring(it->second.size()) + L" 行" +
           L"\n  序号 | 计算项目 | 计算公式 | 变量 | 工程量 | 单位 | 清单/定额 | 编码 | 名称 | 清单单位";
    for (int r : it->second) out += RowText(rows, r);
    byFloor.erase(it);
  };
  for (int f = 1; floors && f <= floors->GetRowCount(); ++f)
    floor(floors->GetAsString(L"id", f).str(), floors->GetAsString(L"lcmc", f).str() + L"层");
  while (!byFloor.empty()) {
    const std::wstring id = byFloor.begin()->first;
    floor(id, L"未知楼层");
  }
  return out;
}

}  // namespace qzhost
