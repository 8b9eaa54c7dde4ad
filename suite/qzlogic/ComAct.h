// Component actions of the logic kernel that the type change calls.
#pragma once
#include <vector>

#include "platform/acad/db/database.h"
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

}  // namespace ComAct
