/*
 * Makes new codes by finding the largest number in use directly under a parent and adding one.
 * NextCodeUnder does the work; the other makers choose the width and refuse parents that can have
 * no child. No state is kept here, but NextQuotaChildCode may extend the caller's level list.
 */
#include "library/ChapterCodes.h"

#include <algorithm>

#include "platform/text/crt.h"

namespace library {
namespace {

// _wtoi would read "1A" as 1, so tails are checked before they are converted.
bool AllDigits(const CString& text) {
  if (text.IsEmpty()) return false;
  for (int i = 0; i < text.GetLength(); ++i)
    if (text[i] < L'0' || text[i] > L'9') return false;
  return true;
}

int Capacity(int width) {
  // Width 2 gives 99, width 3 gives 999.
  int cap = 1;
  for (int i = 0; i < width; ++i) cap *= 10;
  return cap - 1;
}

}  // namespace

std::vector<int> CodeLengthList(const std::vector<CString>& codes) {
  std::vector<int> lengths;
  for (const CString& c : codes)
    if (!c.IsEmpty() && std::find(lengths.begin(), lengths.end(), c.GetLength()) == lengths.end())
      lengths.push_back(c.GetLength());
  std::sort(lengths.begin(), lengths.end());
  return lengths;
}

NewCode NextCodeUnder(const CString& parent, int width, const std::vector<CString>& codes) {
  NewCode out;
  if (width < 1 || width > 4) {
    out.error = L"章节编码的层级宽度超出范围,不能增加子章节!";
    return out;
  }
  const int p = parent.GetLength();
  int largest = 0;
  for (const CString& c : codes) {
    // The exact length leaves out deeper levels: under "01" with width 2, "0103" and "0107" count
    // but "010712" does not, and the result is "0108".
    if (c.GetLength() != p + width || c.Left(p) != parent) continue;
    const CString tail = c.Mid(p);
    if (AllDigits(tail)) largest = std::max(largest, _wtoi(tail));
  }
  if (largest >= Capacity(width)) {
    out.error = L"该章节下的编号已满,不能再增加!";
    return out;
  }
  CString format;
  // The first pass only builds the format: width 3 yields "%s%03d".
  format.Format(L"%%s%%0%dd", width);
  out.code.Format(format, parent, largest + 1);
  return out;
}

NewCode NextQuotaChildCode(const CString& parent, const std::vector<CString>& codes, std::vector<int>& lengths) {
  const int p = parent.GetLength();
  const auto at = std::find(lengths.begin(), lengths.end(), p);
  if (at == lengths.end()) {
    NewCode out;
    out.error = L"章节编码的长度不在章节层级中,不能增加子章节!";
    return out;
  }
  const bool deepest = at + 1 == lengths.end();
  // Needs the list in ascending order. With lengths 2, 4, 6 a parent of 4 gets a child of 6, and a
  // parent of 6 opens level 8.
  const int child = deepest ? p + 2 : *(at + 1);
  NewCode out = NextCodeUnder(parent, child - p, codes);
  // The level joins only once a code was made; being longer than the last entry, it keeps the list
  // sorted.
  if (out.ok() && deepest) lengths.push_back(child);
  return out;
}

NewCode NextTopChapterCode(const std::vector<CString>& codes) { return NextCodeUnder(CString(), 2, codes); }

NewCode NextBillChildCode(const CString& parent, const std::vector<CString>& codes) {
  if (parent.GetLength() >= 6) {
    NewCode out;
    out.error = L"不能增加子章节!";
    return out;
  }
  return NextCodeUnder(parent, 2, codes);
}

}  // namespace library
