#include "platform/res/rc_lexer.h"

#include <cwctype>
#include <filesystem>
#include <fstream>

#include "platform/text/encoding.h"

namespace qzplat::res {
namespace {

// Strict UTF-8: no overlong forms, surrogates or values past U+10FFFF.
bool IsValidUtf8(const std::string& s, int& badLine) {
  badLine = 1;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == '\n') ++badLine;
    int n = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) { ++i; continue; }
    if ((c & 0xE0) == 0xC0) { n = 1; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { n = 2; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { n = 3; cp = c & 0x07; }
    else return false;
    if (i + static_cast<std::size_t>(n) >= s.size()) return false;
    for (int k = 1; k <= n; ++k) {
      const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000)) return false;
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(n) + 1;
  }
  return true;
}

bool IsNameStart(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_'; }
bool IsNameChar(wchar_t c) { return IsNameStart(c) || (c >= L'0' && c <= L'9'); }

}  // namespace

bool ReadScriptFile(const std::wstring& path, std::wstring& text, ResourceError& error) {
  error = ResourceError{path, 0, {}};
  const std::filesystem::path p(WideToUtf8(path));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(p, ec)) {
    error.message = L"file not found";
    return false;
  }
  const auto size = std::filesystem::file_size(p, ec);
  if (ec || size > kMaxScriptBytes) {
    error.message = ec ? L"cannot read the file" : L"the file is larger than 4 MiB";
    return false;
  }
  std::ifstream in(p, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
    error.message = L"cannot read the file";
    return false;
  }
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
  int badLine = 0;
  if (!IsValidUtf8(bytes, badLine)) {
    error.line = badLine;
    error.message = L"the text is not UTF-8";
    return false;
  }
  text = Utf8ToWide(bytes);
  return true;
}

bool Tokenize(const std::wstring& file, const std::wstring& text, std::vector<RcToken>& tokens,
              ResourceError& error) {
  int line = 1;
  bool lineStart = true;
  std::size_t i = 0;
  auto fail = [&](const std::wstring& message) {
    error = ResourceError{file, line, message};
    return false;
  };
  while (i < text.size()) {
    const wchar_t c = text[i];
    if (c == L'\n') { ++line; lineStart = true; ++i; continue; }
    if (c == L' ' || c == L'\t' || c == L'\r' || c == L'\f' || c == L'\v') { ++i; continue; }
    if (c == L'/' && i + 1 < text.size() && text[i + 1] == L'/') {
      while (i < text.size() && text[i] != L'\n') ++i;
      continue;
    }
    if (c == L'/' && i + 1 < text.size() && text[i + 1] == L'*') {
      const int startLine = line;
      i += 2;
      while (i + 1 < text.size() && !(text[i] == L'*' && text[i + 1] == L'/')) {
        if (text[i] == L'\n') ++line;
        ++i;
      }
      if (i + 1 >= text.size()) {
        line = startLine;
        return fail(L"unterminated comment");
      }
      i += 2;
      continue;
    }
    RcToken t;
    t.line = line;
    if (c == L'#' && lineStart) {
      std::size_t end = text.find(L'\n', i);
      if (end == std::wstring::npos) end = text.size();
      t.kind = RcToken::Kind::Directive;
      t.text = text.substr(i + 1, end - i - 1);
      if (!t.text.empty() && t.text.back() == L'\r') t.text.pop_back();
      if (t.text.size() > kMaxTextLength) return fail(L"the line is too long");
      tokens.push_back(std::move(t));
      i = end;
      continue;
    }
    lineStart = false;
    if (c == L'"' || (c == L'L' && i + 1 < text.size() && text[i + 1] == L'"')) {
      i += c == L'L' ? 2 : 1;
      std::wstring value;
      for (;;) {
        if (i >= text.size() || text[i] == L'\n') return fail(L"unterminated string");
        const wchar_t d = text[i];
        if (d == L'"') {
          if (i + 1 < text.size() && text[i + 1] == L'"') { value += L'"'; i += 2; continue; }
          ++i;
          break;
        }
        if (d == L'\\' && i + 1 < text.size()) {
          const wchar_t e = text[i + 1];
          switch (e) {
            case L'n': value += L'\n'; break;
            case L't': value += L'\t'; break;
            case L'r': value += L'\r'; break;
            case L'\\': value += L'\\'; break;
            case L'"': value += L'"'; break;
            case L'0': value += L'\0'; break;
            default: return fail(std::wstring(L"unknown escape \\") + e + L" in a string");
          }
          i += 2;
        } else {
          value += d;
          ++i;
        }
        if (value.size() > kMaxTextLength) return fail(L"the string is too long");
      }
      t.kind = RcToken::Kind::String;
      t.text = std::move(value);
      tokens.push_back(std::move(t));
      continue;
    }
    if (c >= L'0' && c <= L'9') {
      std::size_t j = i;
      int base = 10;
      if (c == L'0' && j + 1 < text.size() && (text[j + 1] == L'x' || text[j + 1] == L'X')) {
        base = 16;
        j += 2;
      }
      const std::size_t digits = j;
      std::uint64_t v = 0;
      while (j < text.size() && std::iswxdigit(static_cast<wint_t>(text[j]))) {
        const wchar_t d = text[j];
        const int dv = d <= L'9' ? d - L'0' : (d | 0x20) - L'a' + 10;
        if (dv >= base) return fail(L"bad number");
        v = v * static_cast<unsigned>(base) + static_cast<unsigned>(dv);
        if (v > 0xFFFFFFFFull) return fail(L"the number is out of range");
        ++j;
      }
      if (j == digits) return fail(L"bad number");
      while (j < text.size() && (text[j] == L'L' || text[j] == L'l' || text[j] == L'U' || text[j] == L'u')) ++j;
      if (j < text.size() && IsNameChar(text[j])) return fail(L"bad number");
      t.kind = RcToken::Kind::Number;
      t.number = static_cast<std::int64_t>(v);
      t.text = text.substr(i, j - i);
      tokens.push_back(std::move(t));
      i = j;
      continue;
    }
    if (IsNameStart(c)) {
      std::size_t j = i;
      while (j < text.size() && IsNameChar(text[j])) ++j;
      if (j - i > kMaxNameLength) return fail(L"the name is too long");
      t.kind = RcToken::Kind::Name;
      t.text = text.substr(i, j - i);
      tokens.push_back(std::move(t));
      i = j;
      continue;
    }
    switch (c) {
      case L',': t.kind = RcToken::Kind::Comma; break;
      case L'|': t.kind = RcToken::Kind::Pipe; break;
      case L'-': t.kind = RcToken::Kind::Minus; break;
      case L'+': t.kind = RcToken::Kind::Plus; break;
      case L'(': t.kind = RcToken::Kind::LParen; break;
      case L')': t.kind = RcToken::Kind::RParen; break;
      case L'{': t.kind = RcToken::Kind::LBrace; break;
      case L'}': t.kind = RcToken::Kind::RBrace; break;
      default: return fail(std::wstring(L"unexpected character '") + c + L"'");
    }
    tokens.push_back(std::move(t));
    ++i;
  }
  RcToken end;
  end.kind = RcToken::Kind::End;
  end.line = line;
  tokens.push_back(end);
  return true;
}

}  // namespace qzplat::res
