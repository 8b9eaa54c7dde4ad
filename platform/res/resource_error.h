// Why a resource script could not be read: the file, the line and what is
// wrong there, printed as "file:line: message".
#pragma once
#include <string>

namespace qzplat::res {

struct ResourceError {
  std::wstring file;
  int line = 0;  // 0 when the error concerns the whole file
  std::wstring message;

  std::wstring Text() const {
    return line > 0 ? file + L":" + std::to_wstring(line) + L": " + message : file + L": " + message;
  }
};

// Bounds on what a script may hold; beyond them it is refused.
inline constexpr std::size_t kMaxScriptBytes = 4u << 20;
inline constexpr std::size_t kMaxTextLength = 8192;
inline constexpr std::size_t kMaxNameLength = 256;
inline constexpr std::size_t kMaxItemsPerDialog = 1024;
inline constexpr std::size_t kMaxResources = 16384;
inline constexpr int kMaxMenuDepth = 8;
inline constexpr int kMaxBlockDepth = 16;

}  // namespace qzplat::res
