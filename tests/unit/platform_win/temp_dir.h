// A fresh directory per test, removed afterwards, with helpers that build
// module-style ("\"-separated) paths inside it.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/text/encoding.h"

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qz_winfs_XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    wroot_ = qzplat::Utf8ToWide(root_.string());
  }
  void TearDown() override {
    std::error_code ec;
    // Read-only files made by a test must not stop the clean-up.
    for (auto& e : std::filesystem::recursive_directory_iterator(root_, ec))
      std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(root_, ec);
  }

  // root + "\" + rel, as the module glues its paths.
  std::wstring W(const std::wstring& rel) const { return wroot_ + L"\\" + rel; }
  // The native path of a "/"-separated relative path.
  std::filesystem::path N(const std::wstring& rel) const { return root_ / qzplat::WideToUtf8(rel); }

  void WriteBytes(const std::wstring& rel, const std::string& bytes) const {
    std::ofstream(N(rel), std::ios::binary) << bytes;
  }
  std::string ReadBytes(const std::wstring& rel) const {
    std::ifstream in(N(rel), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::filesystem::path root_;
  std::wstring wroot_;
};
