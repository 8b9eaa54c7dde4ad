/*
 * Turns clipboard text into a table of trimmed cells, then into field and value pairs for a paste.
 * Text passes through a small quote-aware scanner, is cleaned cell by cell, and is cut to the
 * width of its first line. Blank lines are dropped and oversized tables refused. The mapping step
 * then joins a list of choices with the column picked for each. The position in the choice list is
 * the key both sides share, so the two must use the same mode.
 */
#include "library/ClipTableParser.h"

#include "suite/qzlibdata/fields/CDERationTable.h"
#include "suite/qzlibdata/fields/CQDRuleIndex_mTable.h"

namespace library {
namespace {

// The lines of the text, each a list of cells, quotes resolved.
std::vector<std::vector<CString>> SplitLines(const CString& text) {
  // One line exists from the start, so lines.back() is valid for the first cell and the result
  // holds at least one line.
  std::vector<std::vector<CString>> lines(1);
  std::wstring cell;
  bool quoted = false;     // inside a quoted cell
  bool cellStart = true;   // nothing of the cell read yet
  const std::wstring& s = text.str();
  auto endCell = [&] {
    lines.back().emplace_back(cell.c_str());
    cell.clear();
    cellStart = true;
  };
  for (std::size_t i = 0; i < s.size(); ++i) {
    const wchar_t c = s[i];
    if (quoted) {
      if (c == L'"') {
        // Inside quotes a doubled quote stands for one character: "a""b" is read as a"b. The extra
        // step of i skips the second one.
        if (i + 1 < s.size() && s[i + 1] == L'"') {
          cell += L'"';
          ++i;
        } else {
          // cellStart stays false, so text after the closing quote joins the same cell: "a"b is
          // read as ab.
          quoted = false;
        }
      } else {
        cell += c;
      }
      continue;
    }
    // A quote opens a quoted cell only as its first character; in 5" it is kept as text.
    if (c == L'"' && cellStart) {
      quoted = true;
      cellStart = false;
    } else if (c == L'\t') {
      endCell();
    } else if (c == L'\n') {
      endCell();
      lines.emplace_back();
    } else if (c == L'\r') {
      // Part of a CR LF line end, or a stray one: never cell text.
    } else {
      cell += c;
      cellStart = false;
    }
  }
  // The last cell has no separator after it. For text ending in a line feed this adds a line with
  // one empty cell, which the blank test drops later.
  endCell();
  return lines;
}

bool Blank(const std::vector<CString>& cells) {
  for (const CString& c : cells)
    if (!c.IsEmpty()) return false;
  return true;
}

}  // namespace

ClipTable ParseClipTable(const CString& text, int maxRows, int maxColumns) {
  ClipTable table;
  if (text.IsEmpty()) return table;
  auto lines = SplitLines(text);
  for (auto& line : lines)
    for (CString& c : line) {
      // A line break kept inside a quoted cell shows as a blank.
      c.Replace(L"\r\n", L" ");
      // The CR LF pair was replaced before this, so it gives one blank rather than two; what is
      // left here are lone breaks.
      c.Replace(L'\n', L' ');
      c.Replace(L'\r', L' ');
      c.Trim();
    }
  const int columns = static_cast<int>(lines.front().size());
  if (columns <= 1) return table;
  if (columns > maxColumns) {
    table.error.Format(L"剪切板数据超过%d列,不能粘贴!", maxColumns);
    return table;
  }
  std::vector<std::vector<CString>> rows;
  for (auto& line : lines) {
    // Gives each row the first line's width. With three columns, a line of two cells gains an
    // empty third and a line of five loses its last two.
    line.resize(static_cast<std::size_t>(columns));
    if (Blank(line)) continue;
    // Blank lines are skipped before this test and don't count. With a limit of 3, three filled
    // rows pass and a fourth refuses the whole table.
    if (static_cast<int>(rows.size()) >= maxRows) {
      table.error.Format(L"剪切板数据超过%d行,请分批粘贴!", maxRows);
      return table;
    }
    rows.push_back(std::move(line));
  }
  // Filled in last, so a refused table carries its error with no columns and no rows.
  table.columns = columns;
  table.rows = std::move(rows);
  return table;
}

// The order matters: the paste dialog uses an entry's position both as menu command offset and as
// index into its column choices. Entry 0 has no field and so maps nothing.
const std::vector<ClipChoice>& ClipChoices(bool billMode) {
  using Q = CQDRuleIndex_mTable::CFieldInfo;
  static const std::vector<ClipChoice> quota{
      {L"无", nullptr}, {L"编号", L"DENumber"}, {L"名称", L"subname"}, {L"单位", L"Unit"}};
  static const std::vector<ClipChoice> bill{
      {L"无", nullptr}, {L"清单编号", Q::qdid}, {L"清单名称", Q::nodename}, {L"清单单位", Q::unit}, {L"措施项目", Q::csxm}};
  return billMode ? bill : quota;
}

// Collects the usable field and column pairs once, then applies them to each row. With quota
// choices {-1, 2, 0, -1}, column 2 fills DENumber and column 0 fills subname. Each row must hold
// table.columns cells, because the row is indexed without a further check.
std::vector<std::vector<std::pair<CString, CString>>> MapClipRows(const ClipTable& table, bool billMode,
                                                                  const std::vector<int>& columnOfChoice) {
  std::vector<std::vector<std::pair<CString, CString>>> out;
  const auto& choices = ClipChoices(billMode);
  std::vector<std::pair<const wchar_t*, int>> mapped;
  for (std::size_t j = 0; j < choices.size() && j < columnOfChoice.size(); ++j) {
    const int c = columnOfChoice[j];
    // A column index outside the table maps nothing.
    if (choices[j].field && c >= 0 && c < table.columns) mapped.emplace_back(choices[j].field, c);
  }
  if (mapped.empty()) return out;
  for (const auto& row : table.rows) {
    std::vector<std::pair<CString, CString>> values;
    for (const auto& [field, c] : mapped) values.emplace_back(field, row[static_cast<std::size_t>(c)]);
    out.push_back(std::move(values));
  }
  return out;
}

}  // namespace library
