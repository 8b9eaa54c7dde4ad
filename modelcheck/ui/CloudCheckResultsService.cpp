/*
 * Offers the last model check's findings to the host through the system registry, as text lines or
 * through a windowless refresh. Both work on the shared map in CloudCheckLastResults, and a
 * refresh replaces that map with what it finds, so later reads see the new state.
 */
#include "modelcheck/ui/CloudCheckResultsService.h"

#include "modelcheck/datarules/CloudCheckRun.h"
#include "modelcheck/engine/CloudCheckModules.h"
#include "modelcheck/ui/CloudCheckLastResults.h"
#include "platform/acad/rx/rx_dictionary.h"
#include "suite/qzshared/text/qzcommon_text.h"

namespace {

// An empty type list means no restriction and matches each type.
bool Listed(const CUIntArray& types, int type) {
  if (types.GetSize() == 0) return true;
  for (int i = 0; i < types.GetSize(); ++i)
    if (static_cast<int>(types.GetAt(i)) == type) return true;
  return false;
}

CString HandleText(const AcDbHandle& h) { return h.isNull() ? CString() : CString(h.ascii()); }

CString LineOf(const ComIdErrorInfo& f) {
  CString related;
  for (int i = 0; i < f.relHandles.length(); ++i) related += (i > 0 ? L"," : L"") + HandleText(f.relHandles[i]);
  return qzcommon::CStr(f.checkType) + L" floor=" + qzcommon::CStr(f.floorId) + L" comid=" + qzcommon::CStr(f.comId) +
         L" name=" + f.comName + L" handle=" + HandleText(f.handle) + L" rel=" + related + L" " + f.message;
}

class CloudCheckResultsService final : public CCloudCheckResultsService {
 public:
  BOOL GetFindingLines(const CUIntArray& types, CStringArray& lines) override {
    lines.RemoveAll();
    // FALSE means no run has stored results; a run without findings returns TRUE with no lines.
    if (!cloudcheck::HasLastResults()) return FALSE;
    const CCheckResultMap& results = cloudcheck::LastResults();
    for (int i = 0; i < results.GetSize(); ++i) {
      if (!Listed(types, results.GetKeyAt(i)) || !results.GetValueAt(i)) continue;
      for (const ComIdErrorInfo& f : *results.GetValueAt(i)) lines.Add(LineOf(f));
    }
    return TRUE;
  }

  // The refresh of everything held: the findings are taken out and what is
  // found again comes back.
  BOOL Refresh() override {
    if (!cloudcheck::HasLastResults() || cloudcheck::LastResults().TotalCount() == 0) return FALSE;
    CloudCheckSelection selection;
    GetAllCheckSelection(selection.checkTypes, selection.floors, selection.comTypes);
    // Marks the run as a re-check, limited to the subset copied next.
    selection.recheck = 1;
    selection.subset.CopyFrom(cloudcheck::LastResults());
    CCheckResultMap again;
    RunCloudCheckRefresh(selection, nullptr, again);
    cloudcheck::KeepLastResults(again);
    return TRUE;
  }
};

}  // namespace

namespace cloudcheck {

void RegisterResultsService() {
  // atPut returns the object previously stored under the key, so deleting it frees an earlier
  // service; on first registration that is null and nothing happens.
  delete acrxSysRegistry()->atPut(kCloudCheckResultsServiceKey, new CloudCheckResultsService());
}

void UnregisterResultsService() {
  // remove hands back the stored object, which is then deleted here.
  delete acrxSysRegistry()->remove(kCloudCheckResultsServiceKey);
  ForgetLastResults();
}

}  // namespace cloudcheck
