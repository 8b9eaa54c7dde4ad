// Geometry operations on drawing entities of the rebar-project layer.
#pragma once
#include "platform/acad/db/object_id.h"

class CQZGeoOpr {
 public:
  // Pieces an ellipse is split into unless asked otherwise.
  static constexpr int kEllipsePieces = 10;

  // Splits an ellipse (or elliptical arc) into `count` circular arcs that
  // follow it, added to the ellipse's drawing on its layer; the ellipse
  // itself stays. 1 and the pieces' ids in order along the ellipse; 0 and
  // no pieces when the id is no live ellipse, count is below 1, or a piece
  // cannot be added (those already added are erased again).
  static int ExplodeEllipse(const AcDbObjectId& ellipse, AcDbObjectIdArray& pieces, int count = kEllipsePieces);
};
