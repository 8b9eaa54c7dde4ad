// Component questions of the suite's component container: which types a
// floor above the base floor may hold, and a component's attributes.
#pragma once
#include "platform/text/cstring.h"
#include "platform/win/windef.h"

class CComponentsContainer {
 public:
  // Foundation types (the 500 family) belong under the base floor only.
  static BOOL CheckComType_ShowUpFloor(int comType);
  // A component attribute as text: the value of the component's parameter of
  // that name ("VectorID", "VectorID_Gj" ...). FALSE when it has none.
  static BOOL GetComAttribute(int comId, const CString& attribute, CString& text);
};
