// The model check's windows as the user works them: the picker's boxes, the
// template chooser's refusals, the start page's buttons, the ignore list's
// boxes, the result window's ignore click, rule texts, location, zoom and
// docking.
#include <gtest/gtest.h>

#include "modelcheck/engine/CloudCheckModules.h"
#include "modelcheck/ui/CloudTemplates.h"
#include "modelcheck/ui/DlgCloudCheck.h"
#include "modelcheck/ui/DlgCloudCheckMain.h"
#include "modelcheck/ui/DlgCloudResult.h"
#include "modelcheck/ui/DlgCloudResultIgnore.h"
#include "platform/acad/db/highlight_observer.h"
#include "platform/acad/ed/command_line.h"
#include "platform/acad/ed/system_variables.h"
#include "platform/afx_module/acad_frame.h"
#include "platform/mfc/host_frame.h"
#include "platform/res/module_resources.h"
#include "platform/thread/ui_thread.h"
#include "platform/ui/scripted_ui_driver.h"
#include "platform/ui/ui_lines.h"
#include "resources/resource.h"
#include "suite/qzdrawer/SubCallBack.h"
#include "suite/qzgrid/CVirtualGridCtrl.h"
#include "suite/qzprojdata/gridface/CGridFaceManager.h"
#include "suite/qzprojdb/CSLComponentManager.h"
#include "suite/qzquantui/floorpicker/SL_UIFunction_ChooseFloorComType.h"
#include "suite/qzshared/paths/qzcommon_file_content.h"
#include "ui_fixture.h"

namespace mcui {
namespace {

// Common ground for the window tests: a test queues the expected dialogs in ui first and opens the
// window afterwards, because DoModal does not return until the script has closed the dialog.
// TearDown then asks the driver whether the script was fulfilled.
class WindowTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    qzplat::UiThread::Instance().BindToCurrentThread();
    // The dialogs are built from the resource script in the source tree, so the control ids the
    // tests use must match that file.
    qzplat::res::SetResourceScript(nullptr,
                                   qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/qzeditother.rc"));
    CGridFaceManager::Instance()->SetFaceFolders(
        {qzplat::Utf8ToWide(std::string(QZ_SOURCE_DIR) + "/resources/gridfaces")});
    CVirtualGridCtrl::RegisterWindowClass(nullptr);
    // The command line is one object for the whole process; commands left by an earlier test would
    // otherwise run in this one.
    qzplat::CommandLine::Instance().ClearQueue();
    // Floor id 2 is the one the windows show as 1层. Id and shown number differ, so a mix-up of the
    // two shows in the tests.
    AddFloor(2, 1, L"1");
    AddFloor(3, 2, L"2");
    // Categories 1 and 3 fill the picker's tabs 0 and 2. Module 1, with slmode 2, is absent from
    // tab 0, while 105 is listed there although its enable is 0, and 109 is listed although its
    // showstyle is 0.
    WriteModuleTable({{1, L"抗震等级", 1, 2, 2, 1},
                      {100, L"上下层砼等级", 1, 1, 3, 1},
                      {105, L"门窗名称", 1, 1, 1, 0},
                      {108, L"重复构件", 3, 3, 3, 1},
                      {109, L"缺少依附构件", 3, 2, 3, 1, 0},
                      {133, L"房间无门", 3, 1, 1, 1}});
    // Has to follow WriteModuleTable, since the set is read from the table just written.
    modules = LoadCloudCheckModules();
    ASSERT_TRUE(modules);
  }
  void TearDown() override {
    // The observer and the selection callback are process-wide, and the observer of
    // ResultWindowTest captures the fixture. Both are taken off before the fixture is destroyed.
    qzplat::SetHighlightObserver(nullptr);
    SubCallBack::SubUIControl::SetReSetUI_SelComponent(nullptr);
    EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
    ProjectFixture::TearDown();
  }
  // Reads the picker's shown tab in row order as pairs of module id and tick. The id comes from
  // the item data, so the result does not depend on the texts shown.
  static std::vector<std::pair<int, bool>> Listed(CDialog& d) {
    auto* list = static_cast<CListCtrl*>(d.GetDlgItem(IDC_CLOUDPICK_LIST));
    std::vector<std::pair<int, bool>> out;
    for (int i = 0; i < list->GetItemCount(); ++i)
      out.emplace_back(static_cast<int>(list->GetItemData(i)), list->GetCheck(i) != FALSE);
    return out;
  }
  static bool Checked(CDialog& d, int id) { return d.IsDlgButtonChecked(id) == BST_CHECKED; }

