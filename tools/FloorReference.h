// The floor reference without its window: the component-type tree of the
// edition less the excluded types, the wall groups of the rebar edition, and
// the reference container of the working drawing that holds copies of
// another floor's components on the layer "Vorlan构件参照".
#pragma once
#include <functional>
#include <vector>

#include "platform/acad/db/object_id.h"
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

namespace floorref {

// The type codes that "NoNeedComType" excludes: the integers of its
// ";"-separated parts ("1", the preset, excludes only the code 1).
std::vector<int> ParseExcluded(const CString& value);
// "NoNeedComType" of section "Globe" of the system data's
// "SysData\Qzconfig.ini"; "1" when the key or the file is missing.
CString ReadNoNeedComType();

// One item of the type tree: its parent (-1 under the root item "所有构件"),
// text and type code.
struct TypeTreeItem {
  int parent = -1;
  CString text;
  int code = 0;
};
// The tree of the listed codes less the excluded: a family head (a multiple
// of 100) becomes the item of its family and the family's following codes
// its children; codes of a family without its head stand under the root.
// name(code, text&) gives a code's name (the code itself when it has none).
std::vector<TypeTreeItem> BuildTypeTree(const CStringArray& codes, const std::vector<int>& excluded,
                                        const std::function<bool(const CString&, CString&)>& name);

// The rebar edition's wall groups: 313 brings 302, 303 and 308; 314 brings
// 304 and 305 (each once).
void ExpandWallGroups(std::vector<int>& types);

// 1 when floorId is the current floor and the current level is the base level 0.
int IsCurrentBaseLevel(int floorId, int currentFloorId, int currentLevel);

// Empties the first reference container of the working drawing: the number
// of copies removed (0 without one).
int ClearReferenceContainer();
// Copies of the entities into the reference container of the working
// drawing (made when it has none), on the reference layer, at the level,
// coloured 9. A drawn beam of a side database (sourceIsLive false) is
// marked recognised there; a live drawing's entities are only read. The
// number of copies added.
int BuildFloorReference(const AcDbObjectIdArray& ids, int level, bool sourceIsLive);

}  // namespace floorref
