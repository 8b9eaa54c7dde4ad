// A tab-separated UTF-8 source file of the sample project. Lines starting
// with "#" and blank lines are skipped; with a header, the first other line
// names the columns.
#pragma once
#include <string>
#include <vector>

#include "platform/text/cstring.h"

namespace qzsample {

struct TsvTable {
  std::vector<CString> header;
  std::vector<std::vector<CString>> rows;
  int Column(const wchar_t* name) const;  // -1 when absent
};

// False with a message when the file cannot be read or a row has more cells
// than the header; rows with fewer cells read "" for the missing ones.
bool ReadTsv(const std::string& path, bool withHeader, TsvTable& table, CString& error);

}  // namespace qzsample
