/*
 * Decides what belongs to a run in one of two modes: with recheck at zero the selection arrays
 * answer, otherwise only the previous findings do. Both go through Index(), which builds its
 * lookups at the first question and keeps them until InvalidateIndexes drops them.
 */
#include "modelcheck/engine/CheckContext.h"

void CCheckContext::SetSelection(const AcArray<int>& checkTypes, const AcArray<int>& floors,
                                 const AcArray<int>& comTypes) {
  selectedCheckTypes = checkTypes;
  selectedFloors = floors;
  selectedComTypes = comTypes;
  InvalidateIndexes();
}

void CCheckContext::InvalidateIndexes() { index_.built = false; }

void CCheckContext::SetLinearLookups(bool linear) {
  linear_ = linear;
  comTypes.SetLinear(linear);
  comFloors.SetLinear(linear);
  comShowOrder.SetLinear(linear);
  // The indexes take linear_ only while they are built, so a changed mode needs a rebuild.
  InvalidateIndexes();
}

const CCheckContext::Indexes& CCheckContext::Index() const {
  if (!index_.built) {
    index_.checkTypes.Assign(selectedCheckTypes, linear_);
    index_.floors.Assign(selectedFloors, linear_);
    index_.comTypes.Assign(selectedComTypes, linear_);
    index_.drawing.Assign(drawingComponents, linear_);
    index_.previous.Build(previous, linear_);
    // Set last, so that a build cut short by an exception starts over at the next question.
    index_.built = true;
  }
  return index_;
}

BOOL CCheckContext::IsCheckTypeSelected(int type) const {
  if (recheck) return Index().previous.HasFindings(type);
  return Index().checkTypes.Contains(type);
}

BOOL CCheckContext::IsFloorSelected(int floorId) const {
  if (recheck) return Index().previous.AnyNamesFloor(floorId);
  return Index().floors.Contains(floorId);
}

bool CCheckContext::InSelection(int comId) const {
  const Indexes& ix = Index();
  // A component missing from the lookups reads as floor -1 and type -1, which keeps it out unless
  // -1 itself is selected.
  return ix.floors.Contains(comFloors.ValueOr(comId, -1)) && ix.comTypes.Contains(comTypes.ValueOr(comId, -1));
}

BOOL CCheckContext::IsComInScope(int comId, int checkType) const { return IsComInScope(comId, checkType, AcDbHandle()); }

BOOL CCheckContext::IsComInScope(int comId, int checkType, const AcDbHandle& handle) const {
  if (recheck) return Index().previous.Names(checkType, comId, handle);
  return InSelection(comId) && Index().drawing.Contains(comId);
}

BOOL CCheckContext::IsEntInScope(int comId, const AcDbHandle& handle, int checkType) const {
  if (recheck) return Index().previous.Names(checkType, comId, handle);
  return InSelection(comId);
}
