/*
 * Makes cells from their run-time class and carries the looks from one cell to another.
 */
#include "suite/qztreegrid/GridCell.h"

IMPLEMENT_DYNAMIC(CGridCellBase, CObject)
IMPLEMENT_DYNCREATE(CGridCell, CGridCellBase)

std::unique_ptr<CGridCellBase> CGridCellBase::Create(const CRuntimeClass* cellClass) {
  if (!cellClass || !cellClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase))) return nullptr;
  std::unique_ptr<CObject> object(cellClass->CreateObject());
  auto* cell = dynamic_cast<CGridCellBase*>(object.get());
  if (!cell) return nullptr;
  // Ownership moves only after the cast succeeded; until then the first pointer deletes the object
  // on a failed return.
  object.release();
  return std::unique_ptr<CGridCellBase>(cell);
}

void CGridCellBase::CopyLooks(const CGridCellBase& other) {
  SetText(other.GetText());
  SetImage(other.GetImage());
  SetTextClr(other.GetTextClr());
  SetBackClr(other.GetBackClr());
}
