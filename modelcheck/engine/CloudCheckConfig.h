// The model check's configuration file, <system data>\sysdata\CloudCheckConfig.ini:
// one reader of its values and the parsers of its value kinds. The module
// only reads the file; a missing file, section or key reads as an empty
// value, which every parser turns into an empty result.
#pragma once
#include <map>
#include <vector>

#include "platform/collections/acarray.h"
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

namespace cloudcheck {

// The file's path ("\" separators, as the suite builds it).
CString ConfigFilePath();
// TRUE and the key's text; FALSE and an empty text when the file, the
// section or the key is missing.
bool ReadConfigValue(const CString& section, const CString& key, CString& value);

// Integer list "101;102;201": each piece between ";" read as the C runtime
// reads an int (leading blanks, a sign, digits; 0 when none), appended to
// list in order (list is not emptied). An empty piece between two ";" is a
// 0; the empty piece after a trailing ";" is no piece.
void ParseIntList(const CString& text, AcArray<int>& list);
// Text list "m;m2;m3": the pieces as they stand, compared exactly.
void ParseTextList(const CString& text, CStringArray& list);

// Name table: entries joined by "|", each "code;componenttype;namekey;typename".
struct NameTableEntry {
  int comType = 0;
  int componentType = 0;
  CString nameKey;
  CString typeName;
};
// An entry with fewer than four parts is skipped; when rejected is given,
// each skipped entry's text is appended to it, in file order.
std::vector<NameTableEntry> ParseNameTable(const CString& text, CStringArray* rejected = nullptr);

// Exclusion table: entries joined by "|", each "code;parm1,parm2"; a later
// entry of a code replaces an earlier one. An entry without its ";" part is
// skipped (and appended to rejected when given).
std::map<int, CStringArray> ParseExclusionTable(const CString& text, CStringArray* rejected = nullptr);

// Single integer: the text read as the C runtime reads an int.
int ParseSingleInt(const CString& text);

}  // namespace cloudcheck

// Reads section/key of the configuration file as an integer list and appends
// its numbers to list (the list is not emptied first).
void ReadCloudCheckIntList(const CString& section, const CString& key, AcArray<int>& list);
