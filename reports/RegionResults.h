// The result rows of a checked region, as both region-check pages select
// them from the project's result table: a row counts when its component
// lies on the current floor, its component id is one of the region's, and
// some non-empty piece of its cadhandle (split at "|") is one of the
// region's handle texts. Bill results ("mainmode" "1") are kept only in a
// bill project; quota results ("0") always; other rows are dropped.
#pragma once
#include <functional>
#include <memory>

#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace reports {

// What the pages ask of the suite, so that tests can answer it.
struct RegionServices {
  std::function<bool(int comId, int& floorId)> floorOf;
  std::function<CString(int comId)> comName;
  // The quantity formatter of the formula engine.
  std::function<CString(const CString&)> formatQuantity;
};

struct RegionInput {
  CUIntArray comIds;
  CStringArray handles;
  int currentFloor = 0;
  bool billMode = false;
};

struct RegionResultSets {
  std::unique_ptr<NDataModelDataSet> bill;   // null in a quota project
  std::unique_ptr<NDataModelDataSet> quota;
};

// The taken rows, each field copied by name into a set of the results' fields.
RegionResultSets SelectRegionResults(const NDataModelDataSet& results, const RegionInput& region,
                                     const RegionServices& services);

// The suite's answers: the component manager, the project's result table,
// and the given formatter.
RegionServices SuiteRegionServices(std::function<CString(const CString&)> formatQuantity);
// The whole result table of the open project; an empty set when it cannot be read.
std::unique_ptr<NDataModelDataSet> ReadProjectResults();

}  // namespace reports
