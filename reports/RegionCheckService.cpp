/*
 * Runs the region dialog on copies of the caller's lists, behind a service object that lives in
 * the host's registry from load to unload.
 */
#include "common/DocResourceScope.h"
#include "platform/acad/rx/rx_dictionary.h"
#include "reports/Dialog_Qygjjy_Tab.h"
#include "reports/RegionCheckService.h"

namespace {

class RegionCheckService final : public CRegionCheckService {
 public:
  int ShowRegionCheck(const CUIntArray& comIds, const CStringArray& handles) override {
    // Declared before the dialog, so it is destroyed after it.
    CDocResourceScope scope;
    CDialog_Qygjjy_Tab dialog(nullptr);
    dialog.m_comIds.Copy(comIds);
    dialog.m_handles.Copy(handles);
    return static_cast<int>(dialog.DoModal());
  }
};

}  // namespace

namespace reports {

void RegisterRegionCheckService() {
  // atPut returns the entry it replaces, or null, so registering twice does not leak the earlier
  // object.
  delete acrxSysRegistry()->atPut(kRegionCheckServiceKey, new RegionCheckService());
}

void UnregisterRegionCheckService() { delete acrxSysRegistry()->remove(kRegionCheckServiceKey); }

}  // namespace reports
