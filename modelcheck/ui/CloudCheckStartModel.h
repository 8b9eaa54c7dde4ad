// The start page's selection without a window: the check types, floors and
// component types of the next run. It starts from the engine's default
// selection with the check types remembered for the edition over it; only
// the check types are remembered, in the dialog-settings store, by the
// start button.
#pragma once
#include "platform/collections/acarray.h"
#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

class CCloudCheckStartModel {
 public:
  static constexpr const wchar_t* kSection = L"EDITOTHER_DLGCLOUDCHECK";
  static constexpr const wchar_t* kRebarKey = L"GJ_MODULELIST";
  static constexpr const wchar_t* kQuantityKey = L"SL_MODULELIST";

  // The default selection (every check type of the edition, every floor,
  // every component type), then LoadSavedSelection.
  void LoadDefaults();
  // A remembered value that is not empty replaces the check types with its
  // ids (possibly none).
  void LoadSavedSelection();
  // Remembers the check types under the edition's key (none: "").
  void SaveSelection() const;
  // Without check types: the rows of the edition whose "enable" is 1, in
  // table order (a null table gives none).
  void SelectEnabledIfEmpty(const NDataModelDataSet* modules);
  static CString SelectionKey();

  AcArray<int> checkTypes;
  AcArray<int> floorIds;
  AcArray<int> comTypes;
};
