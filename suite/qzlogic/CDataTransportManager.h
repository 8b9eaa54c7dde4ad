// The component lists of the open drawing by component type.
#pragma once
#include <map>

#include "platform/acad/db/database.h"
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

// Keys of the property bags.
struct CMD_PARAM {
  static constexpr const wchar_t* PARAM_COMID = L"comid";
  static constexpr const wchar_t* PARAM_COMTYPE = L"comtype";
};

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
  // Every component entity of the working drawing, in model-space order,
  // with a bag each holding CMD_PARAM::PARAM_COMID, PARAM_COMTYPE (the
  // type as SelectByComType reads it) and "name". The number appended.
  int SelectAll(AcDbObjectIdArray& ids, CArray<PropertyBag>& props);
};
