/*
 * Reads a section graph's text in two independent passes: GetVectorParms collects the "parm" lines
 * into a data set, and ParseOutline takes the section's shape from an "outline" line. Both get
 * their lines from the same splitter, so comments, blank lines and line ends are treated alike.
 * Neither keeps any state, and a null or empty buffer gives an empty result.
 */
#include "suite/qzprojdata/vectorgraph/UIFunction_VectorParms.h"

#include <string>

#include "platform/text/crt.h"

namespace {

// The lines of the buffer, each split at tabs; comments and blank lines dropped.
std::vector<std::vector<CString>> Lines(const BYTE* data, int size) {
  std::vector<std::vector<CString>> lines;
  if (data == nullptr || size <= 0) return lines;
  const CString text(std::string(reinterpret_cast<const char*>(data), static_cast<std::size_t>(size)));
  int start = 0;
  const int n = text.GetLength();
  while (start <= n) {
    int end = text.Find(L'\n', start);
    // The last line may lack a newline and then runs to the end of the text; start becomes n + 1,
    // which ends the loop.
    if (end < 0) end = n;
    CString line = text.Mid(start, end - start);
    line.TrimRight(L"\r");
    start = end + 1;
    if (line.IsEmpty() || line.GetAt(0) == L'#') continue;
    std::vector<CString> fields;
    int from = 0;
    for (;;) {
      const int tab = line.Find(L'\t', from);
      fields.push_back(line.Mid(from, (tab < 0 ? line.GetLength() : tab) - from));
      if (tab < 0) break;
      from = tab + 1;
    }
    lines.push_back(std::move(fields));
  }
  return lines;
}

}  // namespace

namespace UIFunction {

std::unique_ptr<NDataModelDataSet> GetVectorParms(const BYTE* data, int size) {
  auto set = std::make_unique<NDataModelDataSet>();
  for (const wchar_t* f : {L"parmname", L"parmmode", L"datatype", L"parmvalue"}) set->AddField(f, ftString);
  for (const auto& fields : Lines(data, size)) {
    // The cells are the keyword, name, mode, type and default. A line with only "parm", "b" and
    // "1" sets parmname to "b" and parmmode to "1" and leaves the other two fields unset.
    if (fields.size() < 2 || fields[0] != L"parm") continue;
    const int r = set->InsertRow(0);
    set->SetAsString(L"parmname", r, fields[1]);
    if (fields.size() > 2) set->SetAsString(L"parmmode", r, fields[2]);
    if (fields.size() > 3) set->SetAsString(L"datatype", r, fields[3]);
    if (fields.size() > 4) set->SetAsString(L"parmvalue", r, fields[4]);
  }
  return set;
}

}  // namespace UIFunction

namespace qzsuite::vectorgraph {

GraphOutline ParseOutline(const BYTE* data, int size) {
  GraphOutline outline;
  for (const auto& fields : Lines(data, size)) {
    if (fields.size() < 3 || fields[0] != L"outline") continue;
    if (fields[1] == L"rect" && fields.size() >= 4) {
      outline.kind = OutlineKind::Rect;
      outline.first = fields[2];
      outline.second = fields[3];
    } else if (fields[1] == L"circle") {
      outline.kind = OutlineKind::Circle;
      outline.first = fields[2];
    } else if (fields[1] == L"poly") {
      const CString& text = fields[2];
      int from = 0;
      while (from < text.GetLength()) {
        int semi = text.Find(L';', from);
        if (semi < 0) semi = text.GetLength();
        const CString pair = text.Mid(from, semi - from);
        // Moves on before the comma check, so that skipping a pair without a comma cannot repeat
        // it forever.
        from = semi + 1;
        const int comma = pair.Find(L',');
        if (comma < 0) continue;
        outline.points.emplace_back(_wtof(pair.Left(comma)), _wtof(pair.Mid(comma + 1)));
      }
      // "0,0;100,0;100,50" gives three points and kind Poly; with only two points the kind stays
      // None, although points is filled.
      if (outline.points.size() >= 3) outline.kind = OutlineKind::Poly;
    }
    // The first outline line with at least three cells settles the result, even when its shape is
    // unknown and the kind stays None.
    return outline;
  }
  return outline;
}

}  // namespace qzsuite::vectorgraph
