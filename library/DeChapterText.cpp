/*
 * Reads the text that lists quota numbers and writes its ranges out in full. The work is nested:
 * groups are split at ";", a title is parted from its list at "$", the list is split at ",", and
 * ranges at "~". One splitter serves all levels, and its result is never empty, which the first
 * and last element accesses rely on.
 */
#include "library/DeChapterText.h"

#include "platform/text/crt.h"

namespace library {

// n separators give n + 1 parts, so "a,,b" gives "a", "" and "b", and an empty text gives one
// empty part.
std::vector<CString> SplitText(const CString& text, wchar_t separator) {
  std::vector<CString> parts;
  int start = 0;
  for (;;) {
    const int at = text.Find(separator, start);
    if (at < 0) {
      parts.push_back(text.Mid(start));
      return parts;
    }
    parts.push_back(text.Mid(start, at - start));
    start = at + 1;
  }
}

namespace {

CString Joined(const std::vector<CString>& parts, std::size_t count, const wchar_t* separator) {
  CString out;
  for (std::size_t i = 0; i < count; ++i) out += (i ? CString(separator) : CString()) + parts[i];
  return out;
}

// Appends the numbers of one range; false when the cap cut it.
bool ExpandRange(const CString& from, const CString& to, int cap, std::vector<CString>& out) {
  const auto fromParts = SplitText(from, L'-');
  const auto toParts = SplitText(to, L'-');
  const int start = _wtoi(fromParts.back());
  const int end = _wtoi(toParts.back());
  if (start > end) return true;
  const bool plain = toParts.size() == 1;
  // The prefix comes from the end of the range alone; from the start just the last part is used,
  // as a number.
  const CString prefix = plain ? CString() : Joined(toParts, toParts.size() - 1, L"-") + L"-";
  const int width = to.GetLength();
  int count = 0;
  // The counter is wider than int so that it can step past an end equal to the largest int.
  for (long long n = start; n <= end; ++n) {
    // With a cap of 1000, "1~1000" is complete and "1~1001" is cut. The numbers already added stay
    // in the list.
    if (count++ >= cap) return false;
    CString number;
    number.Format(L"%d", static_cast<int>(n));
    // Numbers with a prefix are not padded: "2-8~2-10" gives 2-8, 2-9, 2-10.
    if (plain)
      while (number.GetLength() < width) number = L"0" + number;
    out.push_back(prefix + number);
  }
  return true;
}

}  // namespace

// The cap applies to each range by itself, not to the whole list, and entries after a cut range
// are still read.
ExpandResult ExpandRationNumbers(const CString& list, int cap) {
  ExpandResult result;
  if (list.IsEmpty()) return result;
  for (CString entry : SplitText(list, L',')) {
    entry.Trim();
    if (entry.IsEmpty()) continue;
    const auto ends = SplitText(entry, L'~');
    if (ends.size() == 2) {
      if (!ExpandRange(ends[0], ends[1], cap, result.numbers) && result.capped.IsEmpty()) result.capped = entry;
      continue;
    }
    if (!ends.front().IsEmpty()) result.numbers.push_back(ends.front());
  }
  return result;
}

DeChapterParse ParseDeChapter(const CString& dechapter, int cap) {
  DeChapterParse parse;
  for (const CString& group : SplitText(dechapter, L';')) {
    const auto parts = SplitText(group, L'$');
    if (parts.size() > 2) {
      parse.malformed = true;
      return parse;
    }
    DeChapterGroup g;
    g.titled = parts.size() == 2;
    if (g.titled) g.title = parts[0];
    ExpandResult numbers = ExpandRationNumbers(parts.back(), cap);
    if (parse.capped.IsEmpty()) parse.capped = numbers.capped;
    g.numbers = std::move(numbers.numbers);
    // A title without numbers is kept as a group; an untitled group without numbers is dropped.
    if (g.titled || !g.numbers.empty()) parse.groups.push_back(std::move(g));
  }
  return parse;
}

}  // namespace library
