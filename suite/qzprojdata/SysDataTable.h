// A table of the system data folder's "界面数据" as the suite keeps it
// there: UTF-8 text, tab-separated, lines starting with "#" are comments,
// the first other line names the fields. Read once per file and kept while
// the file stays the same (its size and modification time).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/text/cstring.h"

class CSysDataTable {
 public:
  // The table of "<system data>\界面数据\<name>"; an empty table (no fields,
  // no rows) when the file is missing or unreadable.
  static std::shared_ptr<const CSysDataTable> Get(const wchar_t* name);
  // The same from a text, for tests.
  static std::shared_ptr<const CSysDataTable> FromText(const std::string& utf8);

  int FieldIndex(const wchar_t* field) const;  // -1 when absent
  int RowCount() const { return static_cast<int>(rows_.size()); }
  // Row r from 0; an absent field or cell reads as "".
  CString Cell(int r, const wchar_t* field) const;
  CString Cell(int r, int field) const;
  const std::vector<CString>& Fields() const { return fields_; }

 private:
  std::vector<CString> fields_;
  std::vector<std::vector<CString>> rows_;
};
