// Project folders of the unit tests: one temporary folder per test, with a
// new project in it or a copy of a built sample. Header-only, since every
// folder of tests/unit is a program of its own.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/text/cstring.h"
#include "platform/text/encoding.h"
#include "suite/qzprojdb/ProjectSession.h"

namespace qztest::support {

inline CString Wide(const std::filesystem::path& p) { return CString(qzplat::Utf8ToWide(p.string())); }

// <temp>/<prefix><suite>_<test>_<pid>, the '/' of parameterised names made
// '_'; anything left there by an earlier run is removed first. The test
// removes the folder when it ends.
inline std::filesystem::path TestFolder(const std::string& prefix) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = prefix;
  if (info) name += std::string(info->test_suite_name()) + "_" + info->name();
  for (auto& c : name)
    if (c == '/') c = '_';
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  return folder;
}

// A new project in folder/project, opened with the system data folder
// folder/sysdata and the program folder folder/app.
inline ::testing::AssertionResult CreateAndOpenProject(const std::filesystem::path& folder) {
  CString error;
  if (!qzsuite::CreateProject(Wide(folder / "project"), error)) return ::testing::AssertionFailure() << error.ToUtf8();
  if (!qzsuite::OpenProject({Wide(folder / "project"), Wide(folder / "sysdata"), Wide(folder / "app")}, error))
    return ::testing::AssertionFailure() << error.ToUtf8();
  return ::testing::AssertionSuccess();
}

// The built sample ("project": bill mode, "project_quota": quota mode)
// copied to folder/project, and the built system data to folder/sysdata.
inline ::testing::AssertionResult CopySample(const std::filesystem::path& folder, const char* sample) {
  const std::filesystem::path samples = std::filesystem::path(QZ_BINARY_DIR) / "samples";
  if (!std::filesystem::exists(samples / sample / "project.qzdb"))
    return ::testing::AssertionFailure() << "the sample projects are missing: build the target qzsamples first";
  std::filesystem::create_directories(folder);
  std::filesystem::copy(samples / sample, folder / "project", std::filesystem::copy_options::recursive);
  std::filesystem::copy(samples / "sysdata", folder / "sysdata", std::filesystem::copy_options::recursive);
  return ::testing::AssertionSuccess();
}

// Opens the copy CopySample made (the program folder is folder itself).
inline ::testing::AssertionResult OpenSampleCopy(const std::filesystem::path& folder) {
  CString error;
  if (!qzsuite::OpenProject({Wide(folder / "project"), Wide(folder / "sysdata"), Wide(folder)}, error))
    return ::testing::AssertionFailure() << error.ToUtf8();
  return ::testing::AssertionSuccess();
}

}  // namespace qztest::support
