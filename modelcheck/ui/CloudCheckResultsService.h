// How the host reads the model check's findings while no result window
// shows them: the module puts one service object into the host's system
// registry under kCloudCheckResultsServiceKey while it is loaded. The
// class is an interface with nothing but inline and pure members, so that
// a reader needs only this header.
#pragma once
#include "platform/acad/db/rx_class.h"
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

inline constexpr const wchar_t* kCloudCheckResultsServiceKey = L"QZEDITOTHER_CLOUDCHECKRESULTS";

class CCloudCheckResultsService : public AcRxObject {
 public:
  // One line per finding of the last run (or refresh) whose check type is
  // listed (every type when none is), in the results' order:
  // "<type> floor=<id> comid=<id> name=<name> handle=<hex> rel=<hex,...> <message>".
  // FALSE when no run has been made since the module was loaded.
  virtual BOOL GetFindingLines(const CUIntArray& types, CStringArray& lines) = 0;
  // Checks every finding of the last run (or refresh) again, as the refresh
  // of the results does; what is found again becomes the last results.
  // FALSE when there is nothing to check again.
  virtual BOOL Refresh() = 0;
};

namespace cloudcheck {
// The module's load and unload work for the service (app/ calls them).
void RegisterResultsService();
void UnregisterResultsService();
}  // namespace cloudcheck
