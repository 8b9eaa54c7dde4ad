#include "suite/qzprojdb/CComponentsContainer.h"

#include "suite/qzprojdb/CAccessProject_ComParmsSet_ComIdTable.h"

BOOL CComponentsContainer::CheckComType_ShowUpFloor(int comType) { return comType / 100 * 100 != 500; }

BOOL CComponentsContainer::GetComAttribute(int comId, const CString& attribute, CString& text) {
  auto set = CAccessProject_ComParmsSet_ComIdTable().GetComParmDataSet(comId);
  if (!set) return FALSE;
  using F = CSysComParamsSetTable::CFieldInfo;
  for (int row = 1; row <= set->GetRowCount(); ++row)
    if (set->GetAsString(F::parmname, row) == attribute) {
      text = set->GetAsString(F::parmvalue, row);
      return TRUE;
    }
  return FALSE;
}
