// The quota numbers that go with a bill item ("dechapter" of the bill
// table): groups separated by ";", each "title$list" or "list"; a list is
// entries separated by ","; an entry "a~b" is a range. A range whose end
// has no "-" counts from the start's number to the end's, padded with "0"
// to the end's length ("8~10": 08, 09, 10); otherwise the end's leading
// parts are the prefix ("2-1~2-3": 2-1, 2-2, 2-3). Any other entry stands
// for the text before its first "~". Empty entries and empty groups give
// nothing. A range never gives more than kMaxRangeNumbers numbers.
#pragma once
#include <vector>

#include "platform/text/cstring.h"

namespace library {

inline constexpr int kMaxRangeNumbers = 1000;

struct ExpandResult {
  std::vector<CString> numbers;
  CString capped;  // the first range that was cut at the cap; "" for none
};

ExpandResult ExpandRationNumbers(const CString& list, int cap = kMaxRangeNumbers);

struct DeChapterGroup {
  bool titled = false;
  CString title;
  std::vector<CString> numbers;
};

struct DeChapterParse {
  std::vector<DeChapterGroup> groups;  // the groups before an error, in order
  bool malformed = false;              // a group with two "$" or more
  CString capped;                      // a range cut at the cap
};

DeChapterParse ParseDeChapter(const CString& dechapter, int cap = kMaxRangeNumbers);

// Splits at a one-character separator; every element kept, the last too.
std::vector<CString> SplitText(const CString& text, wchar_t separator);

}  // namespace library
