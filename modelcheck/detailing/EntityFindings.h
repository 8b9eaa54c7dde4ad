// The finding of a detailing rule on each entity it faults: the component
// the entity draws, of the floor checked, with the rule's type and message.
#pragma once
#include "modelcheck/engine/CheckResultMap.h"
#include "platform/acad/db/object_id.h"
#include "platform/text/cstring.h"

namespace CheckEntAttr {

// Appends to out, in the order of ids, one finding per entity id.
template <class Ids>
void AddEntityFindings(int floorId, const Ids& ids, int checkType, const CString& message, CheckFindingList& out) {
  for (const AcDbObjectId& id : ids) {
    ComIdErrorInfo info;
    info.SetFromEntity(floorId, id);
    info.checkType = checkType;
    info.message = message;
    out.Add(info);
  }
}

}  // namespace CheckEntAttr
