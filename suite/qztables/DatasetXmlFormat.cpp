/*
 * Packs each character of a text into four bytes, lowest first, and writes them as base64, and
 * reads that form back. "A" becomes the bytes 41 00 00 00.
 */
#include "suite/qztables/DatasetXmlFormat.h"

#include <vector>

#include "suite/qztables/Base64.h"

namespace qztables::xmlform {

std::string EncodeCodeUnits(std::wstring_view s) {
  std::vector<unsigned char> bytes;
  bytes.reserve(s.size() * 4);
  for (wchar_t c : s) {
    const auto u = static_cast<std::uint32_t>(c);
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<unsigned char>(u >> (8 * k)));
  }
  return Base64Encode(bytes.data(), bytes.size());
}

bool DecodeCodeUnits(std::string_view b64, std::wstring& out) {
  std::vector<unsigned char> bytes;
  if (!Base64Decode(b64, bytes) || bytes.size() % 4 != 0) return false;
  out.clear();
  out.reserve(bytes.size() / 4);
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const std::uint32_t u = bytes[i] | (bytes[i + 1] << 8) | (bytes[i + 2] << 16) |
                            (static_cast<std::uint32_t>(bytes[i + 3]) << 24);
    out += static_cast<wchar_t>(u);
  }
  return true;
}

}  // namespace qztables::xmlform
