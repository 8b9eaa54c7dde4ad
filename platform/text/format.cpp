#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/text/encoding.h"
#include "platform/text/format_arg.h"
#include "platform/text/format_float.h"

namespace {

struct FormatDirective {
  std::string flags;
  int width = -1;
  int precision = -1;
  bool left = false;
};

// The largest width or precision a conversion may ask for. The target's
// runtime refuses one past the int range (and a '*' width of INT_MIN, which
// has no positive form); this stand-in also refuses one that would pad a
// text to millions of characters. A refused conversion is written as its
// own text, as an unknown one is.
constexpr int kMaxFieldSize = 1 << 20;

// Adds a digit to a width or precision; false once it passes the bound.
bool AddDigit(int& field, wchar_t digit) {
  const long long grown = static_cast<long long>(field < 0 ? 0 : field) * 10 + (digit - L'0');
  field = grown > kMaxFieldSize ? kMaxFieldSize + 1 : static_cast<int>(grown);
  return grown <= kMaxFieldSize;
}

// How wide the target reads an integer argument: "l" is 32 bits there, as
// int is; "ll", "I64" and "j" are 64; "I", "z" and "t" are pointer-sized.
enum class Width { Default, Char, Short, Wide };

// A double as an integer without undefined conversions.
std::int64_t Saturate(double d) {
  if (std::isnan(d)) return 0;
  if (d >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
  if (d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(d);
}

std::uint64_t Bits(const FormatArg* a) {
  if (!a) return 0;
  switch (a->kind) {
    case FormatArg::Kind::Int: return static_cast<std::uint64_t>(a->i);
    case FormatArg::Kind::UInt: return a->u;
    case FormatArg::Kind::Double: return static_cast<std::uint64_t>(Saturate(a->d));
    case FormatArg::Kind::Ptr: return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(a->p));
    default: return 0;
  }
}

std::int64_t Signed(std::uint64_t bits, Width w) {
  switch (w) {
    case Width::Char: return static_cast<std::int8_t>(static_cast<std::uint8_t>(bits));
    case Width::Short: return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits));
    case Width::Default: return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    default: return static_cast<std::int64_t>(bits);
  }
}

std::uint64_t Unsigned(std::uint64_t bits, Width w) {
  switch (w) {
    case Width::Char: return static_cast<std::uint8_t>(bits);
    case Width::Short: return static_cast<std::uint16_t>(bits);
    case Width::Default: return static_cast<std::uint32_t>(bits);
    default: return bits;
  }
}

double AsDouble(const FormatArg* a) {
  if (!a) return 0.0;
  switch (a->kind) {
    case FormatArg::Kind::Double: return a->d;
    case FormatArg::Kind::Int: return static_cast<double>(a->i);
    case FormatArg::Kind::UInt: return static_cast<double>(a->u);
    default: return 0.0;
  }
}

bool IsText(const FormatArg* a) { return a && (a->kind == FormatArg::Kind::WStr || a->kind == FormatArg::Kind::Str); }

std::wstring AsText(const FormatArg* a) {
  if (!a) return L"";
  switch (a->kind) {
    case FormatArg::Kind::WStr: return a->ws ? a->ws : L"(null)";
    case FormatArg::Kind::Str: return a->s ? qzplat::Utf8ToWide(a->s) : L"(null)";
    default: return L"";
  }
}

void Pad(std::wstring& out, const std::wstring& body, const FormatDirective& sp) {
  const int padding = sp.width > static_cast<int>(body.size()) ? sp.width - static_cast<int>(body.size()) : 0;
  if (sp.left) {
    out += body;
    out.append(static_cast<std::size_t>(padding), L' ');
  } else {
    out.append(static_cast<std::size_t>(padding), L' ');
    out += body;
  }
}

std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Integers go through the C library with a narrow directive; the digits are ASCII.
template <class T>
std::wstring Printf(const FormatDirective& sp, const char* length, char conv, T value) {
  // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on "%" + string at -O3.
  std::string f("%");
  f += sp.flags;
  if (sp.width >= 0) f += std::to_string(sp.width);
  if (sp.precision >= 0) {
    f += '.';
    f += std::to_string(sp.precision);
  }
  f += length;
  f += conv;
  char small[128];
  int n = std::snprintf(small, sizeof small, f.c_str(), value);
  if (n < 0) return L"";
  std::string text;
  if (static_cast<std::size_t>(n) < sizeof small) {
    text.assign(small, static_cast<std::size_t>(n));
  } else {
    text.resize(static_cast<std::size_t>(n) + 1);
    std::snprintf(text.data(), text.size(), f.c_str(), value);
    text.resize(static_cast<std::size_t>(n));
  }
  return Widen(text);
}

}  // namespace

