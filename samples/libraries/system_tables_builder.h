// The sample system tables file (connection 2) built from the readable
// sources: the model check's module table from cloud_check_modules.tsv and the
// component-type catalogue from com_types.tsv.
#pragma once
#include <string>

#include "platform/text/cstring.h"

namespace qzsample {

// Creates the file at path (replacing none: the caller removes an old one)
// and fills it; false with a message, the file then removed.
bool BuildSystemTables(const std::string& sourceDir, const CString& path, CString& error);

}  // namespace qzsample
