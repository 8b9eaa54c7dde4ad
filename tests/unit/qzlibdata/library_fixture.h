// A system data folder of its own per test, with empty quota and bill
// libraries created in it (or left missing), and a direct SQLite view of the
// library files to check what the accessors wrote.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/acad/host_console.h"
#include "platform/text/cstring.h"
#include "platform/text/encoding.h"
#include "suite/qzlibdata/connect/CConnectManager.h"
#include "suite/qzlibdata/files/library_files.h"
#include "suite/qzlibdata/schema/library_schema.h"
#include "suite/qzlibdata/sqlite/LibraryConnections.h"
#include "suite/qzshared/paths/qzmfc_paths.h"
#include "suite/qztables/CSqliteDBStmt.h"
#include "suite/qztables/CSqliteDataBase.h"

namespace qzlibdata_test {

namespace fs = std::filesystem;
using qzsuite::libdata::LibraryKind;

inline CString Wide(const fs::path& p) { return CString(qzplat::Utf8ToWide(p.string())); }
inline std::string Utf8(const CString& s) { return s.ToUtf8(); }

class LibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("qzlibdata_") + info->test_suite_name() + "_" + info->name();
    for (auto& c : name)
      if (c == '/') c = '_';
    root_ = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "sysdata");
    QzMfc::Fun::SetSuitePaths(Wide(root_ / "sysdata"), Wide(root_ / "app"));
    qzplat::HostConsole::Instance().ClearTranscript();
  }
  void TearDown() override {
    qzsuite::libdata::CloseLibraryConnections();
    for (int n : {1, 2, 3, 4}) CConnectManager::Instance()->UnregisterFile(n);
    QzMfc::Fun::SetSuitePaths(CString(), CString());
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // The default file of a library under this test's system data folder.
  fs::path LibraryFile(LibraryKind kind) const {
    return root_ / "sysdata" / (kind == LibraryKind::Quota ? "定额库" : "清单库") /
           (kind == LibraryKind::Quota ? "quota.qzdb" : "bill.qzdb");
  }
  void CreateLibrary(LibraryKind kind) { CreateLibraryAt(kind, LibraryFile(kind)); }

 public:
  // Also for the makers of broken files in parameter tables.
  static void CreateLibraryAt(LibraryKind kind, const fs::path& file) {
    CString error;
    ASSERT_TRUE(qzsuite::libdata::CreateLibraryFile(Wide(file), kind, error)) << Utf8(error);
  }

  // Runs SQL written by the test straight on a library file.
  static void Exec(const fs::path& file, const wchar_t* sql) {
    CSqliteDataBase db;
    ASSERT_TRUE(db.Open(Wide(file), false)) << Utf8(db.GetLastError());
    ASSERT_TRUE(db.Exec(sql)) << Utf8(db.GetLastError());
  }
  // Every row of a query, its columns joined with "|".
  static std::vector<std::string> Rows(const fs::path& file, const wchar_t* sql) {
    CSqliteDataBase db;
    std::vector<std::string> rows;
    if (!db.Open(Wide(file), false)) return {"cannot open: " + Utf8(db.GetLastError())};
    CSqliteDBStmt st(db);
    if (!st.Prepare(sql)) return {"cannot prepare: " + Utf8(db.GetLastError())};
    while (st.Step() == CSqliteDBStmt::eRow) {
      std::string row;
      for (int c = 0; c < st.GetColumnCount(); ++c) row += (c ? "|" : "") + Utf8(st.GetText(c));
      rows.push_back(row);
    }
    return rows;
  }


 protected:
  // How often a text was printed on the command line since the test began.
  static int Printed(const std::wstring& text) {
    const std::wstring& all = qzplat::HostConsole::Instance().Transcript();
    int count = 0;
    for (auto at = all.find(text); at != std::wstring::npos; at = all.find(text, at + text.size())) ++count;
    return count;
  }

  fs::path root_;
};

}  // namespace qzlibdata_test