std::wstring FormatList(const wchar_t* fmt, const FormatArg* args, std::size_t count) {
  std::wstring out;
  if (!fmt) return out;
  std::size_t next = 0;
  auto take = [&]() -> const FormatArg* { return next < count ? &args[next++] : nullptr; };

  for (const wchar_t* p = fmt; *p; ++p) {
    if (*p != L'%') {
      out += *p;
      continue;
    }
    const wchar_t* start = p++;
    if (*p == L'%') {
      out += L'%';
      continue;
    }
    FormatDirective sp;
    for (; *p && std::wstring(L"-+ #0").find(*p) != std::wstring::npos; ++p) {
      if (*p == L'-') sp.left = true;
      sp.flags += static_cast<char>(*p);
    }
    bool refused = false;
    if (*p == L'*') {
      const std::int64_t w = Signed(Bits(take()), Width::Default);
      if (w < 0) { sp.left = true; sp.flags += '-'; }
      const std::int64_t magnitude = w < 0 ? -w : w;
      refused = magnitude > kMaxFieldSize;
      sp.width = static_cast<int>(refused ? 0 : magnitude);
      ++p;
    } else {
      for (; *p >= L'0' && *p <= L'9'; ++p) refused = !AddDigit(sp.width, *p) || refused;
    }
    if (*p == L'.') {
      ++p;
      sp.precision = 0;
      if (*p == L'*') {
        const std::int64_t precision = Signed(Bits(take()), Width::Default);
        // A negative '*' precision counts as none, as in the C runtime.
        if (precision > kMaxFieldSize) refused = true;
        sp.precision = precision < 0 || precision > kMaxFieldSize ? -1 : static_cast<int>(precision);
        ++p;
      } else {
        for (; *p >= L'0' && *p <= L'9'; ++p) refused = !AddDigit(sp.precision, *p) || refused;
      }
    }
    Width width = Width::Default;
    for (;;) {
      if (*p == L'h') { width = (width == Width::Short) ? Width::Char : Width::Short; ++p; continue; }
      if (*p == L'l') {
        if (p[1] == L'l') { width = Width::Wide; ++p; }
        ++p;
        continue;
      }
      if (*p == L'j' || *p == L'z' || *p == L't') { width = Width::Wide; ++p; continue; }
      if (*p == L'L' || *p == L'w') { ++p; continue; }
      if (*p == L'I') {
        ++p;
        if (p[0] == L'6' && p[1] == L'4') p += 2;
        else if (p[0] == L'3' && p[1] == L'2') { p += 2; continue; }
        width = Width::Wide;
        continue;
      }
      break;
    }
    const wchar_t conv = *p;
    if (!conv) {
      out.append(start);
      break;
    }
    if (refused) {
      if (conv != L'%') take();
      out.append(start, p + 1);
      continue;
    }
    switch (conv) {
      case L'd': case L'i':
        out += Printf(sp, "ll", 'd', static_cast<long long>(Signed(Bits(take()), width)));
        break;
      case L'u': case L'x': case L'X': case L'o':
        out += Printf(sp, "ll", static_cast<char>(conv), static_cast<unsigned long long>(Unsigned(Bits(take()), width)));
        break;
      case L'f': case L'F': case L'e': case L'E': case L'g': case L'G':
        out += Widen(qzplat::detail::FormatReal(AsDouble(take()), static_cast<char>(conv), sp.precision, sp.flags, sp.width));
        break;
      case L'a': case L'A':
        out += Printf(sp, "", static_cast<char>(conv), AsDouble(take()));
        break;
      case L'c': case L'C': {
        // A missing or textual argument writes no character.
        const FormatArg* a = take();
        std::wstring body;
        if (a && !IsText(a)) body.assign(1, static_cast<wchar_t>(static_cast<std::uint32_t>(Bits(a))));
        Pad(out, body, sp);
        break;
      }
      case L's': case L'S': {
        std::wstring body = AsText(take());
        if (sp.precision >= 0 && static_cast<int>(body.size()) > sp.precision)
          body.resize(static_cast<std::size_t>(sp.precision));
        Pad(out, body, sp);
        break;
      }
      case L'p': {
        FormatDirective hex = sp;
        hex.flags += '0';
        hex.width = 16;
        out += Printf(hex, "ll", 'X', static_cast<unsigned long long>(Bits(take())));
        break;
      }
      case L'n':
        take();  // writing through an argument is never allowed
        break;
      default:
        out.append(start, p + 1);
        break;
    }
  }
  return out;
}
