// The closed regions that a set of segments bounds: the segments are cut
// at every crossing into a planar graph, and each bounded face of that
// graph (the smallest ring round a piece of the plane) is one region.
// Dangling segments bound nothing; segments on top of one another count
// once. Arcs are cut into chords for the cutting and come back as arcs.
#pragma once
#include "platform/collections/afxtempl.h"
#include "suite/qzcadcore/CGeArea.h"
#include "suite/qzcadcore/CGeBorder.h"
#include "suite/qzlogic/area/PlanarGraph.h"

class CAreaOprFast {
 public:
  using Tolerances = qzarea::Tolerances;

  CAreaOprFast() = default;
  explicit CAreaOprFast(const Tolerances& tol) : tol_(tol) {}

  // flag 0: every bounded region, counter-clockwise; other flags are
  // refused with -1. Otherwise returns the number of regions. Segments that
  // are null or not finite are left out.
  int AnalyseAreas_Large(const CArray<CGeBorder>& borders, int flag, CArray<CGeArea>& areas) const;

 private:
  Tolerances tol_;
};
