/*
 * Fetches configuration values as text and splits them into lists and tables, using "|" between
 * entries, ";" between parts and "," between names. The parsers work on plain text and do not
 * touch the file.
 */
#include "modelcheck/engine/CloudCheckConfig.h"

#include "platform/text/crt.h"
#include "suite/qzshared/paths/qzmfc_ini.h"
#include "suite/qzshared/paths/qzmfc_paths.h"
#include "suite/qzshared/paths/qzmfc_split.h"

namespace cloudcheck {

CString ConfigFilePath() { return QzMfc::Fun::GetSysDataPath() + L"\\sysdata\\CloudCheckConfig.ini"; }

bool ReadConfigValue(const CString& section, const CString& key, CString& value) {
  return QzMfc::Fun::ReadIniFileInfo(section, key, value, ConfigFilePath()) != FALSE;
}

void ParseIntList(const CString& text, AcArray<int>& list) {
  CStringArray pieces;
  QzMfc::Fun::Split(text, L";", pieces);
  // "101;;201" appends 101, 0 and 201.
  for (int i = 0; i < pieces.GetSize(); ++i) list.append(_wtoi(pieces[i]));
}

void ParseTextList(const CString& text, CStringArray& list) {
  CStringArray pieces;
  QzMfc::Fun::Split(text, L";", pieces);
  for (int i = 0; i < pieces.GetSize(); ++i) list.Add(pieces[i]);
}

std::vector<NameTableEntry> ParseNameTable(const CString& text, CStringArray* rejected) {
  std::vector<NameTableEntry> entries;
  CStringArray items;
  QzMfc::Fun::Split(text, L"|", items);
  for (int i = 0; i < items.GetSize(); ++i) {
    CStringArray parts;
    // "1;2;key" has three parts and is rejected; parts after the fourth are ignored.
    if (QzMfc::Fun::Split(items[i], L";", parts) < 4) {
      if (rejected) rejected->Add(items[i]);
      continue;
    }
    entries.push_back({_wtoi(parts[0]), _wtoi(parts[1]), parts[2], parts[3]});
  }
  return entries;
}

std::map<int, CStringArray> ParseExclusionTable(const CString& text, CStringArray* rejected) {
  std::map<int, CStringArray> table;
  CStringArray items;
  QzMfc::Fun::Split(text, L"|", items);
  for (int i = 0; i < items.GetSize(); ++i) {
    CStringArray parts;
    // "101;" counts as one part, because a trailing empty piece is dropped, so it is rejected.
    if (QzMfc::Fun::Split(items[i], L";", parts) < 2) {
      if (rejected) rejected->Add(items[i]);
      continue;
    }
    CStringArray names;
    QzMfc::Fun::Split(parts[1], L",", names);
    // Copy replaces the names held for the code: "101;a,b|101;c" leaves only c for 101.
    table[_wtoi(parts[0])].Copy(names);
  }
  return table;
}

int ParseSingleInt(const CString& text) { return _wtoi(text); }

}  // namespace cloudcheck

void ReadCloudCheckIntList(const CString& section, const CString& key, AcArray<int>& list) {
  CString value;
  // The result can be ignored: a missing key leaves value empty, and nothing is appended.
  cloudcheck::ReadConfigValue(section, key, value);
  cloudcheck::ParseIntList(value, list);
}
