// Base64 (RFC 4648, with padding, no line breaks) for BLOB cells in XML.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace qztables {

std::string Base64Encode(const unsigned char* data, std::size_t size);
// Strict: false on any character outside the alphabet, bad padding or length.
bool Base64Decode(std::string_view text, std::vector<unsigned char>& out);

}  // namespace qztables
