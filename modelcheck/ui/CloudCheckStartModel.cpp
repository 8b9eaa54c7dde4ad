/*
 * Fills the start page's selection and stores its check types. The engine's defaults go in first
 * and the remembered check types over them, so floors and component types stay at the defaults.
 * The two editions keep separate lists, and the fallback to enabled rows acts only while no check
 * type is chosen.
 */
#include "modelcheck/ui/CloudCheckStartModel.h"

#include "modelcheck/engine/CloudCheckModules.h"
#include "modelcheck/engine/CloudEdition.h"
#include "modelcheck/ui/CloudTemplates.h"
#include "suite/qzuikit/ui/CFaceRecorder.h"

CString CCloudCheckStartModel::SelectionKey() { return IsCloudRebarEdition() ? kRebarKey : kQuantityKey; }

void CCloudCheckStartModel::LoadDefaults() {
  GetAllCheckSelection(checkTypes, floorIds, comTypes);
  LoadSavedSelection();
}

void CCloudCheckStartModel::LoadSavedSelection() {
  const CString value = CFaceRecorder(kSection).GetValue(SelectionKey(), L"", 1000);
  if (!value.IsEmpty()) ParseCheckTypeList(value, checkTypes);
}

void CCloudCheckStartModel::SaveSelection() const {
  CFaceRecorder(kSection).WriteValue(SelectionKey(), JoinCheckTypeList(checkTypes));
}

void CCloudCheckStartModel::SelectEnabledIfEmpty(const NDataModelDataSet* modules) {
  if (!modules || checkTypes.length() > 0) return;
  using F = CDataSet_CloudCheck::CFieldInfo;
  // A row is dropped when its slmode is the other edition's: 1 in the rebar edition, 2 in the
  // quantity edition; 0 passes in both.
  const int otherEdition = IsCloudRebarEdition() ? 1 : 2;
  for (int r = 1; r <= modules->GetRowCount(); ++r)
    if (modules->GetAsInteger(F::enable, r) == 1 && modules->GetAsInteger(F::slmode, r) != otherEdition)
      checkTypes.append(modules->GetAsInteger(F::id, r));
}
