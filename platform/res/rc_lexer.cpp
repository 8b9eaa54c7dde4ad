/*
 * Turns a script file into wide text and then into a flat list of tokens. ReadScriptFile checks
 * size and encoding before converting, so Tokenize works on decoded characters. The Lexer makes
 * one forward pass: blanks and comments are skipped first, then the next character picks the
 * reader for the token. The readers share the position and line counter, and the first failure
 * stops the pass with the current line in the error. A successful pass ends the list with an End
 * token, which the parser relies on.
 */
#include "platform/res/rc_lexer.h"

#include <cwctype>
#include <filesystem>
#include <fstream>

#include "platform/text/encoding.h"

namespace qzplat::res {
namespace {

// Strict UTF-8: no overlong forms, surrogates or values past U+10FFFF.
bool IsValidUtf8(const std::string& s, int& badLine) {
  // Counts line feeds as the scan advances, so on failure it holds the line of the offending
  // character.
  badLine = 1;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == '\n') ++badLine;
    int n = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) { ++i; continue; }
    // The lead byte gives the number n of continuation bytes and the top bits of the code point;
    // each continuation byte then adds six bits.
    if ((c & 0xE0) == 0xC0) { n = 1; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { n = 2; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { n = 3; cp = c & 0x07; }
    else return false;
    // The last continuation byte, at i + n, must exist. With a three-byte lead at index 4 of a
    // 6-byte text, 4 + 2 >= 6, so the character is cut off and refused.
    if (i + static_cast<std::size_t>(n) >= s.size()) return false;
    for (int k = 1; k <= n; ++k) {
      const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Refuses a character written with more bytes than it needs: C1 81 decodes to 0x41, which is
    // below 0x80 and belongs in a single byte.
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
  // The size is checked before the buffer is allocated, which bounds the memory a script can
  // claim.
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
  // The mark is removed before validation and tokenizing; left in, it would reach the lexer as an
  // unexpected character.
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

namespace {

// One pass over the text; each kind of token has its own reader, which
// starts at the token's first character and leaves i after it.
class Lexer {
 public:
  // Stores references only, so the arguments must outlive the lexer; Tokenize uses it within a
  // single expression.
  Lexer(const std::wstring& file, const std::wstring& text, std::vector<RcToken>& tokens, ResourceError& error)
      : file_(file), text_(text), tokens_(tokens), error_(error) {}

  bool Run() {
    while (i_ < text_.size()) {
      bool skipped = false;
      if (!SkipBlankOrComment(skipped)) return false;
      // Goes back to the loop test, because skipping may have reached the end of the text.
      if (skipped) continue;
      const wchar_t c = text_[i_];
      RcToken t;
      t.line = line_;
      bool ok = false;
      // lineStart_ stays true across blanks and comments, so an indented '#' still begins a
      // directive. After another token on the line, '#' ends up in Punctuation and fails.
      if (c == L'#' && lineStart_) {
        ok = Directive(t);
      } else {
        lineStart_ = false;
        if (c == L'"' || (c == L'L' && At(i_ + 1) == L'"')) ok = String(t);
        else if (c >= L'0' && c <= L'9') ok = Number(t);
        else if (IsNameStart(c)) ok = Name(t);
        else ok = Punctuation(t);
      }
      if (!ok) return false;
      tokens_.push_back(std::move(t));
    }
    RcToken end;
    end.kind = RcToken::Kind::End;
    end.line = line_;
    tokens_.push_back(end);
    return true;
  }

 private:
  // Gives NUL past the end, so the readers can look one character ahead without a bounds check of
  // their own.
  wchar_t At(std::size_t k) const { return k < text_.size() ? text_[k] : L'\0'; }

  bool Fail(const std::wstring& message) {
    error_ = ResourceError{file_, line_, message};
    return false;
  }

  // Line ends, blanks and comments; skipped tells whether one was passed.
  bool SkipBlankOrComment(bool& skipped) {
    const wchar_t c = text_[i_];
    skipped = true;
    if (c == L'\n') {
      ++line_;
      lineStart_ = true;
      ++i_;
      return true;
    }
    if (c == L' ' || c == L'\t' || c == L'\r' || c == L'\f' || c == L'\v') {
      ++i_;
      return true;
    }
    if (c == L'/' && At(i_ + 1) == L'/') {
      while (i_ < text_.size() && text_[i_] != L'\n') ++i_;
      return true;
    }
    if (c == L'/' && At(i_ + 1) == L'*') {
      // Remembered so that an unterminated comment is reported where it opens, not at the end of
      // the file.
      const int startLine = line_;
      i_ += 2;
      while (i_ + 1 < text_.size() && !(text_[i_] == L'*' && text_[i_ + 1] == L'/')) {
        if (text_[i_] == L'\n') ++line_;
        ++i_;
      }
      if (i_ + 1 >= text_.size()) {
        line_ = startLine;
        return Fail(L"unterminated comment");
      }
      i_ += 2;
      return true;
    }
    skipped = false;
    return true;
  }

  // A line whose first character is '#': the rest of the line.
  bool Directive(RcToken& t) {
    // The line is kept raw, comments included. The line feed is left in place for
    // SkipBlankOrComment, which counts it and sets lineStart_ again.
    std::size_t end = text_.find(L'\n', i_);
    if (end == std::wstring::npos) end = text_.size();
    t.kind = RcToken::Kind::Directive;
    t.text = text_.substr(i_ + 1, end - i_ - 1);
    // Drops the carriage return of a "\r\n" line end, which would otherwise become part of the
    // directive.
    if (!t.text.empty() && t.text.back() == L'\r') t.text.pop_back();
    if (t.text.size() > kMaxTextLength) return Fail(L"the line is too long");
    i_ = end;
    return true;
  }

  bool String(RcToken& t) {
    i_ += text_[i_] == L'L' ? 2 : 1;
    std::wstring value;
    for (;;) {
      if (i_ >= text_.size() || text_[i_] == L'\n') return Fail(L"unterminated string");
      const wchar_t d = text_[i_];
      if (d == L'"') {
        // A doubled quote must be tested before the closing quote. The input "a""b" therefore
        // gives a"b as one string instead of ending after a.
        if (At(i_ + 1) == L'"') {
          value += L'"';
          i_ += 2;
          continue;
        }
        ++i_;
        break;
      }
      if (d == L'\\' && i_ + 1 < text_.size()) {
        const wchar_t e = text_[i_ + 1];
        switch (e) {
          case L'n': value += L'\n'; break;
          case L't': value += L'\t'; break;
          case L'r': value += L'\r'; break;
          case L'\\': value += L'\\'; break;
          case L'"': value += L'"'; break;
          case L'0': value += L'\0'; break;
          // An unlisted escape is an error, so a file path in a string needs its backslashes
          // doubled when the next letter is not a known escape.
          default: return Fail(std::wstring(L"unknown escape \\") + e + L" in a string");
        }
        i_ += 2;
      } else {
        value += d;
        ++i_;
      }
      // Checked after each character, so an overlong string fails before it is read in full.
      if (value.size() > kMaxTextLength) return Fail(L"the string is too long");
    }
    t.kind = RcToken::Kind::String;
    t.text = std::move(value);
    return true;
  }

  // Decimal or 0x hexadecimal, at most 32 bits, with L and U suffixes.
  bool Number(RcToken& t) {
    std::size_t j = i_;
    int base = 10;
    if (text_[j] == L'0' && (At(j + 1) == L'x' || At(j + 1) == L'X')) {
      base = 16;
      j += 2;
    }
    const std::size_t digits = j;
    std::uint64_t v = 0;
    while (j < text_.size() && std::iswxdigit(static_cast<wint_t>(text_[j]))) {
      const wchar_t d = text_[j];
      // Setting bit 0x20 lowers a letter: 'F' (0x46) becomes 'f' (0x66), and 'f' - 'a' + 10 gives
      // 15.
      const int dv = d <= L'9' ? d - L'0' : (d | 0x20) - L'a' + 10;
      // The loop accepts hex digits in either base, so a decimal number such as 12AB fails here at
      // the A, where the digit value 10 reaches the base.
      if (dv >= base) return Fail(L"bad number");
      v = v * static_cast<unsigned>(base) + static_cast<unsigned>(dv);
      // Testing after each digit keeps v within 32 bits before the next multiplication, so the
      // 64-bit value cannot overflow.
      if (v > 0xFFFFFFFFull) return Fail(L"the number is out of range");
      ++j;
    }
    // Catches a prefix with no digits, such as "0x".
    if (j == digits) return Fail(L"bad number");
    while (j < text_.size() && (text_[j] == L'L' || text_[j] == L'l' || text_[j] == L'U' || text_[j] == L'u')) ++j;
    // A number must not run into a name: 12px is an error, not the two tokens 12 and px.
    if (j < text_.size() && IsNameChar(text_[j])) return Fail(L"bad number");
    t.kind = RcToken::Kind::Number;
    t.number = static_cast<std::int64_t>(v);
    // Keeps the source spelling, prefix and suffix included, for error messages.
    t.text = text_.substr(i_, j - i_);
    i_ = j;
    return true;
  }

  bool Name(RcToken& t) {
    std::size_t j = i_;
    while (j < text_.size() && IsNameChar(text_[j])) ++j;
    if (j - i_ > kMaxNameLength) return Fail(L"the name is too long");
    t.kind = RcToken::Kind::Name;
    t.text = text_.substr(i_, j - i_);
    i_ = j;
    return true;
  }

  bool Punctuation(RcToken& t) {
    const wchar_t c = text_[i_];
    switch (c) {
      case L',': t.kind = RcToken::Kind::Comma; break;
      case L'|': t.kind = RcToken::Kind::Pipe; break;
      case L'-': t.kind = RcToken::Kind::Minus; break;
      case L'+': t.kind = RcToken::Kind::Plus; break;
      case L'(': t.kind = RcToken::Kind::LParen; break;
      case L')': t.kind = RcToken::Kind::RParen; break;
      case L'{': t.kind = RcToken::Kind::LBrace; break;
      case L'}': t.kind = RcToken::Kind::RBrace; break;
      default: return Fail(std::wstring(L"unexpected character '") + c + L"'");
    }
    ++i_;
    return true;
  }

  const std::wstring& file_;
  const std::wstring& text_;
  std::vector<RcToken>& tokens_;
  ResourceError& error_;
  std::size_t i_ = 0;
  int line_ = 1;
  bool lineStart_ = true;
};

}  // namespace

bool Tokenize(const std::wstring& file, const std::wstring& text, std::vector<RcToken>& tokens,
              ResourceError& error) {
  return Lexer(file, text, tokens, error).Run();
}

}  // namespace qzplat::res
