// Component actions: a component entity's name and widths.
#pragma once
#include "platform/acad/db/object_id.h"
#include "platform/text/cstring.h"

class ComAct {
 public:
  // The component's name: the project's name of its component, else the
  // entity's own label. 1 when the id is a component entity.
  static int GetGjName(const AcDbObjectId& id, CString& name);
  // The width: a line component's (one-line or multi-line) width, a point
  // component's size along its x direction, an area component's
  // thickness. 1 when the entity has one.
  static int GetWidth(const AcDbObjectId& id, double& width);
  // A line component's two width values: w1 the whole width, w2 the part
  // on the left of the centre line (the components of this model are drawn
  // on their centre, so w2 is half of w1, and w1 - w2 the part on the
  // right). 1 for a line component.
  static int GetWidth(const AcDbObjectId& id, double& w1, double& w2);
};
