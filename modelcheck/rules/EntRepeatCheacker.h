// Check type 108: components drawn twice -- two of one group at one place
// on a floor, a component repeating one on the storey above, and (rebar
// edition) rebar drawn twice.
//
// The scope of the run narrows the entities examined (the keys), never
// what they are compared with: a re-check finds a duplicate again although
// its partner carries no finding of its own.
#pragma once
#include <vector>

#include "modelcheck/engine/CheckAttr.h"
#include "modelcheck/rules/FloorAccess.h"
#include "platform/acad/db/handle.h"
#include "suite/qzcalcparams/CFloorCC.h"
#include "suite/qzlogic/SLPubFun.h"

namespace CheckEntAttr {

class CEntRepeatCheacker : public CCheckAttr {
 public:
  BOOL IsCheckType(int type) override { return type == 108; }
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;

  // Reloads the storey table from the floor table.
  void LoadStoreyTable();
  const CFloorCC& StoreyTable() const { return storeys_; }
  void CheckSameFloor(int floorId, AcDbDatabase* db, CheckFindingList& out);
  // Compares the floor with the storey above (offset: the negated height
  // of the lower storey). Virtual so that a test can watch the storeys.
  virtual void CheckUpperFloor(int floorId, AcDbDatabase* db, int upperFloorId, AcDbDatabase* upperDb, double offset,
                               CheckFindingList& out);
  void CompareWithinGroup(int floorId, const AcArray<AcDbObjectId>& ids, CheckFindingList& out);
  void CompareWithUpperGroup(int floorId, const AcArray<AcDbObjectId>& ids, int upperFloorId,
                             const AcArray<AcDbObjectId>& upperIds, double offset, CheckFindingList& out);
  // A finding on each entity of ids (of this rule's types) that another of
  // candidates repeats (moved by offset), once for each pair; its message is
  // prefix, the other's name and "重复".
  void ReportRepeats(int floorId, const AcArray<AcDbObjectId>& ids, const AcArray<AcDbObjectId>& candidates,
                     double offset, const wchar_t* prefix, CheckFindingList& out);
  // Nonzero when otherId duplicates id (the suite's test chosen by id's
  // class; plan only for the types measured in plan).
  static int IsRepeat(const AcDbObjectId& id, const AcDbObjectId& otherId, double offset);
  // The flag the duplicate test gets for a type: 0 plan only, 1 with heights.
  static int RepeatFlagOf(int comType);
  // One list per component type of 100 or more, in the order the types
  // first occur; whole beams and unreadable types are left out.
  static void GroupByComType(const AcArray<AcDbObjectId>& ids, CMapA2BArray<int, IdArrayPtr>& map);
  void AddSuiteRepeatFindings(int floorId, const std::vector<SLPubFun::ErrorInfo>& errors, CheckFindingList& out);
  // "name(句柄:handle)" and such texts joined by ",".
  static CString FormatEntName(const AcDbObjectId& id);
  static CString FormatEntNames(const AcArray<AcDbObjectId>& ids);
  static void CollectHandles(const AcArray<AcDbObjectId>& ids, AcArray<AcDbHandle>& handles);

  void SetFloorAccess(FloorAccess* access) { floors_ = access; }

 private:
  FloorAccess& Floors() { return floors_ ? *floors_ : EngineFloorAccess(); }
  CFloorCC storeys_;
  FloorAccess* floors_ = nullptr;
};

CCheckAttr* MakeEntRepeatCheacker();

}  // namespace CheckEntAttr
