// The type change's services of the quantity UI's component control.
#include "suite/qzquantui/gjcontrol/CGJ_UIControl.h"

#include <string>

#include "platform/text/crt.h"
#include "suite/qzprojdata/CSysComParamsSetTable.h"
#include "suite/qzprojdata/SysDataTable.h"
#include "suite/qzprojdb/CAccessProject_ComponentQDDETable.h"
#include "suite/qzprojdb/CProject_ManageVectorGraph.h"
#include "suite/qzprojdb/detail/project_schema.h"
#include "suite/qztables/SqliteTable.h"

std::unique_ptr<CSQLDataSet> CGJ_UIControl::GetComTypeParm(int /*floorId*/, int comType) {
  auto set = qztables::EmptyTableSet(qzsuite::projdb::ComParmsTableDef());
  const auto t = CSysDataTable::Get(L"ComTypeParms.tsv");
  const int typeField = t->FieldIndex(L"comtype");
  const std::wstring type = std::to_wstring(comType);
  for (int r = 0; r < t->RowCount(); ++r) {
    if (t->Cell(r, typeField).str() != type) continue;
    const int nr = set->InsertRow(0);
    for (int f = 0; f < static_cast<int>(t->Fields().size()); ++f) {
      const CString& field = t->Fields()[static_cast<std::size_t>(f)];
      if (f != typeField && set->FindField(field) >= 0) set->SetAsString(field, nr, t->Cell(r, f));
    }
  }
  return set;
}

std::unique_ptr<CSQLDataSet> CGJ_UIControl::GetVectorParmsTable(int vectorId) {
  return CProject_ManageVectorGraph::GetVectorParms(vectorId);
}

std::vector<int> CGJ_UIControl::ParseComList(const CString& listText) {
  std::vector<int> ids;
  const std::wstring& s = listText.str();
  std::size_t start = 0;
  while (start < s.size()) {
    std::size_t end = s.find(L';', start);
    if (end == std::wstring::npos) end = s.size();
    const std::wstring entry = s.substr(start, end - start);
    const std::size_t slash = entry.rfind(L'\\');
    const std::wstring id = slash == std::wstring::npos ? std::wstring() : entry.substr(slash + 1);
    if (!id.empty() && id.find_first_not_of(L"0123456789") == std::wstring::npos) ids.push_back(_wtoi(id.c_str()));
    start = end + 1;
  }
  return ids;
}

int CGJ_UIControl::OnSetDefaultQD(int comId, int comType, int /*floorId*/, int /*flag*/, const CString& listText) {
  // Only the last entry is read: the list names the type's components,
  // the component itself last.
  const std::wstring& s = listText.str();
  std::size_t end = s.size();
  if (end > 0 && s[end - 1] == L';') --end;
  const std::size_t semi = end == 0 ? std::wstring::npos : s.rfind(L';', end - 1);
  const std::size_t begin = semi == std::wstring::npos ? 0 : semi + 1;
  const std::vector<int> last = ParseComList(CString(s.substr(begin, end - begin)));
  if (last.size() != 1 || last[0] != comId) return 0;
  using Q = CProject_ComponentQDDETable::CFieldInfo;
  const auto t = CSysDataTable::Get(L"DefaultQD.tsv");
  CAccessProject_ComponentQDDETable qdde;
  auto rows = qdde.GetEmptyDataSet();
  if (!rows) return 0;
  const std::wstring type = std::to_wstring(comType);
  int bills = 0, quotas = 0, sort = 0;
  for (int r = 0; r < t->RowCount(); ++r) {
    if (t->Cell(r, L"comtype").str() != type) continue;
    const bool quota = t->Cell(r, L"qddetype") == L"1";
    // A bill item "000n"; a quota "000n000m" under the bill item before it.
    CString place;
    if (quota && bills > 0) {
      place.Format(L"%04d%04d", bills, ++quotas);
    } else if (!quota) {
      place.Format(L"%04d", ++bills);
      quotas = 0;
    }
    const int nr = rows->InsertRow(0);
    rows->SetAsInteger(Q::qddetype, nr, quota ? 1 : 0);
    rows->SetAsString(Q::code, nr, t->Cell(r, L"code"));
    rows->SetAsString(Q::name, nr, t->Cell(r, L"name"));
    rows->SetAsString(Q::unit, nr, t->Cell(r, L"unit"));
    rows->SetAsInteger(Q::SortID, nr, ++sort);
    rows->SetAsString(Q::sortqdid, nr, place);
  }
  return qdde.SetComID_NewQDDEDataSet(comId, *rows) ? 1 : 0;
}
