// The names of the component types and of their families (a family is the
// type's hundreds: 100 beams, 200 columns ...), as the suite's type list
// shows them.
#pragma once
#include "platform/text/cstring.h"

class CGJType_ListArray {
 public:
  // The name of a type or family; an empty text for a code the list lacks.
  static CString GetComTypeName(int comType);
};
