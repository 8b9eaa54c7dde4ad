// CString: the class library's wide string, on std::wstring.
// Texts are wide throughout; UTF-8 is used at every file and database edge.
#pragma once
#include <compare>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/text/format_arg.h"

class CString {
 public:
  CString() = default;
  CString(const wchar_t* s) : s_(s ? s : L"") {}
  CString(const wchar_t* s, int len) : s_(s ? std::wstring(s, static_cast<std::size_t>(len < 0 ? 0 : len)) : std::wstring()) {}
  CString(std::wstring s) : s_(std::move(s)) {}
  CString(std::wstring_view s) : s_(s) {}
  explicit CString(const char* utf8);  // narrow text is taken as UTF-8
  explicit CString(const std::string& utf8);
  CString(wchar_t ch, int count = 1) : s_(static_cast<std::size_t>(count < 0 ? 0 : count), ch) {}

  // Size and access.
  int GetLength() const { return static_cast<int>(s_.size()); }
  bool IsEmpty() const { return s_.empty(); }
  void Empty() { s_.clear(); }
  wchar_t GetAt(int i) const;
  void SetAt(int i, wchar_t ch);
  wchar_t operator[](int i) const { return GetAt(i); }
  const wchar_t* GetString() const { return s_.c_str(); }
  operator const wchar_t*() const { return s_.c_str(); }
  const std::wstring& str() const { return s_; }
  std::wstring& str() { return s_; }
  // Writable buffer of at least minLength characters; ReleaseBuffer cuts at the first NUL.
  wchar_t* GetBuffer(int minLength = 0);
  void ReleaseBuffer(int newLength = -1);

  // Assignment and concatenation.
  CString& operator=(const wchar_t* s) { s_ = s ? s : L""; return *this; }
  CString& operator=(wchar_t ch) { s_.assign(1, ch); return *this; }
  CString& operator+=(const CString& o) { s_ += o.s_; return *this; }
  CString& operator+=(const wchar_t* s) { if (s) s_ += s; return *this; }
  CString& operator+=(wchar_t ch) { s_ += ch; return *this; }
  void Append(const wchar_t* s) { if (s) s_ += s; }
  void AppendChar(wchar_t ch) { s_ += ch; }

  // Comparison.
  int Compare(const wchar_t* s) const;
  int CompareNoCase(const wchar_t* s) const;
  friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
  friend bool operator==(const CString& a, const wchar_t* b) { return a.s_ == (b ? b : L""); }
  friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.s_ <=> b.s_; }

  // Search: indexes from 0, -1 when absent.
  int Find(wchar_t ch, int start = 0) const;
  int Find(const wchar_t* sub, int start = 0) const;
  int ReverseFind(wchar_t ch) const;
  int FindOneOf(const wchar_t* chars) const;

  // Extraction.
  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Left(int count) const;
  CString Right(int count) const;
  CString SpanIncluding(const wchar_t* chars) const;
  CString SpanExcluding(const wchar_t* chars) const;
  // Next token after position pos; pos becomes -1 when none is left.
  CString Tokenize(const wchar_t* delims, int& pos) const;

  // Modification.
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  int Replace(wchar_t oldCh, wchar_t newCh);
  int Replace(const wchar_t* oldText, const wchar_t* newText);
  int Remove(wchar_t ch);
  int Insert(int index, wchar_t ch);
  int Insert(int index, const wchar_t* s);
  int Delete(int index, int count = 1);
  CString& Trim();
  CString& Trim(wchar_t ch);
  CString& Trim(const wchar_t* chars);
  CString& TrimLeft();
  CString& TrimLeft(wchar_t ch);
  CString& TrimLeft(const wchar_t* chars);
  CString& TrimRight();
  CString& TrimRight(wchar_t ch);
  CString& TrimRight(const wchar_t* chars);

  // Formatting with the class library's rules (see format_arg.h).
  template <class... A>
  void Format(const wchar_t* fmt, const A&... a) {
    const FormatArg args[] = {FormatArg(a)..., FormatArg(0)};
    s_ = FormatList(fmt, args, sizeof...(A));
  }
  template <class... A>
  void AppendFormat(const wchar_t* fmt, const A&... a) {
    const FormatArg args[] = {FormatArg(a)..., FormatArg(0)};
    s_ += FormatList(fmt, args, sizeof...(A));
  }

  // Loads a string resource of the module's string table; false when absent.
  bool LoadString(unsigned int id);

  std::string ToUtf8() const;

 private:
  std::wstring s_;
};

inline CString operator+(const CString& a, const CString& b) { CString r(a); r += b; return r; }
inline CString operator+(const CString& a, const wchar_t* b) { CString r(a); r += b; return r; }
inline CString operator+(const wchar_t* a, const CString& b) { CString r(a); r += b; return r; }
inline CString operator+(const CString& a, wchar_t b) { CString r(a); r += b; return r; }
inline CString operator+(wchar_t a, const CString& b) { CString r(a); r += b; return r; }

// The resource loader is set by the resource layer; until then LoadString fails.
using StringResourceLoader = std::function<bool(unsigned int id, std::wstring& out)>;
void SetStringResourceLoader(StringResourceLoader loader);

template <>
struct std::hash<CString> {
  std::size_t operator()(const CString& s) const noexcept { return std::hash<std::wstring>()(s.str()); }
};

using CStringW = CString;
