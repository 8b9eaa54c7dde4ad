#include <cstdio>
#include <string>

#include "platform/text/encoding.h"
#include "platform/text/format_arg.h"

namespace {

struct Spec {
  std::string flags;
  int width = -1;
  int precision = -1;
  bool left = false;
};

std::int64_t AsInt(const FormatArg* a) {
  if (!a) return 0;
  switch (a->kind) {
    case FormatArg::Kind::Int: return a->i;
    case FormatArg::Kind::UInt: return static_cast<std::int64_t>(a->u);
    case FormatArg::Kind::Double: return static_cast<std::int64_t>(a->d);
    case FormatArg::Kind::Ptr: return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(a->p));
    default: return 0;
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

std::wstring AsText(const FormatArg* a) {
  if (!a) return L"";
  switch (a->kind) {
    case FormatArg::Kind::WStr: return a->ws ? a->ws : L"(null)";
    case FormatArg::Kind::Str: return a->s ? qzplat::Utf8ToWide(a->s) : L"(null)";
    default: return L"";
  }
}

void Pad(std::wstring& out, const std::wstring& body, const Spec& sp, wchar_t fill = L' ') {
  const int padding = sp.width > static_cast<int>(body.size()) ? sp.width - static_cast<int>(body.size()) : 0;
  if (sp.left) {
    out += body;
    out.append(static_cast<std::size_t>(padding), L' ');
  } else {
    out.append(static_cast<std::size_t>(padding), fill);
    out += body;
  }
}

// Numbers go through the C library with a narrow spec; the digits are ASCII.
template <class T>
std::wstring Printf(const Spec& sp, const char* length, char conv, T value) {
  std::string f = "%" + sp.flags;
  if (sp.width >= 0) f += std::to_string(sp.width);
  if (sp.precision >= 0) f += "." + std::to_string(sp.precision);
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
  return std::wstring(text.begin(), text.end());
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
    Spec sp;
    for (; *p && std::wstring(L"-+ #0").find(*p) != std::wstring::npos; ++p) {
      if (*p == L'-') sp.left = true;
      sp.flags += static_cast<char>(*p);
    }
    if (*p == L'*') {
      sp.width = static_cast<int>(AsInt(take()));
      if (sp.width < 0) { sp.left = true; sp.flags += '-'; sp.width = -sp.width; }
      ++p;
    } else {
      for (; *p >= L'0' && *p <= L'9'; ++p) sp.width = (sp.width < 0 ? 0 : sp.width) * 10 + (*p - L'0');
    }
    if (*p == L'.') {
      ++p;
      sp.precision = 0;
      if (*p == L'*') {
        sp.precision = static_cast<int>(AsInt(take()));
        ++p;
      } else {
        for (; *p >= L'0' && *p <= L'9'; ++p) sp.precision = sp.precision * 10 + (*p - L'0');
      }
    }
    // Size prefixes only matter for the reading of the argument, which is typed here.
    bool narrowText = false;
    for (;;) {
      if (*p == L'l' || *p == L'L' || *p == L'w' || *p == L'q' || *p == L'j' || *p == L'z' || *p == L't') { ++p; continue; }
      if (*p == L'h') { narrowText = true; ++p; continue; }
      if (*p == L'I') {
        ++p;
        if ((p[0] == L'6' && p[1] == L'4') || (p[0] == L'3' && p[1] == L'2')) p += 2;
        continue;
      }
      break;
    }
    const wchar_t conv = *p;
    if (!conv) {
      out.append(start);
      break;
    }
    switch (conv) {
      case L'd': case L'i':
        out += Printf(sp, "ll", 'd', static_cast<long long>(AsInt(take())));
        break;
      case L'u': case L'x': case L'X': case L'o': {
        const FormatArg* a = take();
        unsigned long long v = a && a->kind == FormatArg::Kind::UInt ? a->u : static_cast<unsigned long long>(AsInt(a));
        // An int argument keeps its 32-bit width, as the target's varargs would.
        if (a && a->kind == FormatArg::Kind::Int && a->i >= INT32_MIN && a->i <= INT32_MAX)
          v = static_cast<std::uint32_t>(a->i);
        out += Printf(sp, "ll", static_cast<char>(conv), v);
        break;
      }
      case L'f': case L'F': case L'e': case L'E': case L'g': case L'G': case L'a': case L'A':
        out += Printf(sp, "", static_cast<char>(conv), AsDouble(take()));
        break;
      case L'c': case L'C': {
        const FormatArg* a = take();
        std::wstring body(1, static_cast<wchar_t>(AsInt(a)));
        Pad(out, body, sp);
        break;
      }
      case L's': case L'S': {
        (void)narrowText;
        std::wstring body = AsText(take());
        if (sp.precision >= 0 && static_cast<int>(body.size()) > sp.precision)
          body.resize(static_cast<std::size_t>(sp.precision));
        Pad(out, body, sp);
        break;
      }
      case L'p': {
        const FormatArg* a = take();
        const auto v = static_cast<unsigned long long>(a && a->kind == FormatArg::Kind::Ptr
                                                           ? reinterpret_cast<std::uintptr_t>(a->p)
                                                           : static_cast<std::uintptr_t>(AsInt(a)));
        Spec hex = sp;
        hex.flags += '0';
        hex.width = 16;
        out += Printf(hex, "ll", 'X', v);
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
