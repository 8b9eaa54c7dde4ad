// Check type 116: reinforcement the detailing rules require and the model
// lacks. Seven sub-checks in a fixed order, one message each.
#pragma once
#include <initializer_list>
#include <vector>

#include "modelcheck/engine/CheckAttr.h"
#include "modelcheck/rules/FloorAccess.h"
#include "platform/acad/ge/point3d.h"

namespace CheckEntAttr {

class CSteelLess : public CCheckAttr {
 public:
  // One crossing of a frame beam's drawn piece with a secondary beam.
  struct InsectInfo {
    AcDbObjectId mainBeam;
    AcDbObjectId secondaryBeam;
    AcGePoint3d point;
  };

  BOOL IsCheckType(int type) override { return type == 116; }
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;

  void CheckMasonryReinforcement(CheckFindingList& out);
  // raft 0: support bars on slabs; 1: on rafts.
  void CheckSupportBars(int raft, CheckFindingList& out);
  void CheckSlabHoleBars(CheckFindingList& out);
  void CheckCouplingBeamDiagonalBars(CheckFindingList& out);
  void CheckAdditionalStirrups(CheckFindingList& out);
  // A next floor without a drawing copy, or one whose copy cannot be read,
  // covers nothing: the slabs are then top slabs, so that a roof floor
  // drawn without a drawing does not leave the floor below shown clean.
  void CheckTopSlabTemperatureBars(CheckFindingList& out);

  // The entities of the types (in scope) whose attribute is not set (an
  // empty text), each component read once.
  void CheckAttributeSet(std::initializer_list<int> types, const wchar_t* name, const wchar_t* message,
                         CheckFindingList& out);
  // The crossings of the pieces (other than secondary beams) with the
  // secondary beams whose outlines meet them: the piece's centre line
  // drawn back by the secondary beam's width at its end nearer it, the
  // secondary beam's drawn on by its width at its end nearer the piece.
  static void CollectBeamCrossings(const AcArray<AcDbObjectId>& pieces, const AcArray<AcDbObjectId>& secondary,
                                   std::vector<InsectInfo>& crossings);
  // The index of the beam's span at the point; -1 when the beam does not
  // open or no span holds the point (never span 0 by default).
  static int GetSpanIndexAt(const AcGePoint3d& point, const AcDbObjectId& beam);

  void SetFloorAccess(FloorAccess* access) { floors_ = access; }

 private:
  bool InScope(const AcDbObjectId& id) const;

  int floorId_ = 0;
  AcDbDatabase* db_ = nullptr;
  FloorAccess* floors_ = nullptr;
};

CCheckAttr* MakeSteelLess();

}  // namespace CheckEntAttr
