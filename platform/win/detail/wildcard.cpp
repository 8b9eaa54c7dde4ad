/*
 * Matches names in a loop that goes back to the latest star on a mismatch, without recursion.
 */
#include "platform/win/detail/wildcard.h"

#include "platform/text/wide_case.h"

namespace qzplat::detail {
namespace {

bool Match(std::wstring_view name, std::wstring_view pattern) {
  std::size_t n = 0, p = 0;
  std::size_t starP = std::wstring_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == L'*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() &&
               (pattern[p] == L'?' || FoldCase(pattern[p]) == FoldCase(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::wstring_view::npos) {
      // The latest star takes one more character and the pattern resumes behind it. For "aab" and
      // "*ab", "b" fails at n = 1; starN goes from 0 to 1, and "ab" then matches from there.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == L'*') ++p;
  return p == pattern.size();
}

}  // namespace

bool HasWildcards(std::wstring_view pattern) { return pattern.find_first_of(L"*?") != std::wstring_view::npos; }

bool MatchesWildcard(std::wstring_view name, std::wstring_view pattern) {
  if (Match(name, pattern)) return true;
  // "readme" fails against "*.*" for want of a dot, then matches the shortened pattern "*".
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == L".*")
    return Match(name, pattern.substr(0, pattern.size() - 2));
  return false;
}

}  // namespace qzplat::detail
