// Component queries of the open drawing without state of their own: the
// sums of the opening items (doors, windows and wall holes by the kind of
// wall that hosts them), and the component-entity tests that the block
// component tools use. One process-wide instance.
#pragma once
#include "platform/acad/db/database.h"
#include "platform/acad/ge/point3d.h"

class CCompLogic {
 public:
  // The one instance, made on first use; it lives until the module is unloaded.
  static CCompLogic* Instance();
  virtual ~CCompLogic() = default;

  // Appends every entity of the database's model space that is not erased
  // and is a component entity (CQzAcEntity) or a base-point vertex
  // (CQzDbVertex), in model-space order. 0 when model space cannot be
  // walked or an entity's id is not valid (the walk stops there; ids
  // appended so far stay); else 1.
  int CollectComEntIds(AcDbDatabase* db, AcDbObjectIdArray& ids);
  // 1 when the id is valid and names a live component entity.
  int IsComEntity(AcDbObjectId id);
  // 1 and the vertex's centre when the id names a base-point vertex; else
  // 0 and centre unchanged.
  int GetVertexCent(AcDbObjectId id, AcGePoint3d& centre);

  // Openings of the working drawing: the ids of types 601 to 605, by type.
  void GetDoorWindowIds(AcDbObjectIdArray& ids);
  // The host-wall tests: inner walls are types 303 and 305, outer 302 and 304.
  int IsInnerWall(AcDbObjectId id);
  int IsOuterWall(AcDbObjectId id);

  // The sums of the opening items, mm2 (areas) or mm (girths, side
  // lengths); each sets sum first and gives 1.
  int GetInnerWallOpeningArea(double& sum);
  int GetInnerWallOpeningGirth(double& sum);
  int GetOuterWallOpeningArea(double& sum);
  int GetOuterWallOpeningGirth(double& sum);
  int GetOuterWallWindowArea(double& sum);
  int GetOuterWallWindowGirth(double& sum);
  int GetOuterWallDoorArea(double& sum);
  int GetOuterWallDoorSideLength(double& sum);
  int GetInnerWallWindowArea(double& sum);
  int GetInnerWallWindowGirth(double& sum);
  int GetInnerWallDoorArea(double& sum);
  int GetInnerWallDoorSideLength(double& sum);

  // The rule of one sum: the opening types it takes (an inclusive range),
  // the host kinds it counts and the measure it adds.
  enum class Measure { Area, Girth, SideLength };
  struct OpeningRule {
    int firstType;
    int lastType;
    bool inner;     // openings in inner walls
    bool outer;     // openings in outer walls
    bool unhosted;  // openings without a host wall
    Measure measure;
  };
  int SumOpenings(const OpeningRule& rule, double& sum);

 protected:
  CCompLogic() = default;
};
