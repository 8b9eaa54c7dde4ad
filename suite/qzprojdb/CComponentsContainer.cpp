#include "suite/qzprojdb/CComponentsContainer.h"

#include "suite/qzprojdb/CSLComponentManager.h"

BOOL CComponentsContainer::GetComAttribute(int comId, const wchar_t* name, CString& value) {
  if (comId <= 0 || name == nullptr) return FALSE;
  const auto set = CSLComponentManager::Instance()->GetComParmDataSet(comId);
  if (!set) return FALSE;
  const CString wanted(name);
  for (int r = 1; r <= set->GetRowCount(); ++r)
    if (set->GetAsString(L"parmname", r).CompareNoCase(wanted) == 0) {
      value = set->GetAsString(L"parmvalue", r);
      return TRUE;
    }
  return FALSE;
}

BOOL CComponentsContainer::GetComAttribute(int comId, CComParmsSet_ParmName::ParmKind, const wchar_t* name,
                                           CString& value) {
  return GetComAttribute(comId, name, value);
}
