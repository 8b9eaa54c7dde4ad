// One finding of the model check: which check made it, the component and
// drawing entity it names, and the text shown for it.
#pragma once
#include "platform/acad/db/handle.h"
#include "platform/acad/db/object_id.h"
#include "platform/collections/acarray.h"
#include "platform/text/cstring.h"

// The floor id of a finding that names no floor.
inline constexpr int kNoFloorId = 10000;

class ComIdErrorInfo {
 public:
  // The defaults: no check type, no floor, no component, enabled.
  ComIdErrorInfo() = default;
  // Copies take every field; the target's related handles are replaced, not
  // added to (the copy of a vector does exactly that).
  ComIdErrorInfo(const ComIdErrorInfo&) = default;
  ComIdErrorInfo& operator=(const ComIdErrorInfo&) = default;

  // Fills the record from a component's drawing entity: the floor given, the
  // entity's component id, type and handle, and its name (a beam's from the
  // project's component, any other entity's through the entity). Check
  // type, related handles, message and enable stay as they are.
  void SetFromEntity(int floorIdArg, const AcDbObjectId& id);

  int checkType = 0;  // a CCheckType::CHECKTYPE; set by the runner after the check
  int floorId = kNoFloorId;
  int comId = 0;
  int comType = 0;
  CString comName;
  AcDbHandle handle;  // null for findings made from project data alone
  AcArray<AcDbHandle> relHandles;
  CString message;
  int enable = 1;  // 0: ignored by the user in the result window
};
