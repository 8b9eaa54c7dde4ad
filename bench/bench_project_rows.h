// Rows of a generated project's tables for the benchmarks, written through
// the table layer, a table's rows saved in one transaction.
#pragma once
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <utility>

#include "platform/text/cstring.h"
#include "platform/text/encoding.h"
#include "suite/qzprojdb/CAccessProject_TableBase.h"

namespace qzbench {

inline CString Wide(const std::filesystem::path& p) { return CString(qzplat::Utf8ToWide(p.string())); }
inline CString N(long long v) {
  CString t;
  t.Format(L"%lld", v);
  return t;
}

class Access : public CAccessProject_TableBase {
 public:
  explicit Access(const qzsuite::projdb::TableDef& def) : CAccessProject_TableBase(def) {}
};

// Rows of one table, saved in one transaction.
class Rows {
 public:
  explicit Rows(const qzsuite::projdb::TableDef& def) : access_(def), set_(access_.GetEmptyDataSet()) {}
  Rows& Add(std::initializer_list<std::pair<const wchar_t*, CString>> cells) {
    const int r = set_->InsertRow(0);
    for (const auto& [f, v] : cells) set_->SetAsString(f, r, v);
    return *this;
  }
  void Save() { access_.SaveDataSet(*set_); }

 private:
  Access access_;
  std::unique_ptr<CSQLDataSet> set_;
};

}  // namespace qzbench
