// The run context of the engine: the user's selection, the re-check state,
// the project's components with their lookups, and the components found in
// the examined drawing copies. Its scope tests keep every rule to the
// selection.
#pragma once
#include <memory>

#include "modelcheck/engine/CheckResultMap.h"
#include "modelcheck/engine/KeyedIntArray.h"
#include "modelcheck/engine/RecheckIndex.h"
#include "platform/acad/db/handle.h"
#include "platform/collections/acarray.h"
#include "platform/win/windef.h"
#include "suite/qztables/NDataModelDataSet.h"

class CCheckContext {
 public:
  CCheckContext() = default;
  CCheckContext(const CCheckContext&) = delete;
  CCheckContext& operator=(const CCheckContext&) = delete;

  // Replaces the three selection arrays (the driver's call before a run).
  void SetSelection(const AcArray<int>& checkTypes, const AcArray<int>& floors, const AcArray<int>& comTypes);
  // The scope tests answer from indexes of the arrays and the previous
  // findings, built at their first use; whoever changes the public arrays
  // directly calls this before the next test (the engine does at each run).
  void InvalidateIndexes();

  // Normal run: type is selected. Re-check: the previous findings hold a
  // list for type with at least one finding.
  BOOL IsCheckTypeSelected(int type) const;
  // Normal run: the floor is selected. Re-check: a previous finding of any
  // type names the floor.
  BOOL IsFloorSelected(int floorId) const;
  // For checks that start from the project's components. Normal run: the
  // component's floor and type are selected and it was found in an examined
  // drawing copy. Re-check: a previous finding of checkType names the
  // component with a null handle.
  BOOL IsComInScope(int comId, int checkType) const;
  // The same for a finding that will carry handle: in a re-check the previous
  // finding must name the component with this handle.
  BOOL IsComInScope(int comId, int checkType, const AcDbHandle& handle) const;
  // For checks that start from drawing entities. Normal run: the component's
  // floor and type are selected (an entity without component, -1, is not).
  // Re-check: a previous finding of checkType names this component and handle.
  BOOL IsEntInScope(int comId, const AcDbHandle& handle, int checkType) const;

  // The project's component table (owned; loaded at each run, deleted at its end).
  std::unique_ptr<NDataModelDataSet> components;
  modelcheck::KeyedIntArray comTypes;      // comId -> type
  modelcheck::KeyedIntArray comFloors;     // comId -> floor id
  modelcheck::KeyedIntArray comShowOrder;  // comId -> "showid"
  AcArray<int> selectedCheckTypes;
  AcArray<int> selectedFloors;  // in the user's order
  AcArray<int> selectedComTypes;
  // Components found in the examined drawing copies, floor after floor,
  // duplicates kept.
  AcArray<int> drawingComponents;
  int recheck = 0;
  CCheckResultMap previous;

  // Benchmarks: answer every question by walking the arrays and lists.
  void SetLinearLookups(bool linear);

 private:
  struct Indexes {
    bool built = false;
    modelcheck::IntMembership checkTypes, floors, comTypes, drawing;
    modelcheck::RecheckIndex previous;
  };
  const Indexes& Index() const;
  bool InSelection(int comId) const;

  mutable Indexes index_;
  bool linear_ = false;
};