  qzplat::ScriptedUiDriver ui;
  // Owned here and lent as a raw pointer to the start page and the result window, so it must
  // outlive both.
  std::unique_ptr<CDataSet_CloudCheck> modules;
};

// A click handled twice would put the mark back, and 100 would still be ticked in the second
// listing.
TEST_F(WindowTest, OneClickOnAPickerRowChangesItsMarkOnce) {
  std::vector<std::pair<int, bool>> before, after;
  // allAfterInvert starts as the opposite of the expected value, so a callback that did not run
  // would fail the test.
  bool allTicked = false, allAfterInvert = true;
  ui.ExpectDialog(IDD_DLG_CLOUDCHECKMAIN)
      .Call([&](CDialog& d) { before = Listed(d); })
      .Do(L"check 234 #0 0")
      .Call([&](CDialog& d) {
        after = Listed(d);
        allTicked = Checked(d, IDC_CLOUDPICK_ALL);
      })
      .Click(IDC_CLOUDPICK_TAB3)
      .Click(IDC_CLOUDPICK_INVERT)
      .Call([&](CDialog& d) { allAfterInvert = Checked(d, IDC_CLOUDPICK_ALL); })
      .Click(IDC_CLOUDPICK_OK);
  CDlgCloudCheckMain picker;
  // 100 lies on tab 0 and 108 on tab 2, so both tabs start with one mark.
  picker.SetModuleListText({100, 108});
  ASSERT_EQ(picker.DoModal(), IDOK);
  // Tab 0 of the quantity edition: 100 and 105 (1 is the rebar edition's).
  EXPECT_EQ(before, (std::vector<std::pair<int, bool>>{{100, true}, {105, false}}));
  EXPECT_EQ(after, (std::vector<std::pair<int, bool>>{{100, false}, {105, false}}));
  EXPECT_FALSE(allTicked);
  // Inverting leaves 108 without a mark, so the tab is not fully ticked and the box must not be
  // either.
  EXPECT_FALSE(allAfterInvert);
  AcArray<int> types;
  picker.GetCheckTypes(types);
  // 100 is missing because the click made on tab 0 survives the change of tab; inverting tab 2
  // does not touch it.
  EXPECT_EQ(types.vec(), (std::vector<int>{109, 133}));  // tab 2 inverted: 108 off, 109 and 133 on
}

// The first run ticks all and cancels, so the list stays at 108. The second run does the same but
// confirms.
TEST_F(WindowTest, SelectAllTicksTheShownTabAndCancelDropsEverything) {
  ui.ExpectDialog(IDD_DLG_CLOUDCHECKMAIN).Check(IDC_CLOUDPICK_ALL, 1).Click(IDC_CLOUDPICK_CANCEL);
  CDlgCloudCheckMain picker;
  picker.SetModuleListText({108});
  EXPECT_EQ(picker.DoModal(), IDCANCEL);
  AcArray<int> types;
  picker.GetCheckTypes(types);
  EXPECT_EQ(types.vec(), (std::vector<int>{108}));

  ui.ExpectDialog(IDD_DLG_CLOUDCHECKMAIN).Check(IDC_CLOUDPICK_ALL, 1).Click(IDC_CLOUDPICK_OK);
  CDlgCloudCheckMain again;
  again.SetModuleListText({108});
  ASSERT_EQ(again.DoModal(), IDOK);
  // Tab 0 adds 100 and 105 to the 108 already chosen on tab 2. 109 and 133 stay out because their
  // tab was not the one shown.
  EXPECT_EQ(again.ListText(), L"100,105,108");
}

TEST_F(WindowTest, TemplatesAreSavedRefusedAndLoadedThroughTheChooser) {
  // The template exists beforehand, to be refused as a name when saving and to be chosen when
  // loading.
  ASSERT_TRUE(SaveCloudTemplate(L"常用", L"133"));
  ui.ExpectDialog(IDD_DLG_CLOUDCHECKMAIN)
      .Click(IDC_CLOUDPICK_SAVETEMPLATE)
      .Click(IDC_CLOUDPICK_LOADTEMPLATE)
      .Click(IDC_CLOUDPICK_OK);
  // The chooser opened for saving. It stays open after a refusal, so one script tries three names:
  // one already taken, one with a dot, and one with leading spaces, which is accepted.
  ui.ExpectDialog(IDD_DLG_CLOUDMODULESELECT)
      .SetText(IDC_CLOUDTEMPLATE_NAME, L"常用")
      .Ok()
      .ExpectMessageBox(IDOK, kCloudTemplateNameExists)
      .SetText(IDC_CLOUDTEMPLATE_NAME, L"  a.b")
      .Ok()
      .ExpectMessageBox(IDOK, kCloudTemplateBadName)
      .SetText(IDC_CLOUDTEMPLATE_NAME, L"  新的")
      .Ok();
  // The chooser opened for loading: OK without a choice is refused, then the existing template is
  // taken.
  ui.ExpectDialog(IDD_DLG_CLOUDMODULESELECT)
      .Ok()
      .ExpectMessageBox(IDOK, kCloudTemplateChooseOne)
      .Choose(IDC_CLOUDTEMPLATE_LIST, L"常用")
      .Ok();
  CDlgCloudCheckMain picker;
  picker.SetModuleListText({100, 108});
  ASSERT_EQ(picker.DoModal(), IDOK);
  CString saved;
  // The file is found under the name without its leading spaces, so the chooser cut them before
  // saving.
  ASSERT_TRUE(qzcommon::GetFileContent(GetCloudTemplatePath(L"新的"), saved));
  EXPECT_EQ(saved, L"100,108");
  // Loading replaces the choice rather than adding to it: 100 and 108 are gone, though the
  // template saved a moment earlier still holds them.
  EXPECT_EQ(picker.ListText(), L"133");
}

TEST_F(WindowTest, AFailedWriteIsReportedAndTheChooserStaysOpen) {
  // A plain file takes the folder's name, so no folder can be made there and the save has to fail.
  // The temporary stream is closed at the end of this statement, before the dialogs open.
  std::ofstream(SysData() / "BIM文件") << "not a folder";
  ui.ExpectDialog(IDD_DLG_CLOUDCHECKMAIN).Click(IDC_CLOUDPICK_SAVETEMPLATE).Click(IDC_CLOUDPICK_CANCEL);
  // The chooser needs its own Cancel after the message, which shows that the failure did not close
  // it.
  ui.ExpectDialog(IDD_DLG_CLOUDMODULESELECT)
      .SetText(IDC_CLOUDTEMPLATE_NAME, L"a")
      .Ok()
      .ExpectMessageBox(IDOK, kCloudTemplateSaveFailed)
      .Cancel();
  CDlgCloudCheckMain picker;
  EXPECT_EQ(picker.DoModal(), IDCANCEL);
}

TEST_F(WindowTest, TheStartPageTakesATemplateTheFloorsAndThePicker) {
  // Only positive numbers survive the reading: x, 0, -5 and the empty piece after the last comma
  // are dropped, leaving 3 and 108. The 3 is kept although the module table has no such row.
  ASSERT_TRUE(SaveCloudTemplate(L"t", L"3,x,0,-5,108,"));
  CRect before, after;
  ui.ExpectDialog(IDD_DLG_CLOUDCHECK)
      .Call([&](CDialog& d) { d.GetWindowRect(&before); })
      .Click(IDC_CLOUDSTART_TEMPLATE)
      .Click(IDC_CLOUDSTART_FLOORS)
      .Click(IDC_CLOUDSTART_CUSTOM)
      .Call([&](CDialog& d) { d.GetWindowRect(&after); })
      .Click(IDOK);
  ui.ExpectDialog(IDD_DLG_CLOUDMODULESELECT).Choose(IDC_CLOUDTEMPLATE_LIST, L"t").Ok();
  // Taking the mark off 1层 removes floor id 2 and leaves floor id 3.
  ui.ExpectDialog(SL_UIFunction::kChooseFloorComTypeDialogId).Do(L"check 1001 1层 0").Ok();
  // The picker opens with the template's choice, so 108 is ticked on its tab. It is then
  // cancelled, which must leave the page's list as it was.
  std::vector<std::pair<int, bool>> listed;
  ui.ExpectDialog(IDD_DLG_CLOUDCHECKMAIN).Click(IDC_CLOUDPICK_TAB3).Call([&](CDialog& d) {
    listed = Listed(d);
  }).Click(IDC_CLOUDPICK_CANCEL);
  CDlgCloudCheck page;
  page.SetModuleDataSet(modules.get());
  ASSERT_EQ(page.DoModal(), IDOK);
  EXPECT_EQ(page.CheckTypes().vec(), (std::vector<int>{3, 108}));
  EXPECT_EQ(page.FloorIds().vec(), (std::vector<int>{3}));
  EXPECT_FALSE(page.ComTypes().isEmpty());
  EXPECT_EQ(listed, (std::vector<std::pair<int, bool>>{{108, true}, {109, false}, {133, false}}));
  // The rectangles are taken before the first click and after the picker closes, so a page moved
  // aside for the other dialogs must have returned.
  EXPECT_EQ(before.left, after.left);
  EXPECT_EQ(before.Width(), after.Width()) << "back at its place after the picker";
  // Started: remembered for the next run.
  CDlgCloudCheck next;
  EXPECT_EQ(next.CheckTypes().vec(), (std::vector<int>{3, 108}));

  // Closed with 393: nothing remembered.
  ui.ExpectDialog(IDD_DLG_CLOUDCHECK).Click(IDC_CLOUDSTART_CUSTOM).Click(IDC_CLOUDSTART_CLOSE);
  // The picker is confirmed here, so the page itself holds a changed list when it is closed. A new
  // page must still start from the list of the last started run.
  ui.ExpectDialog(IDD_DLG_CLOUDCHECKMAIN).Check(IDC_CLOUDPICK_ALL, 1).Click(IDC_CLOUDPICK_OK);
  EXPECT_EQ(next.DoModal(), IDCANCEL);
  CDlgCloudCheck third;
  EXPECT_EQ(third.CheckTypes().vec(), (std::vector<int>{3, 108}));
}

// ----------------------------------------------------------- result views

ComIdErrorInfo Finding(int type, int floor, int comId, int comType, const wchar_t* name, int enable = 1) {
  ComIdErrorInfo f;
  f.checkType = type;
  f.floorId = floor;
  f.comId = comId;
  f.comType = comType;
  f.comName = name;
  f.message = CString(name) + L"有误";
  f.enable = enable;
  return f;
}

// Adds an open drawing, floor 3 as the current floor, and recorders for highlighting and zooming,
// so that the result window's effects can be compared as text.
class ResultWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    qzplat::EnsureHostFrame();
    ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
    db = acDocManager->curDocument()->database();
    CSLComponentManager::Instance()->SetCurFloorID(3);
    // Handles are recorded as text in the order of the calls. Both lists grow through the whole
    // test, so the size checks count everything since SetUp.
    qzplat::SetHighlightObserver([this](const AcDbEntity& e, bool on) {
      (on ? lit : unlit).push_back(e.objectId().handle().ascii());
    });
    // Stands in for the real command and keeps its words, joined by spaces, instead of changing a
    // view.
    qzplat::CommandLine::Instance().AddBuiltIn(L"ZOOM", [this](const std::vector<std::wstring>& words) {
      std::wstring text = L"zoom";
      for (const auto& w : words) text += L" " + w;
      zooms.push_back(text);
    });
  }
  // The zoom commands the window sent, run now.
  std::vector<std::wstring> Zooms() {
    zooms.clear();
    qzplat::CommandLine::Instance().RunQueued();
    return zooms;
  }
  // The window goes first, while the module set, the observer and the drawing it may use still
  // exist. It is null when a test failed before Open.
  void TearDown() override {
    if (window) {
      window->DestroyWindow();
      delete window;
    }
    // The ZOOM handler captures the fixture, so it must not stay registered after it.
    qzplat::CommandLine::Instance().RemoveBuiltIns();
    qzplat::CommandLine::Instance().ClearQueue();
    // System variables are shared by the process; the origin and the view from above are put back
    // for the tests that follow.
    auto& vars = qzplat::SystemVariables::Instance();
    vars.Assign(L"UCSORG", qzplat::SysVarValue::Point3d(0, 0, 0));
    vars.Assign(L"VIEWDIR", qzplat::SysVarValue::Point3d(0, 0, 1));
    WindowTest::TearDown();
  }
  // Draws a column on floor 3 from height 0 to 3000 and returns its id, whose handle ties a
  // finding to the entity.
  AcDbObjectId Column(double x, int comId) {
    auto* c = new CQzAcPole();
    c->SetInsertPt(AcGePoint3d(x, 0, 0));
    c->SetSize(500, 500);
    c->SetComType(201);
    c->SetComId(comId);
    c->SetFloorId(3);
    c->SetBG(0, 3000);
    AcDbObjectId id;
    EXPECT_EQ(CGUtilDb::append(c, id, db), 1);
    return id;
  }
  // Creates the window modeless, so the test goes on while it is open. Call it once per test:
  // TearDown destroys just the window held in the member. The rules have to be set before
  // ReloadView, which builds the tree from them and the results.
  void Open(const CCheckResultMap& results) {
    window = new CDlgCloudResult(nullptr);
    window->SetModuleDataSet(modules.get());
    ASSERT_TRUE(window->Create(IDD_DLG_CLOUDRESULT, nullptr));
    window->SetResults(results);
    window->ReloadView();
    window->ShowWindow(SW_SHOW);
  }
  // Rows count from 1, and rule rows are searched as well as findings; the first match wins and -1
  // means not shown. Look a row up again after each rebuild, because its number may have changed.
  int RowOf(const wchar_t* name) const {
    const CCloudResultTree& t = window->Tree();
    for (int r = 1; r <= t.RowCount(); ++r)
      if (t.rows.GetAsString(L"name", r) == name) return r;
    return -1;
  }
  // Carries out one scripted user action on the result window; an empty answer is what the tests
  // take as success.
  std::wstring Do(const std::wstring& line) { return qzplat::PerformUiLine(*window, line); }

  AcDbDatabase* db = nullptr;
  CDlgCloudResult* window = nullptr;
  std::vector<std::wstring> lit, unlit, zooms;
};

