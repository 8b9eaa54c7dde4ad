// Section outlines of components, built from their section graph
// (CProject_ManageVectorGraph; the rebar edition's graph in run mode 1, the
// quantity edition's otherwise) and the component's own section parameters
// (VectorParms rows), which override the graph's defaults by name.
#pragma once
#include <vector>

#include "platform/acad/ge/ge.h"
#include "platform/acad/ge/point3d.h"
#include "platform/acad/ge/vector3d.h"

class CreateEntityPubFun {
 public:
  // 1 and one section (its closed outline, vertices in order, the last not
  // repeating the first) centred on origin in the plane whose normal is
  // direction (only the plan, (0, 0, 1), is supported): a rectangle of the
  // graph's width and height parameters, a circle of its radius parameter
  // as 64 chords, or the graph's fixed polygon. 0 and no section when the
  // component has no graph, the graph no outline, a size is not positive or
  // the direction is not the plan's.
  static int GetSectionPolyLine(int comId, const AcGePoint3d& origin, const AcGeVector3d& direction,
                                std::vector<AcGePoint3dArray>& sections);
  // 1 and the diameter when the component's section is a circle.
  static int GetRoundSectionDiameter(int comId, double& diameter);
};
