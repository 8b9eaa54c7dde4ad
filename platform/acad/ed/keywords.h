// The keyword list of acedInitGet and the matching of typed answers to it.
//
// Keywords are separated by blanks. A keyword's capital letters are its
// shortest abbreviation ("LType" answers to "lt", "lty" ... "ltype"); a
// keyword without capitals must be typed whole. Matching ignores case.
// A list "Yes No _ Y N" gives shown keywords before the "_" and, in the
// same order, the global keywords that the caller receives.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace qzplat {

class KeywordList {
 public:
  KeywordList() = default;
  explicit KeywordList(const wchar_t* list);

  bool Empty() const { return shown_.empty(); }
  // The keywords a user may type, as the list gives them, separated by blanks.
  std::wstring Shown() const;
  // The global keyword that answer selects; nothing when it selects none.
  std::optional<std::wstring> Match(const std::wstring& answer) const;

 private:
  std::vector<std::wstring> shown_;
  std::vector<std::wstring> global_;
};

}  // namespace qzplat
