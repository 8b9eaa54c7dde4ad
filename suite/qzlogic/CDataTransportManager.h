// The component lists of the open drawing by component type.
#pragma once
#include <map>

#include "platform/acad/db/database.h"
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

class CDataTransportManager {
 public:
  static CDataTransportManager* Instance();

  // One property bag per listed component: its name and component id.
  using PropertyBag = std::map<CString, CString>;
  // Appends the ids of the working drawing's components of the type, in
  // model-space order, with a bag each. A component's type is the one the
  // project gives its component id, or the entity's own when the project
  // does not know it. The number appended.
  int SelectByComType(int comType, AcDbObjectIdArray& ids, CArray<PropertyBag>& props);
};
