// The type-change dialog and its pages: tabs of the floor, the source and
// target combos, checks by component (names may repeat), "全选", marks set
// by hand kept across changes, and OK converting the checked components.
#include "conversion_fixture.h"

#include "platform/res/module_resources.h"
#include "resources/resource.h"
#include "tools/Dialog_GjLxChange.h"

namespace gjlx_test {
namespace {

// What a page last showed.
struct FakeControls : ITypeChangeControls {
  // Lists are kept as comma-joined text, so one comparison covers content, order and count.
  void ShowSources(const CStringArray& names, const CString& selected) override {
    sources = Join(names);
    source = U8(selected);
  }
  void ShowTargets(const CStringArray& names, const CString& selected) override {
    targets = Join(names);
    target = U8(selected);
  }
  // The marks run parallel to the labels, one character each: "xx-" means the first two are
  // checked. The second list is not recorded. The text changes only when the page fills its
  // controls, so a test calls FillControls again after changing marks.
  void ShowComponents(const CStringArray& labels, const CStringArray&, const CUIntArray& marks) override {
    items = Join(labels);
    checks.clear();
    for (int i = 0; i < marks.GetSize(); ++i) checks += marks[i] ? "x" : "-";
  }
  static std::string Join(const CStringArray& names) {
    std::string out;
    for (int i = 0; i < names.GetSize(); ++i) out += (i ? "," : "") + U8(names[i]);
    return out;
  }
  std::string sources, source, targets, target, items, checks;
};

class PageTest : public ConversionTest {
 protected:
  void SetUp() override {
    // The base class opens the project and makes floor 1 current; the components can be filed only
    // after that.
    ConversionTest::SetUp();
    // Components 1 and 2 share a name on purpose, 4 belongs to another source of the same tab, and
    // 5 lies on the other floor and must not appear or change.
    File(1, 101, L"KL1", {});
    File(2, 101, L"KL1", {});
    File(3, 101, L"KL2", {});
    File(4, 104, L"JL1", {});
    File(5, 101, L"KL9", {}, {}, kBasement);
    // Dialogs are built from the resource script in the source tree, so it has to be set before
    // DoModal. QZ_SOURCE_DIR must come from the build.
    qzplat::res::SetResourceScript(nullptr, qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/qzeditother.rc"));
  }
};

TEST_F(PageTest, ComponentsOfOneNameAreCheckedEachOnItsOwn) {
  auto logic = Logic();
  CTabPageInfo page(logic->Config(), L"梁");
  page.Init(kFloor);
  // The page holds the components of its sources together, so JL1 is in the list although the
  // combo first shows the frame beams.
  EXPECT_EQ(page.ComIds, (std::vector<int>{1, 2, 3, 4})) << "the floor's beams of the tab's sources";
  FakeControls shown;
  page.FillControls(shown);
  EXPECT_EQ(shown.sources, "框架梁,井字梁");
  EXPECT_EQ(shown.source, "框架梁");
  EXPECT_EQ(shown.targets, "次梁,井字梁");
  EXPECT_EQ(shown.target, "次梁");
  // Only the shown source is listed, and the two equal names remain two entries.
  EXPECT_EQ(shown.items, "KL1,KL1,KL2");
  page.SetChecked(2, true);
  page.SetChecked(1, true);
  // Checking a component twice must not enter it twice.
  page.SetChecked(1, true);
  page.FillControls(shown);
  EXPECT_EQ(shown.checks, "xx-");
  // The checked ids come in the order in which they were checked, 2 before 1, while the list shows
  // its marks in its own order.
  EXPECT_EQ(page.GetCheckedIds(), (std::vector<int>{2, 1}));
  page.SetChecked(2, false);
  EXPECT_EQ(page.GetCheckedIds(), (std::vector<int>{1}));
  page.SetChecked(99, true);  // not on the page
  EXPECT_EQ(page.GetCheckedIds(), (std::vector<int>{1}));
}

TEST_F(PageTest, CheckAllCoversTheShownSourceAndIsRememberedPerSource) {
  auto logic = Logic();
  CTabPageInfo page(logic->Config(), L"梁");
  page.Init(kFloor);
  page.CheckAll(true);
  EXPECT_EQ(page.GetAllChecked(), 1);
  // Component 4 belongs to the page but not to the shown source, so it stays unchecked.
  EXPECT_EQ(page.GetCheckedIds(), (std::vector<int>{1, 2, 3}));
  page.SetSource(L"井字梁", L"框架梁");
  // The state of the check-all box is kept for each source: 0 here, and 1 again after the return
  // to the frame beams below.
  EXPECT_EQ(page.GetAllChecked(), 0);
  FakeControls shown;
  page.FillControls(shown);
  EXPECT_EQ(shown.items, "JL1");
  EXPECT_EQ(shown.targets, "框架梁");
  page.SetSource(L"框架梁", L"次梁");
  EXPECT_EQ(page.GetAllChecked(), 1);
  page.CheckAll(false);
  EXPECT_TRUE(page.GetCheckedIds().empty());
}

TEST_F(PageTest, ACaptionThatNoEntryHasShowsNothing) {
  auto logic = Logic();
  CTabPageInfo page(logic->Config(), L"板");
  page.Init(kFloor);
  // The header of kConfig has no such tab. Init then leaves an empty page, and filling the
  // controls from it must still work.
  EXPECT_EQ(page.SrcNames.GetSize(), 0);
  EXPECT_TRUE(page.ComIds.empty());
  FakeControls shown;
  page.FillControls(shown);
  EXPECT_EQ(shown.items, "");
}

// GetDlgItemText works for any control with a text, so the help text is read through this function
// as well.
std::string ComboText(CDialog& d, int id) {
  CString text;
  d.GetDlgItemText(id, text);
  return U8(text);
}

TEST_F(PageTest, TheDialogChecksByHandKeepsMarksAcrossChangesAndConvertsOnOk) {
  // The dialog is given a configuration of its own, so no logic from the fixture is involved.
  CDialog_GjLxChange dialog(std::make_unique<CChangeComTypeConfig>(
      Ansi(kConfig), ChangeComTypeFloorFilter{false, [](int t) { return t / 100 * 100 != 500; }}, 5));
  // The steps are only recorded here and run inside DoModal; Verify afterwards tells whether they
  // were all used.
  ui.ExpectDialog(IDD_DLG_GJLXCHANGE)
      .Call([](CDialog& d) {
        auto& tab = *static_cast<CTabCtrl*>(d.GetDlgItem(IDC_GJLX_TAB));
        // Of the four tabs in the header, the foundations' one drops out, because the predicate is
        // false for the 500s.
        EXPECT_EQ(tab.GetItemCount(), 3) << "the foundations' tab is not shown above the base floor";
        EXPECT_EQ(ComboText(d, IDC_GJLX_SOURCE), "框架梁");
        EXPECT_EQ(ComboText(d, IDC_GJLX_TARGET), "次梁");
        EXPECT_EQ(ComboText(d, IDC_GJLX_HELP), "帮助");
      })
      .Do(L"check 284 #1")  // the second KL1, by hand
      .Choose(IDC_GJLX_SOURCE, L"井字梁")
      .Call([](CDialog& d) { EXPECT_EQ(ComboText(d, IDC_GJLX_TARGET), "框架梁"); })
      .Choose(IDC_GJLX_SOURCE, L"框架梁")
      .Call([](CDialog& d) {
        auto& tree = *static_cast<CTreeCtrl*>(d.GetDlgItem(IDC_GJLX_TREE));
        HTREEITEM first = tree.GetRootItem();
        EXPECT_FALSE(tree.GetCheck(first));
        EXPECT_TRUE(tree.GetCheck(tree.GetNextSiblingItem(first))) << "the mark set by hand is kept";
      })
      .Choose(IDC_GJLX_TAB, L"柱")
      .Choose(IDC_GJLX_TAB, L"梁")
      .Ok();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
  // Just the second of the two beams named KL1 was marked, so conversion goes by component id and
  // not by name.
  EXPECT_EQ(Type(1), 101);
  EXPECT_EQ(Type(2), 102);
  EXPECT_EQ(Type(3), 101);
  EXPECT_EQ(Type(5), 101) << "another floor's beam";
}

TEST_F(PageTest, CheckAllThenOkConvertsEachComponentOnce) {
  CDialog_GjLxChange dialog(std::make_unique<CChangeComTypeConfig>(
      Ansi(kConfig), ChangeComTypeFloorFilter{false, [](int t) { return t / 100 * 100 != 500; }}, 5));
  // The dialog opens on the first tab with the frame beams shown, so the box covers components 1
  // to 3.
  ui.ExpectDialog(IDD_DLG_GJLXCHANGE).Check(IDC_GJLX_CHECKALL).Ok();
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(Type(1), 102);
  EXPECT_EQ(Type(2), 102);
  EXPECT_EQ(Type(3), 102);
  EXPECT_EQ(Name(1), "KL1");
  // Both are frame beams called KL1; the first takes the name in the target type and the second
  // gets a suffix.
  EXPECT_EQ(Name(2), "KL1_1");
  // JL1 is on the same tab under another source, which the box does not cover.
  EXPECT_EQ(Type(4), 104);
}

TEST_F(PageTest, ALongCaptionIsFoundAgainAfterATabChange) {
  // With 70 characters, a caption read back from the tab control into a shorter buffer would no
  // longer match its page.
  const std::wstring caption(70, L'梁');
  std::wstring config = kConfig;
  const std::wstring from = L"Name=\"梁\\100;";
  // Because the search text starts with Name=", it meets the first tab only; the second tab called
  // 梁 keeps its caption. If the header in kConfig changes so that the text is not found, replace
  // throws out_of_range.
  config.replace(config.find(from), from.size(), L"Name=\"" + caption + L"\\100;");
  CDialog_GjLxChange dialog(std::make_unique<CChangeComTypeConfig>(
      Ansi(config.c_str()), ChangeComTypeFloorFilter{false, [](int t) { return t / 100 * 100 != 500; }}, 5));
  ui.ExpectDialog(IDD_DLG_GJLXCHANGE)
      .Choose(IDC_GJLX_TAB, L"柱")
      .Do(L"choose 283 #0")
      .Call([&](CDialog& d) {
        EXPECT_EQ(ComboText(d, IDC_GJLX_SOURCE), "框架梁");
        // CurrentTab must hold the whole caption, not a shortened one.
        EXPECT_EQ(U8(dialog.CurrentTab), qzplat::WideToUtf8(caption));
      })
      .Cancel();
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
}

}  // namespace
}  // namespace gjlx_test
