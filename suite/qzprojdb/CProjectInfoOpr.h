// Project-information questions of the open project.
#pragma once
#include "platform/text/cstring.h"
#include "platform/win/windef.h"

class CProjectInfoOpr {
 public:
  // Bill mode: non-zero a bill project, 0 a quota project; 1 and FALSE when
  // it cannot be read.
  static BOOL GetProjectQDMode(int& mode);
  static int GetProjectQDMode();
  // Empty when the project has no name.
  static CString GetProjectName();
  // The outdoor design ground level in metres, as text.
  static BOOL GetProjectSWSJDPBG(CString& level);
};
