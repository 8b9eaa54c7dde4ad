// Searching a loaded data set for a text, for callers that already hold the
// set; a look-up in a library table goes through the accessor's indexed
// queries instead.
#pragma once
#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace UIFunction {
// The first shown row (from 1) whose field reads exactly the text; 0 when
// there is none, when the field is unknown or when there is no set.
int FindString_DataSet(const NDataModelDataSet* set, const wchar_t* field, const wchar_t* text);
}  // namespace UIFunction
