// The library windows (the picker, the new-bill dialog) opened on a fresh
// copy of a bundled sample project and its libraries, with a scripted UI
// driver and an owner window that keeps every message the picker's pages
// send (the texts copied while they are valid).
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "library/Dialog_QDDE_TAB.h"
#include "library/PickerMessages.h"
#include "platform/acad/host_console.h"
#include "platform/mfc/afxwin.h"
#include "platform/res/module_resources.h"
#include "platform/text/encoding.h"
#include "platform/ui/scripted_ui_driver.h"
#include "platform/ui/ui_lines.h"
#include "platform/ui/ui_render.h"
#include "resources/resource.h"
#include "suite/qzgrid/CVirtualGridCtrl.h"
#include "suite/qzprojdata/gridface/CGridFaceManager.h"
#include "suite/qzlibdata/sqlite/LibraryConnections.h"
#include "suite/qzprojdb/ProjectSession.h"
#include "suite/qztables/CSqliteDataBase.h"
#include "tests/unit/support/test_project.h"

namespace library_ui_test {

using qztest::support::Wide;
inline std::string U8(const std::wstring& s) { return qzplat::WideToUtf8(s); }
inline std::string U8(const CString& s) { return s.ToUtf8(); }

struct Sent {
  UINT message = 0;
  WPARAM id = 0;       // the ration id of the two ration messages
  std::string number;  // WM_OTHERITEM_QD: the bill number
  std::string code;    // and the node code
  bool operator==(const Sent& o) const {
    return message == o.message && id == o.id && number == o.number && code == o.code;
  }
};

inline std::ostream& operator<<(std::ostream& out, const Sent& s) {
  return out << s.message << " " << s.id << " " << s.number << " " << s.code;
}

class OwnerWindow : public CWnd {
 public:
  std::vector<Sent> sent;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_OTHERITEM_QD) {
      sent.push_back({message, 0, qzplat::WideToUtf8(reinterpret_cast<const wchar_t*>(wParam)),
                      qzplat::WideToUtf8(reinterpret_cast<const wchar_t*>(lParam))});
      return 0;
    }
    if (message == WM_OTHERITEM_QDRATION || message == WM_OTHERITEM_RATION) {
      sent.push_back({message, wParam, "", ""});
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class LibraryUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qzplat::res::SetResourceScript(nullptr, qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/qzeditother.rc"));
    CGridFaceManager::Instance()->SetFaceFolders({qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/gridfaces")});
    CVirtualGridCtrl::RegisterWindowClass(nullptr);
    qzplat::HostConsole::Instance().Reset();
    ASSERT_TRUE(owner.CreateEx(0, nullptr, L"owner", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
  }

  void TearDown() override {
    picker.reset();
    owner.DestroyWindow();
    qzsuite::CloseProject();
    qzsuite::libdata::CloseLibraryConnections();
    EXPECT_TRUE(ui.Verify()) << U8(ui.Report());
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }

  // A fresh copy of a sample ("project": bill mode, "project_quota": quota mode), opened.
  void OpenSample(const char* sample = "project") {
    dir_ = qztest::support::TestFolder("library_ui_");
    ASSERT_TRUE(qztest::support::CopySample(dir_, sample));
    ASSERT_TRUE(qztest::support::OpenSampleCopy(dir_));
  }

  // SQL of the test on the bill library of the copy, before the picker opens.
  void OnBillLibrary(const wchar_t* sql) {
    qzsuite::libdata::CloseLibraryConnections();
    CSqliteDataBase db;
    ASSERT_TRUE(db.Open(Wide(dir_ / "sysdata" / "清单库" / "bill.qzdb"), false)) << U8(db.GetLastError());
    ASSERT_TRUE(db.Exec(sql)) << U8(db.GetLastError());
  }

  // The editor's way of starting the picker.
  CDialog_QDDE_TAB& Open() {
    picker = std::make_unique<CDialog_QDDE_TAB>();
    EXPECT_TRUE(picker->Create(IDD_QDDE_TAB)) << U8(qzplat::LastDialogError());
    picker->SetOwnerHwnd(owner.GetSafeHwnd());
    picker->SetWindowPos(&CWnd::wndTopMost, 700, 200, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    return *picker;
  }

  void Do(const std::wstring& line) {
    const std::wstring error = qzplat::PerformUiLine(*picker, line);
    EXPECT_TRUE(error.empty()) << U8(line) << ": " << U8(error) << "\n" << U8(qzplat::RenderWindow(*picker));
  }

  // The shown control of an id among the picker's pages.
  CWnd* Shown(int id) {
    for (CWnd* child = picker->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
      if (!child->IsWindowVisible()) continue;
      if (CWnd* control = child->GetDlgItem(id)) return control;
    }
    return nullptr;
  }
  // The top-level texts of a tree, with the texts under each item indented by two blanks.
  std::vector<std::string> Items(int id) {
    auto* tree = static_cast<CTreeCtrl*>(Shown(id));
    std::vector<std::string> lines;
    if (!tree) return {"no tree"};
    for (HTREEITEM item = tree->GetRootItem(); item; item = tree->GetNextSiblingItem(item)) {
      lines.push_back(U8(tree->GetItemText(item)) + " =" + std::to_string(tree->GetItemData(item)));
      for (HTREEITEM child = tree->GetChildItem(item); child; child = tree->GetNextSiblingItem(child))
        lines.push_back("  " + U8(tree->GetItemText(child)) + " =" + std::to_string(tree->GetItemData(child)));
    }
    return lines;
  }

  qzplat::ScriptedUiDriver ui;
  OwnerWindow owner;
  std::unique_ptr<CDialog_QDDE_TAB> picker;
  std::filesystem::path dir_;
};

using Strings = std::vector<std::string>;

}  // namespace library_ui_test
