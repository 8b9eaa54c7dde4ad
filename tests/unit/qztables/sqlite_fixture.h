// A fresh database file per test, under the build tree.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "suite/qztables/CSqliteDataBase.h"

namespace qztest {

class SqliteFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::path(QZ_BINARY_DIR) / "test_qztables_files" /
           (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "project.qzdb").wstring();
    ASSERT_TRUE(db.Open(path_.c_str())) << db.GetLastError().ToUtf8();
  }
  void TearDown() override {
    db.Close();
    std::filesystem::remove_all(dir_);
  }
  // Reopens the file, so that what is read next comes from disk.
  void Reopen() {
    db.Close();
    ASSERT_TRUE(db.Open(path_.c_str(), false)) << db.GetLastError().ToUtf8();
  }
  void Exec(const wchar_t* sql) { ASSERT_TRUE(db.Exec(sql)) << db.GetLastError().ToUtf8(); }

  std::filesystem::path dir_;
  std::wstring path_;
  CSqliteDataBase db;
};

}  // namespace qztest
