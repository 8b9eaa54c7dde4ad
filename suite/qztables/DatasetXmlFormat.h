// The XML text form of a whole data set (SaveDataSetXMLBuf_NoDelete and
// LoadDataSetXMLBuf):
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <DataSet version="1">
//   <Fields>
//   <Field name="id" type="3" key="1"/>      type: 3 int, 6 double, 15 text, 16 BLOB
//   <Field name="positions" type="15"/>
//   </Fields>
//   <Rows>
//   <Row><V>1</V><V>首层 A 轴</V></Row>       one V per field, in field order
//   <Row><V>2</V><V null="1"/></Row>         a null cell
//   </Rows>
//   </DataSet>
//
// - An int cell is its decimal text, a double cell the shortest text that
//   reads back to the same double ("inf", "-inf" and "nan" included).
// - A text cell is its characters, escaped as XML needs (a carriage return
//   as &#13; so that it survives). A text holding a character XML cannot
//   carry (most control characters, lone surrogates) is written whole as
//   base64 of its characters as 32-bit little-endian code units, marked
//   enc="u32". An empty text is <V></V>, not null.
// - A BLOB cell is the base64 of its bytes.
// - A field name that XML cannot carry is written as name64 (the same
//   32-bit base64) in place of name.
// - The text is UTF-8 where it is stored as bytes.
//
// Loading is strict: elements other than these, text outside V, a cell that
// does not read as its field's type, a row with the wrong number of cells,
// a DOCTYPE or entity declaration, more than kMaxXmlDepth levels or more
// than kMaxXmlBytes bytes refuse the whole text.
#pragma once
#include <string>
#include <string_view>

namespace qztables::xmlform {

inline constexpr std::string_view kRoot = "DataSet";
inline constexpr std::string_view kFields = "Fields";
inline constexpr std::string_view kField = "Field";
inline constexpr std::string_view kRows = "Rows";
inline constexpr std::string_view kRow = "Row";
inline constexpr std::string_view kValue = "V";
inline constexpr std::string_view kVersion = "1";

// True for a character that XML 1.0 can carry.
inline bool IsXmlChar(wchar_t c) {
  const auto u = static_cast<unsigned long>(c);
  return u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD) ||
         (u >= 0x10000 && u <= 0x10FFFF);
}

inline bool CanCarry(std::wstring_view s) {
  for (wchar_t c : s)
    if (!IsXmlChar(c)) return false;
  return true;
}

// 32-bit little-endian code units, base64: the form of texts XML cannot carry.
std::string EncodeCodeUnits(std::wstring_view s);
bool DecodeCodeUnits(std::string_view b64, std::wstring& out);

}  // namespace qztables::xmlform
