// The model check's tests on a fresh copy of the built sample installation:
// the copy opened as the project, the whole check's selection for an edition,
// a finding's handle as text. Header-only, like the rest of this folder.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "modelcheck/datarules/CloudCheckRun.h"
#include "modelcheck/engine/CheckRegistry.h"
#include "modelcheck/engine/CloudCheckModules.h"
#include "platform/text/encoding.h"
#include "suite/qzlibdata/sqlite/LibraryConnections.h"
#include "suite/qzprojdb/CProjectVar.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "tests/unit/support/test_project.h"

namespace qztest::support {

// Copies the sample "project" and the system data into a folder of the test's
// own and opens it (the program folder is folder/app); closes all the check
// and the project opened when the test ends.
class SampleCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = TestFolder("modelcheck_sample_");
    ASSERT_TRUE(CopySample(root_, "project"));
    CString error;
    ASSERT_TRUE(qzsuite::OpenProject({Wide(root_ / "project"), Wide(root_ / "sysdata"), Wide(root_ / "app")}, error))
        << error.ToUtf8();
  }
  void TearDown() override {
    DestroyCheckRegistry();
    qzsuite::libdata::CloseLibraryConnections();
    qzsuite::CloseProject();
    CProjectVar::Instance()->SetRunMode(0);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // Every check type, floor and component type, in the edition runMode
  // (0 quantity, 1 rebar), which it sets.
  static CloudCheckSelection SelectAll(int runMode) {
    CProjectVar::Instance()->SetRunMode(runMode);
    CloudCheckSelection selection;
    GetAllCheckSelection(selection.checkTypes, selection.floors, selection.comTypes);
    return selection;
  }

  std::filesystem::path root_;
};

// A finding's handle in hex, "" for none.
inline std::string HandleText(const AcDbHandle& h) { return h.isNull() ? "" : qzplat::WideToUtf8(h.ascii()); }

}  // namespace qztest::support
