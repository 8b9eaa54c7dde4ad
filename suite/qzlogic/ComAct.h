// Component actions of the logic kernel: the layer of a component's
// entities and their marks (the type change), a component entity's name
// and widths (the model check).
#pragma once
#include <vector>

#include "platform/acad/db/database.h"
#include "platform/acad/db/object_id.h"
#include "platform/text/cstring.h"

namespace ComAct {

// The layer a component's entities go on, by its type's family: "QZ_梁"
// (1xx), "QZ_柱" (2xx), "QZ_墙" (3xx), "QZ_板" (4xx), "QZ_基础" (5xx),
// "QZ_门窗" (6xx); deflt for other families and unknown components.
CString GetComLayer(int comId, const wchar_t* deflt);
// Refreshes the marks (annotations) of the components' entities; the
// drawings of this host carry no marks, so nothing is drawn: the number of
// entities of the components in db.
int RefreshJZBZOfComId(AcDbDatabase* db, const std::vector<int>& comIds);

// The component's name: the project's name of its component, else the
// entity's own label. 1 when the id is a component entity.
int GetGjName(const AcDbObjectId& id, CString& name);
// The width: a line component's (one-line or multi-line) width, a point
// component's size along its x direction, an area component's thickness.
// 1 when the entity has one.
int GetWidth(const AcDbObjectId& id, double& width);
// A line component's two width values: w1 the whole width, w2 the part on
// the left of the centre line (the components of this model are drawn on
// their centre, so w2 is half of w1, and w1 - w2 the part on the right).
// 1 for a line component.
int GetWidth(const AcDbObjectId& id, double& w1, double& w2);

}  // namespace ComAct
