// Component questions of the open project that take several tables.
#pragma once
#include "platform/win/windef.h"

class CProjectComponentsOpr {
 public:
  // The component of type 1302 (a floor's one basement-outline component)
  // that a copy to the floor uses: the floor's first one, by id, made (named
  // "地下室范围") when the floor has none. TRUE and its id.
  static BOOL CheckDxsfwCom(int floorId, int& comId);
};
