/*
 * Reads a tab-separated text file line by line into rows of cells and finds a column's position by
 * its header name. Lines are converted from UTF-8 before they are split, and the index that Column
 * returns then picks the cell in a row.
 */
#include "samples/generator/tsv_table.h"

#include <fstream>

#include "platform/text/crt.h"
#include "platform/text/encoding.h"

namespace qzsample {

namespace {

// One more cell than tabs: "a", tab, tab, "b" gives "a", "" and "b".
std::vector<CString> Cells(const std::wstring& line) {
  std::vector<CString> cells;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find(L'\t', start);
    cells.emplace_back(line.substr(start, tab == std::wstring::npos ? std::wstring::npos : tab - start));
    if (tab == std::wstring::npos) break;
    start = tab + 1;
  }
  return cells;
}

}  // namespace

int TsvTable::Column(const wchar_t* name) const {
  for (std::size_t i = 0; i < header.size(); ++i)
    if (_wcsicmp(header[i], name) == 0) return static_cast<int>(i);
  return -1;
}

bool ReadTsv(const std::string& path, bool withHeader, TsvTable& table, CString& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error.Format(L"cannot read %s", CString(path));
    return false;
  }
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // Binary mode keeps the '\r' of a CRLF ending, which would otherwise end up in the last cell.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (raw.empty() || raw[0] == '#') continue;
    std::vector<CString> cells = Cells(qzplat::Utf8ToWide(raw));
    if (withHeader && table.header.empty()) {
      table.header = std::move(cells);
      continue;
    }
    if (withHeader && cells.size() > table.header.size()) {
      error.Format(L"%s:%d: more cells than the header names", CString(path), lineNo);
      return false;
    }
    // Pads short rows so callers can index a row by header position.
    if (withHeader) cells.resize(table.header.size());
    table.rows.push_back(std::move(cells));
  }
  return true;
}

}  // namespace qzsample
