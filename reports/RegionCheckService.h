// How another module opens the region-check dialog: the module puts one
// service object into the host's system registry under
// kRegionCheckServiceKey while it is loaded; an opener looks it up and
// hands it the region (component ids and entity handle texts). The class
// is an interface with nothing but inline and pure members, so that an
// opener needs only this header.
#pragma once
#include "platform/acad/db/rx_class.h"
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

inline constexpr const wchar_t* kRegionCheckServiceKey = L"QZEDITOTHER_REGIONCHECK";

class CRegionCheckService : public AcRxObject {
 public:
  // Shows "区域构件校验" modally for the region; returns the dialog's result.
  virtual int ShowRegionCheck(const CUIntArray& comIds, const CStringArray& handles) = 0;
};

namespace reports {
// The module's load and unload work for the service (app/ calls them).
void RegisterRegionCheckService();
void UnregisterRegionCheckService();
}  // namespace reports
