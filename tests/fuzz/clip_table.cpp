// The clipboard table parser of the library editors. The input is the
// clipboard's text as UTF-8. Checks: the parser never fails; a refused text
// has no rows; every row has the table's column count, within the bounds;
// no cell holds a carriage return or is untrimmed; a table of one column or
// less has no rows; and the rows map to fields for every choice of columns
// without reading past a row.
#include <cwctype>

#include "library/ClipTableParser.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

bool Trimmed(const CString& cell) {
  const std::wstring& s = cell.str();
  if (s.empty()) return true;
  auto blank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; };
  return !blank(s.front()) && !blank(s.back());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const CString text(qzfuzz::Text(data, size).c_str());
  const library::ClipTable table = library::ParseClipTable(text, 200, 16);
  if (!table.error.IsEmpty()) {
    QZ_FUZZ_CHECK(table.rows.empty());
    return 0;
  }
  QZ_FUZZ_CHECK(table.rows.size() <= 200);
  QZ_FUZZ_CHECK(table.columns <= 16);
  if (table.columns <= 1) QZ_FUZZ_CHECK(table.rows.empty());
  for (const auto& row : table.rows) {
    QZ_FUZZ_CHECK(static_cast<int>(row.size()) == table.columns);
    for (const CString& cell : row) {
      QZ_FUZZ_CHECK(cell.str().find(L'\r') == std::wstring::npos);
      QZ_FUZZ_CHECK(Trimmed(cell));
    }
  }
  for (bool billMode : {false, true}) {
    const std::size_t choices = library::ClipChoices(billMode).size();
    std::vector<int> columnOfChoice(choices, -1);
    for (std::size_t c = 0; c < choices; ++c) columnOfChoice[c] = table.columns > 0 ? static_cast<int>(c) % (table.columns + 1) - 1 : -1;
    const auto mapped = library::MapClipRows(table, billMode, columnOfChoice);
    QZ_FUZZ_CHECK(mapped.empty() || mapped.size() == table.rows.size());
  }
  return 0;
}
