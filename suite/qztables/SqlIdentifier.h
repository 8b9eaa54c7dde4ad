// Table, field and alias names reach SQL only as checked, quoted identifiers.
#pragma once
#include "platform/text/cstring.h"

namespace qztables::sql {

// ASCII letters, digits and '_', not starting with a digit, at most 128 long.
bool IsPlainIdentifier(const wchar_t* name);
// The name in double quotes; "" when it is not a plain identifier.
CString QuoteIdentifier(const wchar_t* name);
// "schema"."table" or "table"; "" when a part is not a plain identifier.
CString QuoteTableName(const wchar_t* name);

}  // namespace qztables::sql
