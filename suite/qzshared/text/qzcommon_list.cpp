#include "suite/qzshared/text/qzcommon_list.h"

#include <string>

namespace qzcommon {

int Split(const CString& text, const CString& separator, CStringArray& pieces) {
  pieces.RemoveAll();
  const std::wstring t = text.GetString();
  if (t.empty()) return 0;
  const std::wstring sep = separator.GetString();
  if (sep.empty()) {
    pieces.Add(text);
    return 1;
  }
  std::size_t start = 0;
  while (true) {
    const std::size_t at = t.find(sep, start);
    if (at == std::wstring::npos) {
      pieces.Add(CString(t.substr(start).c_str()));
      break;
    }
    pieces.Add(CString(t.substr(start, at - start).c_str()));
    start = at + sep.size();
  }
  return pieces.GetSize();
}

int LookUpStringArray(const CStringArray& array, const CString& text) {
  for (int i = 0; i < array.GetSize(); ++i)
    if (array[i] == text) return i;
  return -1;
}

}  // namespace qzcommon
