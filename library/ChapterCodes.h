// Codes of new library chapters and bill items. A child's code is its
// parent's code followed by a sequence number at the child level's width;
// a new number is always one past the largest in use at that place, so a
// new code never repeats one that exists, whatever order the rows are in.
// A code that cannot be made (a width no format holds, a level that is
// full) is refused with a message instead.
#pragma once
#include <vector>

#include "platform/text/cstring.h"

namespace library {

struct NewCode {
  CString code;   // empty when refused
  CString error;  // why, for the user
  bool ok() const { return !code.IsEmpty(); }
};

// The distinct lengths of the codes, shortest first: one entry per level.
std::vector<int> CodeLengthList(const std::vector<CString>& codes);

// The quota library's next child code under parent. lengths is the level
// list; a parent at the deepest level makes a level two longer, which joins
// the list. Widths 1 to 4 are allowed.
NewCode NextQuotaChildCode(const CString& parent, const std::vector<CString>& codes, std::vector<int>& lengths);

// The next top-level code ("%02d"): one past the largest two-character
// code, "01" in an empty library.
NewCode NextTopChapterCode(const std::vector<CString>& codes);

// The bill index's next chapter code under parent: two digits per level,
// chapters at most six characters long.
NewCode NextBillChildCode(const CString& parent, const std::vector<CString>& codes);

// The next code of length parent + width under parent ("%0<width>d" of
// one past the largest number in use there).
NewCode NextCodeUnder(const CString& parent, int width, const std::vector<CString>& codes);

}  // namespace library