TEST_F(ResultWindowTest, IgnoringARowRebuildsSoLaterClicksHitTheirOwnFindings) {
  CCheckResultMap results;
  results.Merge(108, CheckFindingList{Finding(108, 3, 11, 201, L"KZ1"), Finding(108, 3, 12, 201, L"KZ2")});
  results.Merge(109, CheckFindingList{Finding(109, 3, 13, 201, L"KZ3"), Finding(109, 3, 14, 201, L"KZ4")});
  Open(results);
  const int rule = RowOf(L"重复构件");
  ASSERT_EQ(rule, 1);
  // The method column ignores what lies under the row. On the rule's row that is both findings of
  // 108, so KZ1 and KZ2 leave the tree together.
  EXPECT_EQ(Do(L"click 307 1 method"), L"");
  EXPECT_EQ(RowOf(L"KZ1"), -1);
  // The window was given results by const reference, yet the change shows here: the map and the
  // window share the same finding lists.
  EXPECT_EQ(results.Get(108)->GetAt(0).enable, 0);
  EXPECT_EQ(results.Get(108)->GetAt(1).enable, 0);
  // The counters wait for the next reload.
  CString total;
  window->GetDlgItemText(IDC_CLOUDRESULT_TOTAL, total);
  EXPECT_EQ(total, L"已检查出 4 项");
  // With the rows of 108 gone, KZ4 has moved up. The click must reach the finding now at that row,
  // not the one that stood there before the rebuild.
  const int kz4 = RowOf(L"KZ4");
  ASSERT_GT(kz4, 0);
  EXPECT_EQ(Do(L"click 307 " + std::to_wstring(kz4) + L" method"), L"");
  EXPECT_EQ(results.Get(109)->GetAt(1).enable, 0) << "the click reached KZ4";
  EXPECT_EQ(results.Get(109)->GetAt(0).enable, 1);

  // The ignore list: a direct click on the select-all box ticks all, a
  // second clears all; a header click toggles as the box would.
  std::vector<int> afterFirst, afterSecond, afterHeader;
  // Reads the marks of the ignored findings across the rules, here KZ1, KZ2 and KZ4, hence three
  // numbers. The cast is valid because it is used only in the script of the ignore dialog.
  auto enables = [](CDialog& d) {
    std::vector<int> e;
    auto& ignore = static_cast<CDlgCloudResultIgnore&>(d);
    for (int i = 0; i < ignore.Results().GetSize(); ++i)
      for (const ComIdErrorInfo& f : *ignore.Results().GetValueAt(i)) e.push_back(f.enable);
    return e;
  };
  // The marks run through all on, all off, all on by the header and all off again. The second
  // header click matters: it leaves nothing ticked, so the click on row 1 marks exactly KZ1 and
  // KZ2 for the restore.
  ui.ExpectDialog(IDD_DLG_CLOUDRESULTIGNORE)
      .Click(IDC_CLOUDIGNORE_ALL)
      .Call([&](CDialog& d) { afterFirst = enables(d); })
      .Click(IDC_CLOUDIGNORE_ALL)
      .Call([&](CDialog& d) { afterSecond = enables(d); })
      .Do(L"click 307 0 4")
      .Call([&](CDialog& d) { afterHeader = enables(d); })
      .Do(L"click 307 0 4")
      .Do(L"click 307 1 4")  // the 重复构件 row: both its findings
      .Click(IDC_CLOUDIGNORE_RESTORE)
      .Click(IDC_CLOUDRESULT_CLOSE);
  // Opens the ignore list and returns after it has closed, so its script must already be queued.
  EXPECT_EQ(Do(L"click 416"), L"");
  EXPECT_EQ(afterFirst, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(afterSecond, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(afterHeader, (std::vector<int>{1, 1, 1}));
  // KZ1 and KZ2 are back and active; KZ4 stays ignored, out of the list.
  EXPECT_GT(RowOf(L"KZ1"), 0);
  EXPECT_GT(RowOf(L"KZ2"), 0);
  EXPECT_EQ(RowOf(L"KZ4"), -1);
  EXPECT_EQ(window->IgnoredResults().CountOf(109), 1);
  EXPECT_EQ(window->IgnoredResults().Get(109)->GetAt(0).enable, 0);
  EXPECT_EQ(window->IgnoredResults().CountOf(108), 0);
}

TEST_F(ResultWindowTest, TheRuleTextsOfAFinding) {
  CCheckResultMap results;
  results.Merge(108, CheckFindingList{Finding(108, 3, 11, 201, L"KZ1")});
  // 555 has no row in the module table; its finding is still listed and can be clicked.
  results.Merge(555, CheckFindingList{Finding(555, 3, 12, 201, L"KZ2")});
  Open(results);
  CString name, message, source, method, other;
  ui.ExpectDialog(IDD_DLG_CLOUDRESULTDETAIL).Call([&](CDialog& d) {
    d.GetDlgItemText(IDC_CLOUDDETAIL_NAME, name);
    d.GetDlgItemText(IDC_CLOUDDETAIL_MESSAGE, message);
    d.GetDlgItemText(IDC_CLOUDDETAIL_SOURCE, source);
    d.GetDlgItemText(IDC_CLOUDDETAIL_METHOD, method);
  }).Click(IDC_CLOUDDETAIL_OK);
  EXPECT_EQ(Do(L"click 307 " + std::to_wstring(RowOf(L"KZ1")) + L" source"), L"");
  EXPECT_EQ(name, L"重复构件");
  EXPECT_EQ(message, L"KZ1有误");
  EXPECT_EQ(source, L"依据108");
  EXPECT_EQ(method, L"方法108");
  // A rule the table lacks: four empty fields; an inner row opens nothing.
  ui.ExpectDialog(IDD_DLG_CLOUDRESULTDETAIL).Call([&](CDialog& d) {
    d.GetDlgItemText(IDC_CLOUDDETAIL_MESSAGE, other);
  }).Click(IDC_CLOUDDETAIL_CLOSE);
  EXPECT_EQ(Do(L"click 307 " + std::to_wstring(RowOf(L"KZ2")) + L" source"), L"");
  EXPECT_EQ(other, L"");
  // No dialog is scripted for this click, so one that opened would be unexpected.
  EXPECT_EQ(Do(L"click 307 1 source"), L"");
}

TEST_F(ResultWindowTest, LocatingLightsTheFindingAndItsPartnersAndZooms) {
  const AcDbObjectId a = Column(0, 11), b = Column(2000, 12), c = Column(4000, 13);
  // The finding owns column a and names b as its partner; locating it must light both, though only
  // a is its own.
  ComIdErrorInfo pair = Finding(108, 3, 11, 201, L"KZ1");
  pair.handle = a.handle();
  pair.relHandles.append(b.handle());
  ComIdErrorInfo single = Finding(108, 3, 13, 201, L"KZ3");
  single.handle = c.handle();
  ComIdErrorInfo data = Finding(130, 3, 14, 201, L"KZ4");  // no handle: the suite selects it
  // Lies on floor 2 while floor 3 is current, so locating it ends in a message instead of a
  // highlight.
  ComIdErrorInfo other = Finding(108, 2, 15, 201, L"KZ5");
  CCheckResultMap results;
  results.Merge(108, CheckFindingList{pair, single, other});
  results.Merge(130, CheckFindingList{data});
  Open(results);
  // The callback below captures nothing, so its record has to be static. It is cleared because a
  // static outlives one run of the test.
  static std::vector<std::pair<int, int>> selected;
  selected.clear();
  SubCallBack::SubUIControl::SetReSetUI_SelComponent([](int id, int type) { selected.emplace_back(id, type); });

  // A UCS far from the origin: the view direction stays a direction.
  qzplat::SystemVariables::Instance().Assign(L"UCSORG", qzplat::SysVarValue::Point3d(5000, 5000, -1));
  EXPECT_EQ(Do(L"dblclick 307 " + std::to_wstring(RowOf(L"KZ1")) + L" 1"), L"");
  // The finding's own entity comes first, then its partner.
  EXPECT_EQ(lit, (std::vector<std::wstring>{a.handle().ascii(), b.handle().ascii()}));
  // The window frames column a, which stands at x 0; the partner at x 2000 lies outside it. The
  // 5000 offset of the UCS leaves no trace in the numbers.
  EXPECT_EQ(Zooms(), (std::vector<std::wstring>{L"zoom w -500,-500,0 500,500,3000"}));
  EXPECT_TRUE(window->Highlight().IsActive());

  // The next one un-lights the first pair.
  EXPECT_EQ(Do(L"dblclick 307 " + std::to_wstring(RowOf(L"KZ3")) + L" 1"), L"");
  EXPECT_EQ(unlit, (std::vector<std::wstring>{a.handle().ascii(), b.handle().ascii()}));

  // A horizontal view zooms directly.
  Zooms();
  // A direction with no z part looks at the drawing from the side; no ZOOM command may be queued
  // then.
  qzplat::SystemVariables::Instance().Assign(L"VIEWDIR", qzplat::SysVarValue::Point3d(1, 0, 0));
  EXPECT_EQ(Do(L"dblclick 307 " + std::to_wstring(RowOf(L"KZ1")) + L" 1"), L"");
  EXPECT_TRUE(Zooms().empty());

  EXPECT_EQ(Do(L"dblclick 307 " + std::to_wstring(RowOf(L"KZ4")) + L" 1"), L"");
  EXPECT_EQ(selected, (std::vector<std::pair<int, int>>{{14, 201}}));

  // The message must be queued before the double click that raises it. It names floor id 2 by its
  // shown name.
  ui.ExpectMessageBox(IDOK, L"1层 非当前楼层，请切换为当前楼层");
  EXPECT_EQ(Do(L"dblclick 307 " + std::to_wstring(RowOf(L"KZ5")) + L" 1"), L"");
}

TEST_F(ResultWindowTest, WhatIsForgottenIsUnlitInItsOwnDrawingOnly) {
  const AcDbObjectId a = Column(0, 11);
  ComIdErrorInfo f = Finding(108, 3, 11, 201, L"KZ1");
  f.handle = a.handle();
  CCheckResultMap results;
  results.Merge(108, CheckFindingList{f});
  Open(results);
  Do(L"dblclick 307 " + std::to_wstring(RowOf(L"KZ1")) + L" 1");
  ASSERT_EQ(lit.size(), 1u);
  // The drawing with the column is still current, so forgetting the highlight must also switch it
  // off there.
  window->ResetHighLight();
  EXPECT_EQ(unlit.size(), 1u) << "forgotten in its own drawing: un-lit";

  Do(L"dblclick 307 " + std::to_wstring(RowOf(L"KZ1")) + L" 1");
  // Two in total: one from each locate, as the list is not emptied in between.
  ASSERT_EQ(lit.size(), 2u);
  // Another floor's drawing becomes current; the old ids are not opened.
  acDocManager->closeAll();
  // db still refers to the drawing taken in SetUp, so Column must not be called from here on
  // unless db is set again.
  ASSERT_EQ(acDocManager->appContextNewDocument(), Acad::eOk);
  window->ClearResults();
  // Still the one from ResetHighLight: clearing drops the highlight without touching an entity of
  // the closed drawing.
  EXPECT_EQ(unlit.size(), 1u);
  EXPECT_FALSE(window->Highlight().IsActive());
}

TEST_F(ResultWindowTest, DockAndUndockComeBackToTheFirstPlace) {
  CCheckResultMap results;
  Open(results);
  // Gives the window a known place before docking, to be compared with the place it returns to.
  window->CenterWindow(nullptr);
  CRect first;
  window->GetWindowRect(&first);
  EXPECT_EQ(Do(L"click 396"), L"");
  EXPECT_TRUE(window->IsDocked());
  CRect docked, view;
  window->GetWindowRect(&docked);
  acedGetAcadDwgView()->GetWindowRect(&view);
  // Docked, the window sits at the lower left of the drawing view and is lower than before.
  EXPECT_EQ(docked.left, view.left);
  EXPECT_EQ(docked.bottom, view.bottom);
  EXPECT_LT(docked.Height(), first.Height());
  // The dock button is off while docked, so a second docking cannot replace the remembered place
  // with the docked one.
  EXPECT_FALSE(window->GetDlgItem(IDC_CLOUDRESULT_DOCK)->IsWindowEnabled());
  EXPECT_EQ(Do(L"click 394"), L"");
  CRect back;
  window->GetWindowRect(&back);
  // Size and position are compared separately, since docking changes both.
  EXPECT_EQ(back.Width(), first.Width());
  EXPECT_EQ(back.Height(), first.Height());
  EXPECT_EQ(back.left, first.left);
  EXPECT_EQ(back.top, first.top);
  EXPECT_FALSE(window->IsDocked());
}

}  // namespace
}  // namespace mcui
