// The quantity UI's component control: making components of the project.
#pragma once
#include "platform/text/cstring.h"
#include "platform/win/windef.h"

class CGJ_UIControl {
 public:
  static CGJ_UIControl* Instance();

  // A new component of the type on the floor under the name: TRUE and its
  // id. The project keeps no default parameters per type, so the new
  // component starts without parameter rows. The two flags (show it in the
  // component list, refresh the list) concern the host's list only.
  BOOL InsertGJ(int comType, int floorId, const CString& name, int showInList, int& comId, int refresh);

 private:
  CGJ_UIControl() = default;
};
