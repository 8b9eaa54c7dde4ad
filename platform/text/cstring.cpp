/*
 * Carries out the searching, cutting and editing of a wide string kept in one std::wstring.
 * Positions come in as int and are checked or clamped before they reach the std::wstring calls, so
 * an odd index gives -1, NUL or a shorter text instead of an exception. The extraction methods
 * build new strings through Mid, while the trimming and case methods change the text in place and
 * return *this so that calls chain. LoadString depends on one loader shared by the whole process,
 * which SetStringResourceLoader must have installed first; a mutex guards it.
 */
#include "platform/text/cstring.h"

#include <algorithm>
#include <mutex>

#include "platform/text/crt.h"
#include "platform/text/encoding.h"
#include "platform/text/wide_case.h"

namespace {

bool IsSpace(wchar_t c) { return c == L' ' || (c >= L'\t' && c <= L'\r') || c == 0x3000; }

// A function-local static is built on first use, so a loader can be installed even while other
// files' globals are still being constructed.
std::mutex& LoaderMutex() {
  static std::mutex m;
  return m;
}
StringResourceLoader& Loader() {
  static StringResourceLoader l;
  return l;
}

int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

}  // namespace

// Only the pointer is kept: v must outlive the argument and stay unmodified until formatting is
// done.
FormatArg::FormatArg(const CString& v) : kind(Kind::WStr), ws(v.GetString()) {}

CString::CString(const char* utf8) : s_(utf8 ? qzplat::Utf8ToWide(utf8) : std::wstring()) {}
CString::CString(const std::string& utf8) : s_(qzplat::Utf8ToWide(utf8)) {}

wchar_t CString::GetAt(int i) const {
  return (i >= 0 && i < GetLength()) ? s_[static_cast<std::size_t>(i)] : L'\0';
}

void CString::SetAt(int i, wchar_t ch) {
  if (i >= 0 && i < GetLength()) s_[static_cast<std::size_t>(i)] = ch;
}

// Growing fills the new places with NULs and GetLength counts them until ReleaseBuffer runs. With
// "abc", GetBuffer(10) makes the length 10, and ReleaseBuffer() then finds the NUL at 3 and cuts
// back to "abc". Operations that resize the string can invalidate the pointer.
wchar_t* CString::GetBuffer(int minLength) {
  if (minLength > GetLength()) s_.resize(static_cast<std::size_t>(minLength));
  return s_.data();
}

// A newLength beyond the current length leaves the text as it is.
void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    const auto nul = s_.find(L'\0');
    if (nul != std::wstring::npos) s_.resize(nul);
  } else if (newLength <= GetLength()) {
    s_.resize(static_cast<std::size_t>(newLength));
  }
}

int CString::Compare(const wchar_t* s) const {
  const int r = s_.compare(s ? s : L"");
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const wchar_t* s) const { return _wcsicmp(s_.c_str(), s); }

