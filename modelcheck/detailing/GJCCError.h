// Check type 121: section sizes against the limits of the configuration
// file: footing heights, pile-cap thickness and width, raft thickness, wall
// thickness, column sides and side ratio, beam width and height/width
// ratio (project checks), and slab thickness (the floor check, on the
// drawing: roof slabs, which no slab of the next floor covers, against
// their own limit).
#pragma once
#include <vector>

#include "modelcheck/engine/CheckAttr.h"
#include "modelcheck/engine/ComponentCaches.h"
#include "platform/acad/ge/ge.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace CheckEntAttr {

class CGJCCError : public CCheckAttr {
 public:
  // One limit: its section and key, the default it has when the file or the
  // key is missing (or the value empty), and the value in use.
  struct Limit {
    const wchar_t* section;
    const wchar_t* key;
    int defaultValue;
    int value;
  };
  enum LimitIndex {
    EdgeHeight, DjMinHeight, DjMaxHeight, CTMinWidth, CTThickness, FBThickness,
    DxsOutWall, DxsInWall, WallThickness1, WallThickness2,
    KZJmzSize, KZMinSize, KZSideRatio,
    KLJmWidth, KLJmRatio, KLJkJmRatio, CLJmWidth,
    WmbThickness, XBThickness, NoLBThickness,
    kLimitCount
  };

  // Reads the limits (LoadLimits).
  CGJCCError();
  BOOL IsCheckType(int type) override { return type == 121; }
  void CheckProject(CheckFindingList& out) override;
  void CheckFloor(int floorId, AcDbDatabase* floorDb, CheckFindingList& out) override;

  // Every limit takes its default, then, when the file exists, the integer
  // of its key's text (as the C runtime reads an int: "400mm" is 400, a
  // text without digits 0); a key the file lacks, or whose value is empty,
  // keeps its default.
  void LoadLimits();
  int LimitOf(LimitIndex i) const { return limits_[i].value; }
  void SetLimit(LimitIndex i, int value) { limits_[i].value = value; }
  static const std::vector<Limit>& DefaultLimits();

  void CheckFoundations(CheckFindingList& out);
  void CheckFootingHeights503(CheckFindingList& out);
  void CheckFootingHeights501(CheckFindingList& out);
  void CheckPileCapsRafts(CheckFindingList& out);
  void CheckWalls(CheckFindingList& out);
  void CheckColumns(CheckFindingList& out);
  void CheckBeams(CheckFindingList& out);
  void CheckSlabs(int floorId, AcDbDatabase* floorDb, CheckFindingList& out);

  // The judgements, over the values read (messages without the name where
  // the finding carries it in its fields). Each returns the messages of the
  // findings, in order.
  // A footing of type 503 or 501 with its vector id and section rows.
  std::vector<CString> JudgeFooting(int type, int vectorId, const CString& name, const NDataModelDataSet& parms) const;
  std::vector<CString> JudgePileCap(int vectorId, int comId, const NDataModelDataSet& parms) const;
  std::vector<CString> JudgeRaft(const NDataModelDataSet& comParms) const;
  std::vector<CString> JudgeWall(int type, int showId, const NDataModelDataSet& comParms) const;
  std::vector<CString> JudgeColumn(int grade, double b, double h) const;
  std::vector<CString> JudgeBeam(int type, double b, double h) const;
  // The smallest width of a pile-cap outline: from vertex 0 to 1, then each
  // further edge (the last closing to vertex 0) when shorter, the fraction
  // cut off each time; the vertices' x and y only.
  static int OutlineWidth(const AcGePoint3dArray& outline);

  CString configPath;

 private:
  // Appends a project finding of comId (floor and type from the caches).
  void AddFinding(int comId, const CString& message, CheckFindingList& out) const;
  std::vector<Limit> limits_;
  CFloorShowIds floors_;  // read once per project check
};

// A new rule object for the engine's registration table.
CCheckAttr* MakeCGJCCError();

}  // namespace CheckEntAttr
