// What the fuzz targets share: a check that stops the run with the failed
// condition (libFuzzer keeps the input as a crash), and the turning of bytes
// into the texts the parsers read.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/text/encoding.h"

#define QZ_FUZZ_CHECK(cond)                                                          \
  do {                                                                               \
    if (!(cond)) {                                                                   \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                                  \
    }                                                                                \
  } while (0)

namespace qzfuzz {

inline std::string_view Bytes(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The bytes as UTF-8 text, as files and the host's input arrive.
inline std::wstring Text(const unsigned char* data, std::size_t size) { return qzplat::Utf8ToWide(Bytes(data, size)); }

// Splits off the part before the first separator byte; the rest stays in s.
inline std::string_view TakeUntil(std::string_view& s, char separator) {
  const std::size_t at = s.find(separator);
  const std::string_view head = s.substr(0, at);
  s.remove_prefix(at == std::string_view::npos ? s.size() : at + 1);
  return head;
}

}  // namespace qzfuzz
