// A project in a fresh temporary folder, opened for the test and closed
// and removed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/text/cstring.h"
#include "platform/text/encoding.h"
#include "suite/qzprojdb/ProjectSession.h"

namespace qzprojdb_test {

inline CString Wide(const std::filesystem::path& p) { return CString(qzplat::Utf8ToWide(p.string())); }

class TempDir {
 public:
  // The path depends on the test name and the process id alone, so a second TempDir in the same
  // test would wipe and share the folder of the first.
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "qzprojdb_";
    if (info) name += std::string(info->test_suite_name()) + "_" + info->name();
    // Names of parameterized tests hold "/", which would otherwise make nested folders.
    for (auto& c : name)
      if (c == '/') c = '_';
    path_ = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // The error_code overload reports a failed removal without throwing, since an exception
    // leaving a destructor ends the process.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class ProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CString error;
    ASSERT_TRUE(qzsuite::CreateProject(ProjectDir(), error)) << error.ToUtf8();
    ASSERT_TRUE(qzsuite::OpenProject({ProjectDir(), Wide(dir_.path() / "sysdata"), Wide(dir_.path() / "app")}, error))
        << error.ToUtf8();
  }
  // Runs before dir_ is destroyed, so the project is closed by the time its folder is removed.
  void TearDown() override { qzsuite::CloseProject(); }

  CString ProjectDir() const { return Wide(dir_.path() / "project"); }
  std::filesystem::path DbFile() const { return dir_.path() / "project" / "project.qzdb"; }

  TempDir dir_;
};

}  // namespace qzprojdb_test
