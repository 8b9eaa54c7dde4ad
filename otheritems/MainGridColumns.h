// Main-grid columns that are never typed into: the bill characteristics
// are edited in a dialog of their own.
#pragma once
#include "platform/text/cstring.h"

namespace otheritems {

bool HasOwnCellEditor(const CString& field);

}  // namespace otheritems
