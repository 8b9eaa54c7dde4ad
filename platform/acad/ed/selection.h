// Selection sets of drawing entities, answered from the input lines.
//
// At the prompt "选择对象: " each line adds to the selection and the prompt
// comes again: handles of entities of the working database's model space,
// separated by blanks or commas ("2A 2B"), or "all" for every entity of it.
// An empty line ends the selection, "^C" or the end of input cancels it.
// Unknown handles and objects that are no entities are noted and skipped;
// an entity picked twice is kept once.
//
// acedSSGet modes: null or "" asks as above; ":S" takes one line only; "X"
// takes every entity without asking; "I" takes the pick-first set, which
// this host never has. Filters are not supported and are refused (RTREJ).
// Results: RTNORM with a set, RTERROR when nothing was selected, RTCAN.
#pragma once
#include <string>

#include "platform/acad/db/error_status.h"
#include "platform/acad/db/object_id.h"
#include "platform/acad/ed/adscodes.h"

struct resbuf;

int acedSSGet(const ACHAR* mode, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss);
int acedSSFree(const ads_name ss);
int acedSSLength(const ads_name ss, Adesk::Int32* len);
int acedSSName(const ads_name ss, Adesk::Int32 i, ads_name entres);

// An entity's name in a selection set and back.
Acad::ErrorStatus acdbGetAdsName(ads_name& objName, AcDbObjectId objId);
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& objId, const ads_name objName);

namespace qzplat {

// The same interaction without selection-set names: the selected ids in
// the order picked. RTNORM, RTERROR (nothing selected) or RTCAN.
int SelectEntities(const std::wstring& prompt, AcDbObjectIdArray& ids, bool single = false);
// Every entity of the working database's model space, in drawing order.
AcDbObjectIdArray AllModelSpaceEntities();
// Selection sets not freed yet (tests).
int OpenSelectionSets();

}  // namespace qzplat
