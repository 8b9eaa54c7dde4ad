/*
 * Finds regions in a pipeline: borders are flattened into pieces, noded into a planar graph,
 * stripped of dangling edges and traced into bounded faces, and each face is rebuilt with the help
 * of the input borders.
 */
#include "suite/qzlogic/CAreaOprFast.h"

#include "suite/qzlogic/area/ChordPieces.h"
#include "suite/qzlogic/area/FaceTraversal.h"
#include "suite/qzlogic/area/PlanarNoding.h"
#include "suite/qzlogic/area/RegionRebuild.h"

int CAreaOprFast::AnalyseAreas_Large(const CArray<CGeBorder>& borders, int flag, CArray<CGeArea>& areas) const {
  areas.RemoveAll();
  if (flag != 0) return -1;
  qzarea::PlanarGraph graph = qzarea::NodePieces(qzarea::FlattenBorders(borders, tol_), tol_.point);
  qzarea::PruneDangles(graph);
  for (const qzarea::FaceCycle& face : qzarea::BoundedFaces(graph, tol_.point * tol_.point)) {
    CGeArea region = qzarea::RebuildRegion(graph, face, borders);
    if (region.HasBorders()) areas.Add(region);
  }
  return areas.GetSize();
}
