// Fills the sample quota and bill libraries from their readable sources
// (src/*.tsv) through the library accessors. The library file of each kind
// must exist, empty, at the file its connection resolves to.
#pragma once
#include <string>

#include "platform/text/cstring.h"

namespace qzsample {

bool FillQuotaLibrary(const std::string& sourceDir, CString& error);
bool FillBillLibrary(const std::string& sourceDir, CString& error);

}  // namespace qzsample
