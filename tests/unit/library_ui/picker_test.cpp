// The library picker: its tabs by the project's bill mode, where its pages
// stand, what the pages list on a click and what a double click sends.
#include "library_ui_fixture.h"

#include <algorithm>

namespace library_ui_test {
namespace {

using PickerTest = LibraryUiTest;

// A path of tree texts joined by slashes. The last text contains blanks, so the UI lines that use
// it put the whole path in quotes.
const wchar_t* const kBillItem = L"房屋建筑与装饰工程/土石方工程/土方工程/010101002  挖一般土方";

// Returns the tab titles from left to right as UTF-8, so they compare directly with the literals
// in the cases.
std::vector<std::string> Tabs(CDialog_QDDE_TAB& picker) {
  auto* tab = static_cast<CTabCtrl*>(picker.GetDlgItem(IDC_QDDE_TAB));
  std::vector<std::string> titles;
  for (int i = 0; i < tab->GetItemCount(); ++i) {
    wchar_t text[64] = {};
    TCITEM item{};
    // The mask asks for the text alone. The control writes into the buffer given here, and
    // cchTextMax keeps it within the 64 characters.
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 64;
    tab->GetItem(i, &item);
    titles.push_back(qzplat::WideToUtf8(text));
  }
  return titles;
}

// All cases run in one test body, so each pass drops its picker and closes its project before the
// next OpenSample replaces dir_ and opens another one.
TEST_F(PickerTest, TheTabsFollowTheProjectsBillMode) {
  struct Case {
    const char* sample;
    const wchar_t* sql;  // on the project before it opens
    Strings tabs;
    int shownTree;  // the tree of the first page
  };
  const Case cases[] = {
      {"project", nullptr, {"清单", "定额"}, IDC_GJXX_QD_BILLTREE},
      {"project_quota", nullptr, {"定额"}, IDC_GJXX_DE_CHAPTERTREE},
      // A bill mode that cannot be read counts as a bill project.
      {"project_quota", L"DELETE FROM ProjectInfo WHERE parmname = 'QDMode'", {"清单", "定额"}, IDC_GJXX_QD_BILLTREE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sample);
    OpenSample(c.sample);
    if (c.sql) {
      // The row is deleted while the project is closed, and the project is opened again
      // afterwards, so the picker starts on the changed table.
      qzsuite::CloseProject();
      CSqliteDataBase db;
      ASSERT_TRUE(db.Open(Wide(dir_ / "project" / "project.qzdb"), false));
      ASSERT_TRUE(db.Exec(c.sql));
      db.Close();
      CString error;
      ASSERT_TRUE(qzsuite::OpenProject({Wide(dir_ / "project"), Wide(dir_ / "sysdata"), Wide(dir_)}, error));
    }
    CDialog_QDDE_TAB& p = Open();
    EXPECT_EQ(Tabs(p), c.tabs);
    // Shown skips hidden pages, so finding the tree proves that the first tab's page is the
    // visible one, not merely that it exists.
    EXPECT_NE(Shown(c.shownTree), nullptr) << U8(qzplat::RenderWindow(p));
    picker.reset();
    qzsuite::CloseProject();
  }
}

TEST_F(PickerTest, PagesStandOverTheTabsDisplayAreaWhereverThePickerIs) {
  OpenSample();
  CDialog_QDDE_TAB& p = Open();
  auto* tab = static_cast<CTabCtrl*>(p.GetDlgItem(IDC_QDDE_TAB));
  // Screen rectangles are turned into the picker's client coordinates, which makes the comparisons
  // independent of where the picker stands.
  auto placeOf = [&](CWnd* w) {
    CRect r;
    w->GetWindowRect(&r);
    p.ScreenToClient(&r);
    return r;
  };
  for (const wchar_t* line : {L"choose 203 定额", L"size 520 640", L"choose 203 清单"}) {
    SCOPED_TRACE(U8(std::wstring(line)));
    // The picker is moved before every step, so a page placed by screen coordinates would land in
    // the wrong spot. SWP_NOSIZE keeps the size, so the 520 by 640 of the second step still holds
    // in the third.
    p.SetWindowPos(nullptr, 40, 900, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Do(line);
    CRect display = placeOf(tab);
    // With FALSE, AdjustRect turns the tab's window rectangle into the area below its titles,
    // which the page must not leave.
    tab->AdjustRect(FALSE, &display);
    // Both pages have a ration tree, so the visible one leads to the current page whichever tab is
    // chosen.
    CWnd* page = Shown(IDC_GJXX_RATIONTREE)->GetParent();
    const CRect placed = placeOf(page);
    const CRect expected = placeOf(tab);
    EXPECT_EQ(placed.left, expected.left + 10);
    EXPECT_EQ(placed.top, expected.top + 35);
    EXPECT_EQ(placed.Width(), expected.Width() - 20);
    EXPECT_EQ(placed.Height(), expected.Height() - 50);
    EXPECT_TRUE(placed.left >= display.left && placed.top >= display.top && placed.right <= display.right &&
                placed.bottom <= display.bottom);
  }
}

// In the spec a title stands before $, a semicolon ends a group, commas separate entries and ~
// marks a range. The group 1-23,1-18,1-2~1-3 therefore comes out as 1-2, 1-3, 1-18, 1-23, and the
// untitled second group puts 1-18 at the top level. The number after each "=" is the item data:
// the ration id, or 0 for a title.
TEST_F(PickerTest, ABillItemListsItsQuotasByGroupInTheRationTablesOrder) {
  OpenSample();
  // A number named twice gives two nodes; the order is the ration table's.
  OnBillLibrary(L"UPDATE QDBill SET dechapter = '挖运$1-23,1-18,1-2~1-3;1-18' WHERE qdnumber = '010101002'");
  Open();
  Do(L"expand 264 房屋建筑与装饰工程");
  Do(L"expand 264 房屋建筑与装饰工程/土石方工程");
  Do(L"expand 264 房屋建筑与装饰工程/土石方工程/土方工程");
  Do(std::wstring(L"click 264 \"") + kBillItem + L"\"");
  EXPECT_EQ(Items(IDC_GJXX_RATIONTREE),
            (Strings{"挖运\\ =0", "  [1-2]\t人工挖土方 一、二类土 深1.5m以内\\m3 =2",
                     "  [1-3]\t人工挖土方 三类土 深1.5m以内\\m3 =3", "  [1-18]\t人工挖土方 三类土 深4m以内\\m3 =18",
                     "  [1-23]\t自卸汽车运土 运距1km以内\\m3 =23", "[1-18]\t人工挖土方 三类土 深4m以内\\m3 =18"}));
  // A chapter has no quota list: the list empties.
  Do(L"click 264 房屋建筑与装饰工程/土石方工程");
  EXPECT_EQ(Items(IDC_GJXX_RATIONTREE), Strings{});
}

TEST_F(PickerTest, DoubleClicksSendTheBillItemAndTheQuotasButNotTitlesOrChapters) {
  OpenSample();
  Open();
  Do(L"expand 264 房屋建筑与装饰工程");
  Do(L"expand 264 房屋建筑与装饰工程/土石方工程");
  Do(L"expand 264 房屋建筑与装饰工程/土石方工程/土方工程");
  Do(std::wstring(L"dblclick 264 \"") + kBillItem + L"\"");
  // The single click fills the quota list that the lines for control 265 work on. It sends nothing
  // itself.
  Do(std::wstring(L"click 264 \"") + kBillItem + L"\"");
  Do(L"dblclick 265 #0/#1");  // 1-3 under the title "人工挖土方\"
  Do(L"dblclick 265 #2");     // 1-23 at the top level
  Do(L"dblclick 265 #0");     // the title
  Do(L"dblclick 264 房屋建筑与装饰工程/土石方工程/土方工程");  // a chapter
  // The whole list is compared, so it also proves that the title and the chapter sent nothing.
  EXPECT_EQ(owner.sent, (std::vector<Sent>{{WM_OTHERITEM_QD, 0, "010101002", "010101002"},
                                           {WM_OTHERITEM_QDRATION, 3, "", ""},
                                           {WM_OTHERITEM_QDRATION, 23, "", ""}}));
}

// The tree text of these items is a bare name with a blank in it, unlike the sample's "010101002
// 挖一般土方". The bill number must therefore come from qdid and the node code from nodeid, not from
// the text.
TEST_F(PickerTest, APastedBillItemSendsItsBillNumberNotAWordOfItsName) {
  OpenSample();
  // The rows must be in the library before Open.
  OnBillLibrary(
      L"INSERT INTO QDRuleIndex_m (id, nodeid, nodename, qdid, unit, csxm) VALUES "
      L"(9001, '010101901', '挖淤泥 流砂', '010101901001', 'm3', ''),"
      L"(9002, '010101902', '无编号 清单', '', 'm3', '')");
  Open();
  Do(L"expand 264 房屋建筑与装饰工程");
  Do(L"expand 264 房屋建筑与装饰工程/土石方工程");
  Do(L"expand 264 房屋建筑与装饰工程/土石方工程/土方工程");
  Do(L"dblclick 264 \"房屋建筑与装饰工程/土石方工程/土方工程/挖淤泥 流砂\"");
  // An item without a bill number has nothing to assign.
  Do(L"dblclick 264 \"房屋建筑与装饰工程/土石方工程/土方工程/无编号 清单\"");
  EXPECT_EQ(owner.sent, (std::vector<Sent>{{WM_OTHERITEM_QD, 0, "010101901001", "010101901"}}));
}

// In the first case the second group has two $ signs. The 1-1 before it is kept, while the sound
// 1-3 after it is not shown, so reading stops at the bad group. In the second case the list starts
// normally at 1-23 and 1-24, and its length is left open.
TEST_F(PickerTest, AMalformedOrBoundlessSpecIsReportedWithWhatCouldBeShown) {
  struct Case {
    const wchar_t* dechapter;
    const wchar_t* message;
    Strings shown;  // the nodes shown (exact) or the first of them
    bool exact;
  };
  const Case cases[] = {
      {L"1-1;a$b$1-2;1-3", L"章节编号出错,1-1;a$b$1-2;1-3", {"[1-1]\t平整场地\\m2 =1"}, true},
      {L"1-23~1-2000000000", L"定额编号范围过大", {"[1-23]\t自卸汽车运土 运距1km以内\\m3 =23", "[1-24]\t自卸汽车运土 每增加1km\\m3 =24"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(std::wstring(c.dechapter)));
    OpenSample();
    // The spec goes between single quotes, so a case must not contain one itself. The joined
    // string is a temporary that lives until the end of this statement, long enough for the call.
    OnBillLibrary((std::wstring(L"UPDATE QDBill SET dechapter = '") + c.dechapter + L"' WHERE qdnumber = '010101002'").c_str());
    Open();
    Do(L"expand 264 房屋建筑与装饰工程");
    Do(L"expand 264 房屋建筑与装饰工程/土石方工程");
    Do(L"expand 264 房屋建筑与装饰工程/土石方工程/土方工程");
    // The click below raises the message box, so its answer has to be queued first.
    ui.ExpectMessageBox(IDOK, c.message);
    Do(std::wstring(L"click 264 \"") + kBillItem + L"\"");
    const Strings items = Items(IDC_GJXX_RATIONTREE);
    // For the open-ended case the prefix length is capped by the number of items, so a list that
    // is too short fails the comparison and is not read past its end.
    if (c.exact) EXPECT_EQ(items, c.shown);
    else EXPECT_EQ(Strings(items.begin(), items.begin() + std::min(items.size(), c.shown.size())), c.shown);
    picker.reset();
    qzsuite::CloseProject();
  }
}

TEST_F(PickerTest, TheQuotaPageListsAChaptersRationsAndSendsTheChosenOne) {
  OpenSample("project_quota");
  Open();
  Do(L"expand 270 土石方工程");
  Do(L"click 270 土石方工程/机械土石方");
  const Strings rations = Items(IDC_GJXX_RATIONTREE);
  // A fatal check, since rations[5] is read below.
  ASSERT_GE(rations.size(), 6u);
  EXPECT_EQ(rations[0], "[1-19]\t    推土机推土 运距20m以内\\m3 =19");
  EXPECT_EQ(rations[5], "[1-24]\t    自卸汽车运土 每增加1km\\m3 =24");
  Do(L"dblclick 265 #1");
  Do(L"click 270 土石方工程");  // a chapter with sub-chapters has no rations of its own
  EXPECT_EQ(Items(IDC_GJXX_RATIONTREE), Strings{});
  // From the quota page a ration goes out as WM_OTHERITEM_RATION, while the bill page uses
  // WM_OTHERITEM_QDRATION. Index 1 is the ration after 1-19, hence id 20.
  EXPECT_EQ(owner.sent, (std::vector<Sent>{{WM_OTHERITEM_RATION, 20, "", ""}}));
}

TEST_F(PickerTest, ThePickerAndItsPagesKeepTheFocus) {
  OpenSample();
  CDialog_QDDE_TAB& p = Open();
  EXPECT_EQ(p.SendMessage(WM_ACAD_KEEPFOCUS), 1);
  int pages = 0;
  for (CWnd* child = p.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
    // The ration tree tells the pages from the picker's other children. Visibility is not checked,
    // so the hidden page is counted and asked too.
    if (!child->GetDlgItem(IDC_GJXX_RATIONTREE)) continue;
    ++pages;
    EXPECT_EQ(child->SendMessage(WM_ACAD_KEEPFOCUS), 1);
  }
  EXPECT_EQ(pages, 2);
}

}  // namespace
}  // namespace library_ui_test

namespace library_ui_test {
namespace {

// A pure calculation that needs no window. For the tab (8, 8, 353, 443) the width is 345 - 20 =
// 325 and the height 435 - 50 = 385. The tab of 15 by 40 would give -5 and -10, which become 0,
// while the corner still moves by 10 and 35.
TEST(PickerPageRect, KeepsTheMarginsAndNeverGivesANegativeSize) {
  struct Case {
    CRect tab;
    int x, y, cx, cy;
  };
  for (const Case& c : {Case{CRect(8, 8, 353, 443), 18, 43, 325, 385}, Case{CRect(0, 0, 15, 40), 10, 35, 0, 0}}) {
    const library::PageRect r = library::PickerPageRect(c.tab);
    EXPECT_EQ((std::vector<int>{r.x, r.y, r.cx, r.cy}), (std::vector<int>{c.x, c.y, c.cx, c.cy}));
  }
}

}  // namespace
}  // namespace library_ui_test
