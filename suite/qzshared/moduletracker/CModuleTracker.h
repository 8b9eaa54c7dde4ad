// The suite's module tracker: a scope in which a module's own work runs
// (its load, unload or detach, named by a code). For the scope the module's
// resources are the current ones; the previous resource module comes back
// when the scope ends.
#pragma once
#include "platform/win/windef.h"

namespace qzcommon {

class CModuleTracker {
 public:
  CModuleTracker(HINSTANCE module, int code);
  ~CModuleTracker();
  CModuleTracker(const CModuleTracker&) = delete;
  CModuleTracker& operator=(const CModuleTracker&) = delete;

  // The code of the innermost open scope, 0 when none is open.
  static int CurrentCode();
  static int Depth();

 private:
  HINSTANCE previousResource_;
  int code_;
  CModuleTracker* outer_;
};

}  // namespace qzcommon
