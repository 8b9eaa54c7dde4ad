/*
 * Filters a component's parameter rows by parmtype and hands each kind on in the shape its reader
 * expects, as a new data set or as lists of texts. The three methods work alone and share no
 * state: each fetches the rows anew from the component manager and walks them from row 1 to the
 * row count inclusive. Without rows to fetch, the data set methods give null and the steel lists
 * stay as they were.
 */
#include "suite/qzbarspec/CQzComParamsOpr.h"

#include "suite/qzprojdb/CSLComponentManager.h"

std::unique_ptr<NDataModelDataSet> CQzComParamsOpr::GetComponentFullGJSX(int comId) {
  using F = CSysComParamsSetTable_GJSX::CFieldInfo;
  const auto parms = CSLComponentManager::Instance()->GetComParmDataSet(comId);
  if (!parms) return nullptr;
  // The set and its fields exist before any row is looked at, so a component without rebar rows
  // gives an empty set, not null.
  auto set = std::make_unique<NDataModelDataSet>();
  for (const wchar_t* f : {F::DataType, F::parmname, F::parmvalue, F::parmdisplayname}) set->AddField(f, ftString);
  for (int r = 1; r <= parms->GetRowCount(); ++r) {
    const int type = parms->GetAsInteger(L"parmtype", r);
    if (type != 3 && type != 4) continue;
    const int n = set->InsertRow(0);
    set->SetAsString(F::DataType, n, type == 3 ? L"1" : L"4");
    set->SetAsString(F::parmname, n, parms->GetAsString(L"parmname", r).GetString());
    set->SetAsString(F::parmvalue, n, parms->GetAsString(L"parmvalue", r).GetString());
    set->SetAsString(F::parmdisplayname, n, parms->GetAsString(L"parmdisplayname", r).GetString());
  }
  return set;
}

std::unique_ptr<NDataModelDataSet> CQzComParamsOpr::GetVectorParmDataSet(int comId) {
  const auto parms = CSLComponentManager::Instance()->GetComParmDataSet(comId);
  if (!parms) return nullptr;
  // Made at the first row of type 6, so that null tells the caller there are no such parameters.
  std::unique_ptr<NDataModelDataSet> set;
  for (int r = 1; r <= parms->GetRowCount(); ++r) {
    if (parms->GetAsInteger(L"parmtype", r) != 6) continue;
    if (!set) {
      set = std::make_unique<NDataModelDataSet>();
      for (const wchar_t* f : {L"datatype", L"parmname", L"parmvalue", L"msgInfo"}) set->AddField(f, ftString);
    }
    const int n = set->InsertRow(0);
    set->SetAsString(L"datatype", n, L"1");
    set->SetAsString(L"parmname", n, parms->GetAsString(L"parmname", r).GetString());
    set->SetAsString(L"parmvalue", n, parms->GetAsString(L"parmvalue", r).GetString());
    set->SetAsString(L"msgInfo", n, parms->GetAsString(L"parmdisplayname", r).GetString());
  }
  return set;
}

// Texts are appended and the result is read from the lists themselves, so both must come in empty
// for 1 to mean that this component has custom steel.
int CQzComParamsOpr::GetCustomSteel(int comId, std::vector<CString>& bars, std::vector<CString>& ties) {
  const auto parms = CSLComponentManager::Instance()->GetComParmDataSet(comId);
  if (!parms) return 0;
  for (int r = 1; r <= parms->GetRowCount(); ++r) {
    if (parms->GetAsInteger(L"parmtype", r) != 7) continue;
    (parms->GetAsString(L"parmname", r).CompareNoCase(L"zj") == 0 ? bars : ties)
        .push_back(parms->GetAsString(L"parmvalue", r));
  }
  return bars.empty() && ties.empty() ? 0 : 1;
}
