// Component actions of the logic kernel: the type change's layers and marks,
// the model check's widths.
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
// 1 and the width of a line component (a wall's thickness, a beam's
// width), a multi-line component or a point component (its size across
// its x direction); 0 for other entities and ids that do not open
// (ComAct_Width.cpp).
int GetWidth(const AcDbObjectId& id, double& width);

}  // namespace ComAct
