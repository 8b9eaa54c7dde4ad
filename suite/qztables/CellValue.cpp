/*
 * Turns one cell of a data set into text, integers, doubles or bytes and back, by the type of its
 * field. The readers switch on the kind the value holds, while the writers go by the field type
 * and begin with MakeNull so that no earlier payload stays behind. Convert joins the two sides,
 * and CompareCells gives the sort its order. Nothing here keeps state between calls, but the
 * comparison relies on null cells having been cleared by MakeNull.
 */
#include "suite/qztables/CellValue.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/text/crt.h"
#include "platform/text/encoding.h"

namespace qztables {

// DoFilter prefetches one address per record and per cell, which covers the whole struct only
// while it fits a line; a member that makes either one larger stops the build here.
static_assert(sizeof(NDataValue) == 64, "a cell is one cache line");
static_assert(sizeof(NDataModelRecord) == 64, "a record is one cache line");

namespace {

long long TruncateToInt64(double d) {
  if (std::isnan(d)) return 0;
  // The range is tested before the cast because casting an out-of-range double is undefined. The
  // literal rounds to 2^63, one past LLONG_MAX, so >= must include it: 1e20 gives LLONG_MAX, and
  // -3.9 is cut to -3.
  if (d >= 9223372036854775807.0) return LLONG_MAX;
  if (d <= -9223372036854775808.0) return LLONG_MIN;
  return static_cast<long long>(d);
}

NBlob Utf8Bytes(const std::wstring& text) {
  const std::string utf8 = qzplat::WideToUtf8(text);
  return NBlob(utf8.begin(), utf8.end());
}

std::wstring Widen(const char* first, const char* last) { return std::wstring(first, last); }

template <class T>
int Sign(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

bool IsKnownFieldType(int code) {
  return code == ftInteger || code == ftFloat || code == ftString || code == ftBlob;
}

NDataValue::Kind KindOf(NFieldType type) {
  switch (type) {
    case ftInteger: return NDataValue::Kind::Int;
    case ftFloat: return NDataValue::Kind::Float;
    case ftBlob: return NDataValue::Kind::Blob;
    case ftString: break;
  }
  return NDataValue::Kind::Text;
}

NDataValue DefaultValue(NFieldType type) {
  NDataValue v;
  if (type == ftInteger) v.kind = NDataValue::Kind::Int;
  if (type == ftFloat) v.kind = NDataValue::Kind::Float;
  return v;
}

// Clears every payload, not just the kind, because CompareCells reads i, d and text without
// looking at the kind. A null int therefore ties with 0 and a null text with the empty text.
void MakeNull(NDataValue& v) {
  v.kind = NDataValue::Kind::Null;
  v.i = 0;
  v.d = 0.0;
  v.text.Empty();
  v.blob.clear();
}

bool FitsField(const NDataValue& v, NFieldType type) {
  return v.kind == NDataValue::Kind::Null || v.kind == KindOf(type);
}

std::wstring FormatInt(long long v) { return std::to_wstring(v); }

std::wstring FormatDouble(double v) {
  // Plain decimals for the magnitudes quantities have ("100000", not
  // "1e+05"); the shortest form beyond them. Both read back exactly.
  char buf[64];
  const double a = std::fabs(v);
  // NaN fails both tests and infinity the upper one, so they take the general form and come out as
  // "nan" and "inf". 2500000 is written in full, 1e20 as "1e+20".
  const bool plain = a == 0.0 || (a >= 1e-5 && a < 1e16);
  const auto res = plain ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                         : std::to_chars(buf, buf + sizeof buf, v);
  return Widen(buf, res.ptr);
}

CString ToText(const NDataValue& v) {
  switch (v.kind) {
    case NDataValue::Kind::Null: return CString();
    case NDataValue::Kind::Int: return CString(FormatInt(v.i));
    case NDataValue::Kind::Float: return CString(FormatDouble(v.d));
    case NDataValue::Kind::Text: return v.text;
    case NDataValue::Kind::Blob:
      return CString(qzplat::Utf8ToWide(std::string_view(reinterpret_cast<const char*>(v.blob.data()), v.blob.size())));
  }
  return CString();
}

long long ToInt64(const NDataValue& v) {
  switch (v.kind) {
    case NDataValue::Kind::Null: return 0;
    case NDataValue::Kind::Int: return v.i;
    case NDataValue::Kind::Float: return TruncateToInt64(v.d);
    // Reading stops at the first character that is no part of a number, so "12abc" gives 12 and
    // "abc" gives 0.
    case NDataValue::Kind::Text: return _wtoi64(v.text);
    case NDataValue::Kind::Blob: return _wtoi64(ToText(v));
  }
  return 0;
}

int ToInt(const NDataValue& v) {
  const long long x = ToInt64(v);
  if (x > INT_MAX) return INT_MAX;
  if (x < INT_MIN) return INT_MIN;
  return static_cast<int>(x);
}

double ToDouble(const NDataValue& v) {
  switch (v.kind) {
    case NDataValue::Kind::Null: return 0.0;
    case NDataValue::Kind::Int: return static_cast<double>(v.i);
    case NDataValue::Kind::Float: return v.d;
    case NDataValue::Kind::Text: return _wtof(v.text);
    case NDataValue::Kind::Blob: return _wtof(ToText(v));
  }
  return 0.0;
}

// A null succeeds with no bytes; for a number the result is false and out keeps what it held.
bool ToBytes(const NDataValue& v, NBlob& out) {
  switch (v.kind) {
    case NDataValue::Kind::Null: out.clear(); return true;
    case NDataValue::Kind::Text: out = Utf8Bytes(v.text.str()); return true;
    case NDataValue::Kind::Blob: out = v.blob.ToBlob(); return true;
    case NDataValue::Kind::Int:
    case NDataValue::Kind::Float: break;
  }
  return false;
}

void SetFromText(NDataValue& v, NFieldType type, const wchar_t* text) {
  const wchar_t* s = text ? text : L"";
  // The cell is emptied before the text is read, so text must not point into the cell's own text.
  MakeNull(v);
  switch (type) {
    case ftInteger:
      if (*s) { v.kind = NDataValue::Kind::Int; v.i = _wtoi64(s); }
      return;
    case ftFloat:
      if (*s) { v.kind = NDataValue::Kind::Float; v.d = _wtof(s); }
      return;
    case ftBlob:
      v.kind = NDataValue::Kind::Blob;
      v.blob = Utf8Bytes(s);
      return;
    case ftString:
      break;
  }
  v.kind = NDataValue::Kind::Text;
  v.text = s;
}

void SetFromInt(NDataValue& v, NFieldType type, long long value) {
  MakeNull(v);
  if (type == ftInteger) { v.kind = NDataValue::Kind::Int; v.i = value; return; }
  if (type == ftFloat) { v.kind = NDataValue::Kind::Float; v.d = static_cast<double>(value); return; }
  SetFromText(v, type, FormatInt(value).c_str());
}

void SetFromDouble(NDataValue& v, NFieldType type, double value) {
  MakeNull(v);
  // Goes straight to the integer instead of through text: 1e20 saturates here, while its text
  // "1e+20" would read back as 1.
  if (type == ftInteger) { v.kind = NDataValue::Kind::Int; v.i = TruncateToInt64(value); return; }
  if (type == ftFloat) { v.kind = NDataValue::Kind::Float; v.d = value; return; }
  SetFromText(v, type, FormatDouble(value).c_str());
}

NDataValue Convert(const NDataValue& v, NFieldType to) {
  // A null fits every field type, so it passes through here and stays null. Past this line the
  // kind differs from the target's: the text "12.7" becomes the int 12, and an empty text becomes
  // a null number.
  if (FitsField(v, to)) return v;
  NDataValue r;
  switch (v.kind) {
    case NDataValue::Kind::Int: SetFromInt(r, to, v.i); break;
    case NDataValue::Kind::Float: SetFromDouble(r, to, v.d); break;
    default: SetFromText(r, to, ToText(v)); break;
  }
  return r;
}

int CompareCells(const NDataValue& a, const NDataValue& b, NFieldType type) {
  switch (type) {
    case ftInteger: return Sign(a.i, b.i);
    case ftFloat: {
      const bool an = std::isnan(a.d), bn = std::isnan(b.d);
      // NaN needs a place of its own, since < is false both ways and would make it tie with every
      // number, which breaks the ordering a sort requires. With only a NaN this gives 0 - 1 = -1.
      if (an || bn) return static_cast<int>(bn) - static_cast<int>(an);  // NaN first
      return Sign(a.d, b.d);
    }
    case ftBlob: {
      const std::size_t n = std::min(a.blob.size(), b.blob.size());
      const int c = n ? std::memcmp(a.blob.data(), b.blob.data(), n) : 0;
      if (c) return c < 0 ? -1 : 1;
      // When the shared bytes are equal the shorter BLOB goes first: 01 02 against 01 02 03
      // compares two bytes, then the sizes 2 and 3, and gives -1.
      return Sign(a.blob.size(), b.blob.size());
    }
    case ftString: break;
  }
  const int c = a.text.str().compare(b.text.str());
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace qztables
