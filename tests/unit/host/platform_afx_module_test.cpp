#include <gtest/gtest.h>

#include <vector>

#include "platform/afx_module/afx_message_box.h"
#include "platform/afx_module/extension_module.h"
#include "platform/afx_module/module_registry.h"
#include "platform/ui_driver/ui_driver.h"
#include "platform/win/fileapi.h"

namespace {

class Recorder final : public qzplat::IUiDriver {
 public:
  int MessageBox(const std::wstring& text, const std::wstring& caption, UINT flags) override {
    seen.push_back(caption + L"|" + text + L"|" + std::to_wstring(flags));
    return IDNO;
  }
  bool RunModal(CWnd&) override { return false; }
  std::vector<std::wstring> seen;
};

TEST(AfxModuleTest, AfxMessageBoxGoesThroughTheDriverWithTheProgramsTitle) {
  Recorder recorder;
  qzplat::SetUiDriver(&recorder);
  EXPECT_EQ(AfxMessageBox(L"确定删除!", MB_YESNO | MB_ICONQUESTION), IDNO);
  qzplat::SetUiDriver(nullptr);
  EXPECT_EQ(recorder.seen, (std::vector<std::wstring>{L"qzhost|确定删除!|36"}));
}

TEST(AfxModuleTest, ModulesAreKnownByHandleWithTheirFiles) {
  HINSTANCE a = qzplat::RegisterModule(L"/opt/a.arx");
  HINSTANCE b = qzplat::RegisterModule(L"/opt/b.arx");
  EXPECT_NE(a, b);
  wchar_t buffer[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(a, buffer, MAX_PATH), 0u);
  EXPECT_STREQ(buffer, L"/opt/a.arx");
  qzplat::UnregisterModule(a);
  EXPECT_FALSE(qzplat::ModulePath(a).has_value());
  EXPECT_EQ(GetModuleFileNameW(a, buffer, MAX_PATH), 0u);
  // A handle is never handed out twice, so a stale one names nothing.
  HINSTANCE c = qzplat::RegisterModule(L"/opt/c.arx");
  EXPECT_NE(c, a);
  qzplat::UnregisterModule(b);
  qzplat::UnregisterModule(c);
}

TEST(AfxModuleTest, TheExtensionFrameRefusesUnknownModulesAndUnlinksOnTerm) {
  AFX_EXTENSION_MODULE unknown;
  EXPECT_FALSE(AfxInitExtensionModule(unknown, reinterpret_cast<HMODULE>(0x1234)));
  EXPECT_FALSE(unknown.bInitialized);

  HINSTANCE m = qzplat::RegisterModule(L"/opt/ext.arx");
  AFX_EXTENSION_MODULE ext;
  ASSERT_TRUE(AfxInitExtensionModule(ext, m));
  EXPECT_EQ(ext.hResource, m);
  new CDynLinkLibrary(ext);  // the chain owns it
  HINSTANCE n = qzplat::RegisterModule(L"/opt/other.arx");
  auto* other = new CDynLinkLibrary(n, n);
  EXPECT_EQ(qzplat::ResourceChain(), (std::vector<HINSTANCE>{n, m}));  // the latest first
  AfxTermExtensionModule(ext, FALSE);  // only the module's own entries go
  EXPECT_EQ(qzplat::ResourceChain(), (std::vector<HINSTANCE>{n}));
  delete other;
  EXPECT_TRUE(qzplat::ResourceChain().empty());
  qzplat::UnregisterModule(n);
  qzplat::UnregisterModule(m);
}

}  // namespace
