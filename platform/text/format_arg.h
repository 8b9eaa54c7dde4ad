// A type-safe stand-in for the C varargs of the class library's Format:
// every argument is captured with its kind, so "%s" always takes a wide
// string (as on the target) and a mismatched argument cannot read garbage.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

class CString;

struct FormatArg {
  enum class Kind { Int, UInt, Double, WStr, Str, Ptr } kind;
  union {
    std::int64_t i;
    std::uint64_t u;
    double d;
    const wchar_t* ws;
    const char* s;
    const void* p;
  };
  FormatArg(const CString& v);
  FormatArg(const std::wstring& v) : kind(Kind::WStr), ws(v.c_str()) {}
  FormatArg(const std::string& v) : kind(Kind::Str), s(v.c_str()) {}
  FormatArg(const wchar_t* v) : kind(Kind::WStr), ws(v) {}
  FormatArg(wchar_t* v) : kind(Kind::WStr), ws(v) {}
  FormatArg(const char* v) : kind(Kind::Str), s(v) {}
  FormatArg(char* v) : kind(Kind::Str), s(v) {}
  FormatArg(double v) : kind(Kind::Double), d(v) {}
  FormatArg(float v) : kind(Kind::Double), d(v) {}
  FormatArg(bool v) : kind(Kind::Int), i(v ? 1 : 0) {}
  FormatArg(wchar_t v) : kind(Kind::UInt), u(static_cast<std::uint64_t>(v)) {}
  FormatArg(char v) : kind(Kind::Int), i(v) {}
  template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T>, int> = 0>
  FormatArg(T v) : kind(Kind::Int), i(v) {}
  template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T>, int> = 0>
  FormatArg(T v) : kind(Kind::UInt), u(v) {}
  template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
  FormatArg(T v) : kind(Kind::Int), i(static_cast<std::int64_t>(v)) {}
  template <class T>
  FormatArg(T* v) : kind(Kind::Ptr), p(v) {}
};

// Formats with the class library's rules: %d %i %u %x %X %o %c %s %S %f %e
// %g %p %%, flags, width, precision, '*' and the l, ll, h, I64 size prefixes.
// "%s" is a wide string; "%S" a narrow (UTF-8) one. An argument missing for a
// conversion formats as empty or 0 rather than reading past the list.
std::wstring FormatList(const wchar_t* fmt, const FormatArg* args, std::size_t count);
