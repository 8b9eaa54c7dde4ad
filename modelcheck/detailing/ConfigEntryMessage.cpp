/*
 * Builds the notice for configuration entries that could not be read and prints one per entry.
 */
#include "modelcheck/detailing/ConfigEntryMessage.h"

#include "platform/acad/ed/acut_printf.h"

namespace modelcheck {

CString SkippedConfigEntryText(const CString& section, const CString& key, const CString& entry) {
  CString text;
  text.Format(L"模型检查配置文件CloudCheckConfig.ini中[%s]%s的条目\"%s\"不完整，已跳过", section, key, entry);
  return text;
}

void ReportSkippedConfigEntries(const CString& section, const CString& key, const CStringArray& entries) {
  for (int i = 0; i < entries.GetSize(); ++i) {
    CString entry = entries[i];
    // The trimmed copy serves only the test for blanks; the message quotes the entry as it stands,
    // spaces included.
    if (entry.Trim().IsEmpty()) continue;
    acutPrintf(L"\n%s", SkippedConfigEntryText(section, key, entries[i]));
  }
}

}  // namespace modelcheck
