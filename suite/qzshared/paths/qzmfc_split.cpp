#include "suite/qzshared/paths/qzmfc_split.h"

namespace QzMfc::Fun {

int SplitCString(const CString& text, CStringArray& parts, const CString& separator) {
  parts.RemoveAll();
  if (text.IsEmpty()) return 0;
  if (separator.IsEmpty()) {
    parts.Add(text);
    return 1;
  }
  int start = 0;
  for (;;) {
    const int at = text.Find(separator.GetString(), start);
    if (at < 0) {
      if (start < text.GetLength()) parts.Add(text.Mid(start));
      break;
    }
    parts.Add(text.Mid(start, at - start));
    start = at + separator.GetLength();
  }
  return parts.GetSize();
}

int Split(const CString& text, const CString& separator, CStringArray& parts) {
  return SplitCString(text, parts, separator);
}

}  // namespace QzMfc::Fun
