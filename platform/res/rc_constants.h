// The names a resource script may use without defining them: window,
// dialog and control styles, and the standard ids (IDOK, IDC_STATIC...),
// as the system's resource headers define them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace qzplat::res {

std::optional<std::int64_t> BuiltinSymbol(const std::wstring& name);

}  // namespace qzplat::res
