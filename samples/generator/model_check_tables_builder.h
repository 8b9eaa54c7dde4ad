// The sample tables the model check's data checks read: the floors' rebar
// defaults and lap splices, the components' own lap splices, bill/quota
// rows, section parameters and rebar-graphics results.
#pragma once
#include <map>

#include "platform/text/cstring.h"
#include "samples/generator/sample_project_builder.h"

namespace qzsample {

// Reads floor_rebar_info.tsv, floor_lap_splices.tsv, component_lap_splices.tsv,
// component_qdde.tsv, vector_parms.tsv and graphics_results.tsv; a component
// is named by comname (every component of that name, idsByName).
bool BuildModelCheckTables(const BuildOptions& options, const std::multimap<CString, int>& idsByName,
                           CString& error);

}  // namespace qzsample
