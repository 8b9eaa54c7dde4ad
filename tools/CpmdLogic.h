// Quick copy (QIUCKCOPY): copies of chosen components with their related
// objects, dragged within the floor or written straight into the drawings
// of other floors, and the small drawing helpers that the block components
// share.
//
// The copy to other floors (CpmdLogic_Floors.cpp, _Map.cpp, _Overlap.cpp),
// per target floor:
//   - the components are mapped to components of the target floor
//     (MapComponent), the entities cloned into the floor's drawing, and the
//     existing components they overlap removed (RemoveOverlaps), asking the
//     user once per command (SL_UIFunction::CreatDialog);
//   - the floor's project rows change in one transaction with the save of
//     its drawing: a floor that fails (cloning, the drawing's save) keeps its
//     drawing and its rows as they were, says why, and the other floors go on;
//   - the copy memo is emptied on every way out, so a floor never lends its
//     target components to the next;
//   - the source drawing is left as it was (the extension dictionaries it
//     lends to the clone get their flags back).
#pragma once
#include <unordered_map>
#include <vector>

#include "platform/acad/db/database.h"
#include "platform/acad/ge/point3d.h"
#include "platform/collections/afxtempl.h"
#include "suite/qzquantui/floordwg/CCopyFloorDWG_Control.h"

class CFastBGCache;
class CGeArea;

class CCpmdLogic {
 public:
  using Memo = CCopyFloorDWG_Control::Memo;

  CCpmdLogic() = default;
  virtual ~CCpmdLogic();
  CCpmdLogic(const CCpmdLogic&) = delete;
  CCpmdLogic& operator=(const CCpmdLogic&) = delete;

  // The command body.
  void QuickCopy();
  // Places one more copy of the entities at every point the user gives
  // (relative to base) until the point prompt ends.
  void CopyInFloor(AcDbObjectIdArray& ids, AcGePoint3d& base);

  // Copies to the floors the user chooses: 0 when the floor chooser was
  // cancelled, else 1.
  int CopyToFloors(AcDbObjectIdArray& ids);
  // Copies the entities of ids (those of source's model space) into the
  // target drawing of the floor: 1 on success (also when nothing was to be
  // copied), 0 on failure (the target then holds no copy, the rows made
  // for it are for the caller's transaction to undo).
  int CopyToFloor(AcDbDatabase* source, AcDbObjectIdArray& ids, AcDbDatabase* target, int floorId);
  // The component of the floor that a copy of the source component gets,
  // made or reused by the copy mode, with the source's data (see
  // CpmdLogic_Map.cpp): 1 and its id; 0 for a type that is not copied (301,
  // an unknown component) or when the project could not be written
  // (MapFailed() then says so).
  int MapComponent(int sourceComId, int floorId, int copyMode, Memo& memo, int& targetComId);
  bool MapFailed() const { return mapFailed_; }
  // Erases the existing entities that an added one overlaps (walls
  // partly covered are cut back instead), after the user agreed; the number
  // of entities erased.
  int RemoveOverlaps(AcDbObjectIdArray& existing, AcDbObjectIdArray& added, int floorId);
  // Whether the added entity overlaps the existing one so that the existing
  // one must go (1), asking the user on the first overlap of the command. A
  // wall of the same elevations covered only in part is cut back to what is
  // left of it (extra: the further pieces, new walls) and gives 0.
  int IsConflict(CFastBGCache* cache, CGeArea* addedArea, CGeArea* existingArea, AcDbObjectId added,
                 AcDbObjectId existing, AcDbObjectIdArray& extra);

  // The elevation ranges [a1, a2] and [e1, e2] (each in either order) lie
  // apart; ranges that only touch meet.
  static bool RangesApart(double a1, double a2, double e1, double e2);
  // count: the ids that are locked; 1 when there is one.
  static int CountLockedIds(int& count, AcDbObjectIdArray ids);
  // 1 when the floor stands for two or more storeys.
  static int HasSeveralFloorCC(int floorId);

  // The user's choice of components (any registered kind and the group
  // kind, several at once) followed by their related objects; false when
  // the selection was cancelled (ids then unchanged).
  static bool SelectComponentsWithRelated(AcDbObjectIdArray& ids);
  static int GetRecordOwnerId(AcDbDatabase* db, AcDbObjectId& owner);
  static void CollectModelSpaceIds(AcDbDatabase* db, AcDbObjectIdArray& ids);
  // The ids whose component type a floor above the base floor may not hold.
  static void GetUpperHiddenIds(const AcDbObjectIdArray& ids, AcDbObjectIdArray& out);

  // How RemoveOverlaps finds the pairs to test: through the spatial index
  // (SLPubFun::GetObjIn), or by walking every pair (the reference the tests
  // and benchmarks compare with). Both give the same result.
  enum class OverlapSearch { kIndexed, kAllPairs };
  void SetOverlapSearch(OverlapSearch search) { search_ = search; }

  const Memo& GetMemo() const { return memo_; }

  int CopyMode = 0;       // 0: clashing names get "_1"; 1: the target's component is reused
  int AskOverlap = 1;     // 1 until the overlap question was asked
  int OverlapAnswer = 0;  // non-zero: overlapped components are removed

 private:
  // The user's answer to the overlap question, asked once per command.
  bool ConfirmOverlap();
  int MapInto(int sourceComId, int floorId, int copyMode, Memo& memo, int& targetComId);
  bool CopyComponentData(int sourceComId, int targetComId, int comType, int floorId, int copyMode, Memo& memo);

  Memo memo_;
  bool mapFailed_ = false;
  OverlapSearch search_ = OverlapSearch::kIndexed;
};
