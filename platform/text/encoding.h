// Conversions at the edges: UTF-8 for files and databases, CP936 where the
// target reads the ANSI code page.
#pragma once
#include <string>
#include <string_view>

namespace qzplat {

// Invalid UTF-8 sequences become U+FFFD; nothing is dropped silently.
std::wstring Utf8ToWide(std::string_view utf8);
// Characters outside Unicode (lone surrogates) become U+FFFD.
std::string WideToUtf8(std::wstring_view wide);

// UTF-16 code units, as the target's wide strings are stored in byte buffers.
std::u16string WideToUtf16(std::wstring_view wide);
std::wstring Utf16ToWide(std::u16string_view utf16);

// The ANSI code page of the target (CP936, a superset of GB2312).
// Cp936ToWide returns false when the bytes are not valid CP936; out then
// holds the whole text with U+FFFD for each byte that could not be read.
// WideToCp936 returns false when a character has no CP936 form; out then
// holds what was written before it.
bool Cp936ToWide(std::string_view bytes, std::wstring& out);
bool WideToCp936(std::wstring_view wide, std::string& out);

}  // namespace qzplat
