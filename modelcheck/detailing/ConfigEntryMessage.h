// The message a rule prints for an entry of the model check's configuration
// file that it cannot read: the entry is skipped and the rest is used.
#pragma once
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

namespace modelcheck {

// The text for one skipped entry of [section] key.
CString SkippedConfigEntryText(const CString& section, const CString& key, const CString& entry);
// Prints the text of each non-empty entry on the command line.
void ReportSkippedConfigEntries(const CString& section, const CString& key, const CStringArray& entries);

}  // namespace modelcheck
