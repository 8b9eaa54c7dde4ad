#include "suite/qztables/SqlIdentifier.h"

namespace qztables::sql {

bool IsPlainIdentifier(const wchar_t* name) {
  if (!name || !*name) return false;
  std::size_t n = 0;
  for (const wchar_t* p = name; *p; ++p, ++n) {
    const wchar_t c = *p;
    const bool letter = (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_';
    const bool digit = c >= L'0' && c <= L'9';
    if (!letter && !(digit && p != name)) return false;
  }
  return n <= 128;
}

CString QuoteIdentifier(const wchar_t* name) {
  if (!IsPlainIdentifier(name)) return CString();
  return L"\"" + CString(name) + L"\"";
}

CString QuoteTableName(const wchar_t* name) {
  const CString full(name ? name : L"");
  const int dot = full.Find(L'.');
  if (dot < 0) return QuoteIdentifier(full);
  const CString schema = QuoteIdentifier(full.Left(dot));
  const CString table = QuoteIdentifier(full.Mid(dot + 1));
  if (schema.IsEmpty() || table.IsEmpty()) return CString();
  return schema + L"." + table;
}

}  // namespace qztables::sql
