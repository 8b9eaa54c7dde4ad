/*
 * Converts between wide text and UTF-8, UTF-16 and CP936. The wide side holds one whole code point
 * per wchar_t, so surrogate pairs are made and joined only in the UTF-16 functions. UTF-8 and
 * UTF-16 are handled by hand and put U+FFFD in place of what is malformed, while CP936 goes
 * through iconv with UTF-8 as the intermediate form. The conversions share no state, and each
 * iconv descriptor lives for one call.
 */
#include "platform/text/encoding.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace qzplat {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsScalar(char32_t c) { return c < 0x110000 && (c < 0xD800 || c > 0xDFFF); }

// The leading byte carries the length and the top bits, each later byte six more bits. U+4E2D
// takes the three-byte branch and becomes E4 B8 AD.
void AppendUtf8(std::string& out, char32_t c) {
  if (!IsScalar(c)) c = kReplacement;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Converts through iconv; false on any invalid or incomplete input. Without
// a substitute the conversion stops there; with one, each byte that cannot be
// read becomes the substitute and the conversion goes on.
bool Iconv(const char* to, const char* from, std::string_view in, std::string& out,
           std::string_view substitute = {}) {
  out.clear();
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::vector<char> buf(in.size() * 4 + 16);
  // iconv's interface wants a non-const pointer although it does not write to the input.
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  bool ok = true;
  while (srcLeft > 0) {
    char* dst = buf.data();
    std::size_t dstLeft = buf.size();
    const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf.data(), buf.size() - dstLeft);
    if (r == static_cast<std::size_t>(-1)) {
      // The output was full, but its content has already been appended and src has advanced, so
      // the next round goes on with an emptied buffer.
      if (errno == E2BIG) continue;
      ok = false;
      if (substitute.empty() || (errno != EILSEQ && errno != EINVAL)) break;
      out += substitute;
      // Stepping over one byte guarantees progress; the byte after it is then tried as the start
      // of a character.
      ++src;
      --srcLeft;
    }
  }
  iconv_close(cd);
  return ok;
}

}  // namespace

std::wstring Utf8ToWide(std::string_view s) {
  std::wstring out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    int len = 0;
    char32_t c = 0;
    if (b < 0x80) { c = b; len = 1; }
    else if ((b & 0xE0) == 0xC0) { c = b & 0x1F; len = 2; }
    else if ((b & 0xF0) == 0xE0) { c = b & 0x0F; len = 3; }
    else if ((b & 0xF8) == 0xF0) { c = b & 0x07; len = 4; }
    else { out += static_cast<wchar_t>(kReplacement); ++i; continue; }
    // A sequence cut off by the end of the text costs one U+FFFD for its first byte, and the bytes
    // left are examined again one by one.
    if (i + static_cast<std::size_t>(len) > s.size()) { out += static_cast<wchar_t>(kReplacement); ++i; continue; }
    bool good = true;
    for (int k = 1; k < len; ++k) {
      const auto cb = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((cb & 0xC0) != 0x80) { good = false; break; }
      c = (c << 6) | (cb & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    static const char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    // minimum is indexed by sequence length. C0 80 decodes to 0, below the 0x80 that two bytes
    // require, so C0 is replaced; only that byte is skipped, and the stray 80 then gives a second
    // U+FFFD.
    if (!good || c < minimum[len] || !IsScalar(c)) { out += static_cast<wchar_t>(kReplacement); ++i; continue; }
    out += static_cast<wchar_t>(c);
    i += static_cast<std::size_t>(len);
  }
  return out;
}

std::string WideToUtf8(std::wstring_view w) {
  std::string out;
  out.reserve(w.size());
  for (wchar_t c : w) AppendUtf8(out, static_cast<char32_t>(c));
  return out;
}

std::u16string WideToUtf16(std::wstring_view w) {
  std::u16string out;
  out.reserve(w.size());
  for (wchar_t wc : w) {
    char32_t c = static_cast<char32_t>(wc);
    if (!IsScalar(c)) c = kReplacement;
    if (c < 0x10000) {
      out += static_cast<char16_t>(c);
    } else {
      // The 20 bits left after the subtraction are split ten and ten. U+1F600 leaves F600, which
      // gives D83D and DE00.
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
  }
  return out;
}

std::wstring Utf16ToWide(std::u16string_view u) {
  std::wstring out;
  out.reserve(u.size());
  for (std::size_t i = 0; i < u.size(); ++i) {
    const char16_t c = u[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
      out += static_cast<wchar_t>(0x10000 + ((c - 0xD800) << 10) + (u[i + 1] - 0xDC00));
      // The low half was used up with the high one; without this step it would be read again as a
      // lone surrogate.
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      out += static_cast<wchar_t>(kReplacement);
    } else {
      out += static_cast<wchar_t>(c);
    }
  }
  return out;
}

bool Cp936ToWide(std::string_view bytes, std::wstring& out) {
  std::string utf8;
  // The substitute is U+FFFD in UTF-8, because it is written into iconv's UTF-8 output and decoded
  // with it on the next line.
  const bool ok = Iconv("UTF-8", "CP936", bytes, utf8, "\xEF\xBF\xBD");
  out = Utf8ToWide(utf8);
  return ok;
}

bool WideToCp936(std::wstring_view wide, std::string& out) {
  return Iconv("CP936", "UTF-8", WideToUtf8(wide), out);
}

}  // namespace qzplat
