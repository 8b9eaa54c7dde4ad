// The working data of the region analysis: input segments cut into
// straight chords, and the planar graph that the chords form once they are
// cut at every crossing. Every piece remembers where on which input
// segment it lies, so that regions get their arcs back.
#pragma once
#include <vector>

#include "platform/acad/ge/ge_tol.h"
#include "platform/acad/ge/point2d.h"

namespace qzarea {

struct Tolerances {
  // Points closer than this are one point (drawing units).
  double point = 1e-3;
  // Arcs become chords no farther than this from the arc ...
  double chordSagitta = 0.5;
  // ... and turning through no more than this (radians).
  double chordAngle = AcGe::kPi / 12.0;
};

// The input segment a piece lies on, with the fractions along it at the
// piece's start and end.
struct SourceSpan {
  int border = -1;
  double from = 0.0;
  double to = 0.0;
};

struct ChordPiece {
  AcGePoint2d a;
  AcGePoint2d b;
  SourceSpan span;
};

// An undirected edge; its span runs from u to v.
struct PlanarEdge {
  int u = 0;
  int v = 0;
  SourceSpan span;
};

struct PlanarGraph {
  std::vector<AcGePoint2d> vertices;
  std::vector<PlanarEdge> edges;
};

// One step round a face: an edge, walked from u to v when forward.
struct FaceStep {
  int edge = 0;
  bool forward = true;
};
using FaceCycle = std::vector<FaceStep>;

}  // namespace qzarea
