// What the window layer's tests share: the test resource script, and a
// fixture with a scripted UI driver of its own.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/mfc/afxwin.h"
#include "platform/res/module_resources.h"
#include "platform/text/encoding.h"
#include "platform/ui/scripted_ui_driver.h"
#include "platform/ui/ui_lines.h"
#include "tests/unit/mfc/fixtures/ui_test_ids.h"

namespace uitest {

inline std::wstring FixturePath(const char* name) {
  return qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/tests/unit/mfc/fixtures/" + name);
}

// The program's resources are the test script (the tests link no module).
inline void UseTestResources() {
  static const bool done = [] {
    qzplat::res::SetResourceScript(nullptr, FixturePath("ui_test.rc"));
    return true;
  }();
  (void)done;
}

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { UseTestResources(); }
  void TearDown() override { EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report()); }

  qzplat::ScriptedUiDriver ui;
};

// The text of a window as CString.
inline std::wstring TextOf(const CWnd* w) {
  CString s;
  if (w) w->GetWindowText(s);
  return s.str();
}

}  // namespace uitest
