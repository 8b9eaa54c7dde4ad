// Fills the open project from the readable sources of the sample project
// (floors.tsv, components.tsv, component_params.tsv, other_items.tsv,
// project.tsv, results.tsv, component_data.tsv), through the suite's table
// accessors.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/text/cstring.h"

namespace qzsample {

struct BuildOptions {
  std::string sourceDir;
  // Project-information values that replace or add to project.tsv.
  std::vector<std::pair<CString, CString>> infoOverrides;
};

bool FillSampleProject(const BuildOptions& options, CString& error);

}  // namespace qzsample
