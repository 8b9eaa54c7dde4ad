// The type-change configuration read from the system data folder: a file
// that gives nothing is named to the user with its path, and the dialog
// then offers nothing.
#include "conversion_fixture.h"

#include "platform/res/module_resources.h"
#include "resources/resource.h"
#include "tools/Dialog_GjLxChange.h"

namespace gjlx_test {
namespace {

// Checks what the user is told when the type-change configuration cannot be read from disk. Each
// test puts a missing or useless file at ConfigPath and then lets the configuration or the dialog
// load it from there. The message must begin with the path as ShownPath spells it.
class ConfigFileTest : public ConversionTest {
 public:
  std::filesystem::path ConfigPath() const { return dir_ / "sysdata" / "界面数据" / "ChangeComType.xml"; }
  // The path as the module names it.
  std::string ShownPath() const { return (dir_ / "sysdata").string() + "\\界面数据\\ChangeComType.xml"; }
};

TEST_F(ConfigFileTest, AFileThatGivesNothingIsNamedWithItsPath) {
  struct Case {
    // make puts the path into the state under test, and why is the part of the message that tells
    // this cause from the others.
    const char* what;
    std::function<void(ConfigFileTest&)> make;
    const char* why;
  } cases[] = {
      {"missing", [](ConfigFileTest&) {}, "文件不存在"},
      {"empty", [](ConfigFileTest& t) { t.WriteFile(t.ConfigPath(), ""); }, "文件为空"},
      {"only blanks", [](ConfigFileTest& t) { t.WriteFile(t.ConfigPath(), " \r\n"); }, "XML 格式错误"},
      {"a folder in its place", [](ConfigFileTest& t) { std::filesystem::create_directories(t.ConfigPath()); },
       "无法打开"},
  };
  for (const Case& c : cases) {
    // Clears what the previous round left, be it file or folder. The "missing" case relies on it,
    // since its own step does nothing.
    std::filesystem::remove_all(ConfigPath());
    c.make(*this);
    CChangeComTypeConfig config;
    EXPECT_TRUE(config.GetSources().empty()) << c.what;
    EXPECT_TRUE(config.GetTabList().IsEmpty()) << c.what;
    const std::string message = U8(config.GetLoadMessage());
    // A find result of 0 means that the message starts with this text, not merely that it contains
    // it.
    EXPECT_EQ(message.find("读取构件类型转换配置文件失败: " + ShownPath()), 0u) << c.what << ": " << message;
    EXPECT_NE(message.find(c.why), std::string::npos) << c.what << ": " << message;
  }
}

TEST_F(ConfigFileTest, TheDialogOverAnEmptyFileSaysSoAndOffersNothing) {
  // The file is emptied before the dialog object exists, so the bad content is in place whenever
  // the dialog reads it.
  WriteFile(ConfigPath(), "");
  qzplat::res::SetResourceScript(nullptr, qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/qzeditother.rc"));
  File(1, 101, L"KL1", {});
  CDialog_GjLxChange dialog;
  ui.ExpectDialog(IDD_DLG_GJLXCHANGE)
      .Call([](CDialog& d) {
        EXPECT_EQ(static_cast<CTabCtrl*>(d.GetDlgItem(IDC_GJLX_TAB))->GetItemCount(), 0);
      })
      .Cancel();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
  // One message and no more; the ASSERT also guards the access to the first entry below.
  ASSERT_EQ(ui.MessageBoxes().size(), 1u);
  const std::string shown = qzplat::WideToUtf8(ui.MessageBoxes()[0].text);
  EXPECT_EQ(shown.find("读取构件类型转换配置文件失败: " + ShownPath()), 0u) << shown;
  EXPECT_EQ(Type(1), 101) << "nothing is converted";
}

}  // namespace
}  // namespace gjlx_test