int CString::Find(wchar_t ch, int start) const {
  if (start < 0 || start > GetLength()) return -1;
  const auto p = s_.find(ch, static_cast<std::size_t>(start));
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

// A start equal to the length is allowed: an empty sub is found there, other texts give -1.
int CString::Find(const wchar_t* sub, int start) const {
  if (!sub || start < 0 || start > GetLength()) return -1;
  const auto p = s_.find(sub, static_cast<std::size_t>(start));
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(wchar_t ch) const {
  const auto p = s_.rfind(ch);
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

int CString::FindOneOf(const wchar_t* chars) const {
  if (!chars) return -1;
  const auto p = s_.find_first_of(chars);
  return p == std::wstring::npos ? -1 : static_cast<int>(p);
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  // The order matters: count's upper bound is computed from the clamped first, so it cannot be
  // negative. Mid(3, 10) on "hello" keeps first at 3, cuts count to 2 and returns "lo".
  first = Clamp(first, 0, GetLength());
  count = Clamp(count, 0, GetLength() - first);
  return CString(s_.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
  count = Clamp(count, 0, GetLength());
  return Mid(GetLength() - count, count);
}

// A null set counts as empty, so nothing is included and the result is empty; in SpanExcluding the
// same null returns the whole text.
CString CString::SpanIncluding(const wchar_t* chars) const {
  const auto p = s_.find_first_not_of(chars ? chars : L"");
  return p == std::wstring::npos ? *this : Left(static_cast<int>(p));
}

CString CString::SpanExcluding(const wchar_t* chars) const {
  const auto p = s_.find_first_of(chars ? chars : L"");
  return p == std::wstring::npos ? *this : Left(static_cast<int>(p));
}

// Runs of delimiters are skipped, so there are no empty tokens. On "a,,b" with ",", pos 0 gives
// "a" and pos 2, then "b" and pos 5; the next search starts past the end, finds nothing and sets
// pos to -1. An empty result with pos -1 therefore marks the end.
CString CString::Tokenize(const wchar_t* delims, int& pos) const {
  if (pos < 0) return CString();
  const std::wstring d = delims ? delims : L"";
  auto start = s_.find_first_not_of(d, static_cast<std::size_t>(pos));
  if (start == std::wstring::npos) {
    pos = -1;
    return CString();
  }
  auto end = s_.find_first_of(d, start);
  if (end == std::wstring::npos) end = s_.size();
  // Past the delimiter, or one past the end after the last token, as the
  // class library leaves it.
  pos = static_cast<int>(end + 1);
  return CString(s_.substr(start, end - start));
}

CString& CString::MakeUpper() {
  for (auto& c : s_) c = qzplat::UpperCase(c);
  return *this;
}

CString& CString::MakeLower() {
  for (auto& c : s_) c = qzplat::FoldCase(c);
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(s_.begin(), s_.end());
  return *this;
}

int CString::Replace(wchar_t oldCh, wchar_t newCh) {
  int n = 0;
  for (auto& c : s_)
    if (c == oldCh) { c = newCh; ++n; }
  return n;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText) {
  if (!oldText || !*oldText) return 0;
  const std::wstring from = oldText;
  const std::wstring to = newText ? newText : L"";
  std::wstring out;
  int n = 0;
  std::size_t pos = 0;
  for (;;) {
    const auto hit = s_.find(from, pos);
    if (hit == std::wstring::npos) break;
    out.append(s_, pos, hit - pos);
    out += to;
    // The search resumes after the match in the old text, so inserted text is not searched again:
    // replacing "a" by "aa" in "aba" ends with "aabaa" and a count of 2.
    pos = hit + from.size();
    ++n;
  }
  if (n) {
    out.append(s_, pos, std::wstring::npos);
    s_.swap(out);
  }
  return n;
}

int CString::Remove(wchar_t ch) {
  const auto before = s_.size();
  s_.erase(std::remove(s_.begin(), s_.end(), ch), s_.end());
  return static_cast<int>(before - s_.size());
}

int CString::Insert(int index, wchar_t ch) {
  index = Clamp(index, 0, GetLength());
  s_.insert(s_.begin() + index, ch);
  return GetLength();
}

int CString::Insert(int index, const wchar_t* s) {
  index = Clamp(index, 0, GetLength());
  if (s) s_.insert(static_cast<std::size_t>(index), s);
  return GetLength();
}

int CString::Delete(int index, int count) {
  // A negative index counts from the start, as in the class library.
  if (index < 0) index = 0;
  // erase cuts a count that reaches past the end, so a large count removes the whole tail.
  if (index < GetLength() && count > 0)
    s_.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
  return GetLength();
}

CString& CString::TrimLeft() {
  std::size_t i = 0;
  while (i < s_.size() && IsSpace(s_[i])) ++i;
  s_.erase(0, i);
  return *this;
}

CString& CString::TrimRight() {
  std::size_t n = s_.size();
  while (n > 0 && IsSpace(s_[n - 1])) --n;
  s_.resize(n);
  return *this;
}

CString& CString::TrimLeft(const wchar_t* chars) {
  // With a null or empty set the first character already counts as outside it, so nothing is
  // trimmed. When all characters are in the set, the text becomes empty.
  const auto p = s_.find_first_not_of(chars ? chars : L"");
  s_.erase(0, p == std::wstring::npos ? s_.size() : p);
  return *this;
}

CString& CString::TrimRight(const wchar_t* chars) {
  const auto p = s_.find_last_not_of(chars ? chars : L"");
  s_.resize(p == std::wstring::npos ? 0 : p + 1);
  return *this;
}

CString& CString::TrimLeft(wchar_t ch) {
  // The character becomes a one-element set; a NUL makes that set empty and trims nothing.
  const wchar_t c[2] = {ch, 0};
  return TrimLeft(c);
}
CString& CString::TrimRight(wchar_t ch) {
  const wchar_t c[2] = {ch, 0};
  return TrimRight(c);
}
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const wchar_t* chars) { return TrimRight(chars).TrimLeft(chars); }

bool CString::LoadString(unsigned int id) {
  StringResourceLoader loader;
  {
    // The loader is copied under the lock and called after it is released, so a loader that itself
    // calls SetStringResourceLoader does not deadlock.
    std::lock_guard<std::mutex> lock(LoaderMutex());
    loader = Loader();
  }
  std::wstring text;
  if (!loader || !loader(id, text)) return false;
  // Reached only on success: a failed load leaves the previous text in place.
  s_ = std::move(text);
  return true;
}

std::string CString::ToUtf8() const { return qzplat::WideToUtf8(s_); }

void SetStringResourceLoader(StringResourceLoader loader) {
  std::lock_guard<std::mutex> lock(LoaderMutex());
  Loader() = std::move(loader);
}
