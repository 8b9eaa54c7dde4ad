// Name patterns of the file search (internal).
#pragma once
#include <string_view>

namespace qzplat::detail {

bool HasWildcards(std::wstring_view pattern);

// "*" any run, "?" any one character, regardless of case; a final ".*" also
// matches a name without an extension, so "*.*" matches every name.
bool MatchesWildcard(std::wstring_view name, std::wstring_view pattern);

}  // namespace qzplat::detail
