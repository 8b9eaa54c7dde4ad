// Centre lines and outlines of drawing entities as segments.
#pragma once
#include "platform/acad/db/object_id.h"
#include "platform/collections/afxtempl.h"
#include "suite/qzcadcore/CGeBorder.h"

class CGeLineOpr {
 public:
  static CGeLineOpr* Instance();

  enum BorderKind {
    kOutline = 0,  // components give their plan outline
    kCentre = 1,   // line components give their centre line instead
  };

  // One segment standing for the entity: a line or an arc itself, a
  // polyline of one segment, a line component's centre line. A null
  // border for anything else and for ids that do not open.
  CGeBorder CreateBorder(const AcDbObjectId& id) const;
  // Appends the entity's segments in order and returns how many: lines,
  // arcs, circles, polylines (arc segments as arcs), ellipses (as fitted
  // arcs) and components. 0 for other kinds and ids that do not open.
  int CreateBorder(const AcDbObjectId& id, CArray<CGeBorder>& borders, BorderKind kind = kOutline) const;
};
