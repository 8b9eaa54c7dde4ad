// What a grid cell shows for a byte-buffer field: a stored characteristics
// set as its "name:value" pairs, plain UTF-8 text as the text, and anything
// else as its size, never the raw bytes.
#pragma once
#include "platform/text/cstring.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace qzgrid {

CString BlobDisplayText(const NBlob& bytes);

}  // namespace qzgrid
