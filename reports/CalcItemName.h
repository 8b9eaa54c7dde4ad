// The names under which the other-items workbook shows the calculation
// items, by the number stored in calitemname. The table is the export's own
// (its wording differs from the items' own texts in places).
#pragma once
#include "platform/text/cstring.h"

namespace reports {

// The name of items 1 to 29 (the text's leading integer, as _wtoi reads
// it); any other text is returned unchanged, so items 30 to 35 keep their
// numbers and an empty text stays empty.
CString GetCalcItemName(const CString& number);

}  // namespace reports
