// The selection of a run without windows: template names, files and lists,
// the picker's marks on the filtered module table, and the start page's
// remembered check types per edition.
#include <gtest/gtest.h>

#include "modelcheck/engine/CloudCheckModules.h"
#include "modelcheck/ui/CloudCheckMarks.h"
#include "modelcheck/ui/CloudCheckStartModel.h"
#include "modelcheck/ui/CloudTemplates.h"
#include "suite/qzcomps/CGJType_ListArray.h"
#include "suite/qzshared/paths/qzcommon_file_content.h"
#include "suite/qzshared/paths/qzmfc_paths.h"
#include "suite/qzuikit/ui/CFaceRecorder.h"
#include "ui_fixture.h"

namespace mcui {
namespace {

// Copies into a std::vector, which gtest can compare and print element by element.
std::vector<int> Ids(const AcArray<int>& a) { return std::vector<int>(a.vec().begin(), a.vec().end()); }

// Entries are read as leading integers, so "1.5" gives 1, and results that aren't positive are
// dropped. Order and duplicates are kept.
TEST(CheckTypeListTest, ParseAndJoin) {
  const struct {
    const wchar_t* text;
    std::vector<int> ids;
  } cases[] = {{L"3,x,0,-5,107,", {3, 107}}, {L"", {}},          {L"108,108", {108, 108}},
               {L" 112 ,1.5", {112, 1}},      {L",,,", {}},       {L"+3,-0", {3}}};
  for (const auto& c : cases) {
    // The 99 put in beforehand must be gone after the call: parsing replaces the array and doesn't
    // append to it.
    AcArray<int> ids{99};
    ParseCheckTypeList(c.text, ids);
    EXPECT_EQ(Ids(ids), c.ids) << CString(c.text).ToUtf8();
  }
  EXPECT_EQ(JoinCheckTypeList({}), L"");
  EXPECT_EQ(JoinCheckTypeList({3, 107, 108}), L"3,107,108");
}

// Leading blanks are cut before the checks, so "  a" collides with the listed "a", but trailing
// blanks stay part of the name. The comparison with the list is case-sensitive. The output name is
// filled for refused input too.
TEST(TemplateNameTest, TheNameRules) {
  CStringArray listed;
  listed.Add(L"a");
  listed.Add(L"常用");
  const struct {
    const wchar_t* typed;
    const wchar_t* message;
    const wchar_t* name;
  } cases[] = {{L"", kCloudTemplateEmptyName, L""},
               {L"   ", kCloudTemplateEmptyName, L""},
               {L"  b", L"", L"b"},
               {L"b  ", L"", L"b  "},
               {L"a", kCloudTemplateNameExists, L"a"},
               {L"  a", kCloudTemplateNameExists, L"a"},
               {L"A", L"", L"A"},
               {L"a.b", kCloudTemplateBadName, L"a.b"},
               {L"x/y", kCloudTemplateBadName, L"x/y"},
               {L"q\"", kCloudTemplateBadName, L"q\""},
               {L"a|b", kCloudTemplateUnusableName, L"a|b"},
               {L"a\tb", kCloudTemplateUnusableName, L"a\tb"}};
  for (const auto& c : cases) {
    CString name;
    EXPECT_EQ(CheckNewCloudTemplateName(c.typed, listed, name), c.message) << CString(c.typed).ToUtf8();
    EXPECT_EQ(name, c.name) << CString(c.typed).ToUtf8();
  }
  // The text lists the characters it refuses. "|" and the tab aren't among them, which is why
  // those two cases expect the other message.
  EXPECT_EQ(CString(kCloudTemplateBadName), L"不能输入\\/:*?'\"<>.，请重新输入!");
}

TEST(TemplateNameTest, EachEditionListsItsOwnPrefixAtTheStart) {
  CStringArray files;
  for (const wchar_t* f : {L"sl_a", L"gj_a", L"x_gj_b", L"gj_", L"sl_常用", L"GJ_c"}) files.Add(f);
  CStringArray names;
  // True selects "gj_" and false "sl_", matched with case and only at the start, so "x_gj_b" and
  // "GJ_c" drop out. A bare "gj_" is kept as an empty name.
  CloudTemplateNamesOfEdition(files, true, names);
  ASSERT_EQ(names.GetSize(), 2);
  EXPECT_EQ(names[0], L"a");
  EXPECT_EQ(names[1], L"");
  // The array still holds the two names of the first call; a size of 2 afterwards shows that it is
  // cleared before filling.
  CloudTemplateNamesOfEdition(files, false, names);
  ASSERT_EQ(names.GetSize(), 2);
  EXPECT_EQ(names[1], L"常用");
}

class TemplateFileTest : public ProjectFixture {};

TEST_F(TemplateFileTest, SavingCreatesTheFoldersAndNeverOverwrites) {
  CStringArray names;
  ListCloudTemplates(names);
  EXPECT_EQ(names.GetSize(), 0);  // no folder yet
  ASSERT_TRUE(SaveCloudTemplate(L"常用 ", L"3,107"));
  // The trailing blank of the typed name reaches the file name unchanged, behind the edition's
  // prefix.
  EXPECT_TRUE(fs::is_regular_file(SysData() / "BIM文件" / "云检查" / "sl_常用 "));
  CString text;
  ASSERT_TRUE(qzcommon::GetFileContent(GetCloudTemplatePath(L"常用 "), text));
  EXPECT_EQ(text, L"3,107");
  // The same name in another case names the same file on the target's
  // file system: refused, the file kept.
  EXPECT_TRUE(CloudTemplateFileExists(L"常用 "));
  ASSERT_TRUE(SaveCloudTemplate(L"Aa", L"108"));
  EXPECT_TRUE(CloudTemplateFileExists(L"aA"));
  EXPECT_FALSE(SaveCloudTemplate(L"aA", L"1"));
  AcArray<int> ids;
  // Still 108: the refused save under "aA" must not have touched the contents of "Aa".
  LoadCloudTemplate(L"Aa", ids);
  EXPECT_EQ(Ids(ids), std::vector<int>{108});

  // Run mode 1 is the rebar edition. The folder now holds "sl_" files, yet the list is empty
  // because each edition sees its own prefix only.
  CProjectVar::Instance()->SetRunMode(1);
  ListCloudTemplates(names);
  EXPECT_EQ(names.GetSize(), 0);
  // The name was used before, but the other prefix makes it a different file, so nothing is
  // overwritten. An empty list is a valid template.
  ASSERT_TRUE(SaveCloudTemplate(L"常用 ", L""));
  ListCloudTemplates(names);
  ASSERT_EQ(names.GetSize(), 1);
  // The array still holds 108 from the earlier load, so an empty result proves that loading clears
  // it first.
  LoadCloudTemplate(L"常用 ", ids);
  EXPECT_TRUE(ids.isEmpty());
  // A template removed after it was listed loads as an empty list.
  LoadCloudTemplate(L"gone", ids);
  EXPECT_TRUE(ids.isEmpty());
}

TEST_F(TemplateFileTest, AFolderThatCannotBeMadeFailsTheSave) {
  // A file where the folder should be.
  std::ofstream(SysData() / "BIM文件") << "x";
  // The failure has to come back as the return value, since the caller gets no other sign that
  // nothing was stored.
  EXPECT_FALSE(SaveCloudTemplate(L"a", L"3"));
}

// ------------------------------------------------------------------ marks

std::unique_ptr<NDataModelDataSet> Modules() {
  auto set = std::make_unique<CDataSet_CloudCheck>();
  set->EnsureFields();
  // The expectations below rest on slmode: 1 is quantity only, 2 rebar only, 3 both. The column
  // catagory counts from 1 while the tabs count from 0, so tab 0 shows the rows with catagory 1.
  const struct {
    int id, catagory, slmode, enable;
    const wchar_t* name;
  } rows[] = {{1, 1, 2, 1, L"抗震等级"},  {3, 1, 2, 1, L"搭接"},   {100, 1, 3, 1, L"上下层"},
              {105, 1, 1, 0, L"门窗名称"}, {106, 2, 2, 1, L"配筋"},  {107, 1, 2, 1, L"钢筋格式"},
              {108, 3, 3, 1, L"重复"},     {112, 3, 3, 0, L"远离"}, {133, 3, 1, 1, L"房间无门"}};
  for (const auto& r : rows) {
    const int row = set->InsertRow(0);
    set->SetAsInteger(L"id", row, r.id);
    set->SetAsInteger(L"catagory", row, r.catagory);
    set->SetAsInteger(L"slmode", row, r.slmode);
    set->SetAsInteger(L"enable", row, r.enable);
    set->SetAsString(L"name", row, r.name);
  }
  return set;
}

// Gives the (id, mark) pairs of the shown category only; marks in other tabs show up through
// BuildListText.
std::vector<std::pair<int, int>> Shown(const CCloudCheckMarks& marks) {
  std::vector<std::pair<int, int>> out;
  for (const auto& item : marks.Items()) out.emplace_back(item.id, item.enable);
  return out;
}

TEST(CheckMarksTest, AListTextMarksExactlyItsModulesInEveryCategory) {
  CCloudCheckMarks marks(Modules(), true);
  marks.ShowCategory(0);
  // The table's marks, the quantity-only module 105 hidden.
  EXPECT_EQ(Shown(marks), (std::vector<std::pair<int, int>>{{1, 1}, {3, 1}, {100, 1}, {107, 1}}));
  // Modules missing from the text lose their marks, in hidden tabs too: 108 starts enabled in tab
  // 2 and would otherwise appear in the list text below.
  marks.ApplyListText(L"3,107");
  EXPECT_EQ(Shown(marks), (std::vector<std::pair<int, int>>{{1, 0}, {3, 1}, {100, 0}, {107, 1}}));
  EXPECT_FALSE(marks.AllMarked());
  EXPECT_EQ(marks.BuildListText(), L"3,107");
  // "3" is no "03": ids are matched as their exact text.
  marks.ApplyListText(L"03,1,108");
  EXPECT_EQ(marks.BuildListText(), L"1,108");
  // Applying a text that marks a module of another tab doesn't switch tabs.
  EXPECT_EQ(marks.Category(), 0);
}

TEST(CheckMarksTest, SetAllActsOnTheShownCategoryOnly) {
  CCloudCheckMarks marks(Modules(), false);
  // Clears the marks 108 and 133 got from the table, so tab 2 starts with none. The mark on 100 in
  // tab 0 is the witness that the bulk operations below leave other tabs alone.
  marks.ApplyListText(L"100");
  EXPECT_TRUE(marks.SelectCategory(2));
  EXPECT_FALSE(marks.SelectCategory(2));  // the tab shown already
  EXPECT_EQ(Shown(marks), (std::vector<std::pair<int, int>>{{108, 0}, {112, 0}, {133, 0}}));
  marks.SetAllInCategory(CCloudCheckMarks::kMarkAll);
  EXPECT_TRUE(marks.AllMarked());
  // The text collects the marks of every category, not just of the shown one.
  EXPECT_EQ(marks.BuildListText(), L"100,108,112,133");
  marks.SetAllInCategory(CCloudCheckMarks::kInvert);  // all marked: all unmarked
  EXPECT_FALSE(marks.AllMarked());
  EXPECT_EQ(marks.BuildListText(), L"100");
  marks.SetMark(112, 1);
  // Each mark flips by itself: 112 was the only one set, so 108 and 133 become marked and 112
  // unmarked.
  marks.SetAllInCategory(CCloudCheckMarks::kInvert);
  EXPECT_EQ(marks.BuildListText(), L"100,108,133");
  marks.SetAllInCategory(CCloudCheckMarks::kMarkNone);
  EXPECT_EQ(marks.BuildListText(), L"100");
  // Tab 1 holds only the rebar module 106: empty in this edition, "全选" ticked.
  marks.SelectCategory(1);
  EXPECT_TRUE(marks.Items().empty());
  EXPECT_TRUE(marks.AllMarked());
}

TEST(CheckMarksTest, WithoutATableNothingIsShown) {
  // A null table is accepted, and the calls after it must cope with having no rows.
  CCloudCheckMarks marks(nullptr, false);
  marks.ApplyListText(L"3");
  EXPECT_EQ(marks.BuildListText(), L"");
  EXPECT_TRUE(marks.Items().empty());
}

// ------------------------------------------------------------ start page

class StartModelTest : public ProjectFixture {
 protected:
  void SetUp() override {
    // gtest calls only the most derived SetUp, so the fixture's own has to be called here, before
    // the floors and the table are added.
    ProjectFixture::SetUp();
    AddFloor(2, 1, L"1");
    AddFloor(3, 2, L"2");
    // The last two columns are slmode and enable. Module 1 is rebar only, and 105 is quantity only
    // and not enabled, which tells the edition's default list apart from the enabled rows.
    WriteModuleTable({{1, L"抗震等级", 1, 2, 2, 1},
                      {100, L"上下层砼等级", 1, 1, 3, 1},
                      {105, L"门窗名称", 1, 1, 1, 0},
                      {108, L"重复构件", 3, 3, 3, 1}});
  }
};

TEST_F(StartModelTest, FirstRunTakesTheEditionDefaultThenTheRememberedTypes) {
  CCloudCheckStartModel model;
  model.LoadDefaults();
  // The default takes the edition's modules whatever their enable flag, so 105 is included.
  EXPECT_EQ(Ids(model.checkTypes), (std::vector<int>{100, 105, 108}));
  EXPECT_EQ(Ids(model.floorIds), (std::vector<int>{2, 3}));
  EXPECT_FALSE(model.comTypes.isEmpty());
  model.checkTypes = {108, 105};
  model.SaveSelection();
  CCloudCheckStartModel next;
  next.LoadDefaults();
  // The remembered order is kept and isn't sorted by id.
  EXPECT_EQ(Ids(next.checkTypes), (std::vector<int>{108, 105}));
  EXPECT_EQ(Ids(next.floorIds), (std::vector<int>{2, 3}));  // floors start anew

  // The rebar edition remembers apart.
  CProjectVar::Instance()->SetRunMode(1);
  CCloudCheckStartModel rebar;
  rebar.LoadDefaults();
  EXPECT_EQ(Ids(rebar.checkTypes), (std::vector<int>{1, 100, 108}));
  // Neither id is in the module table; the selection is stored as it stands, without a check
  // against the table.
  rebar.checkTypes = {3, 107};
  rebar.SaveSelection();
  EXPECT_EQ(CFaceRecorder(CCloudCheckStartModel::kSection).GetValue(L"GJ_MODULELIST", L"", 1000), L"3,107");
  // Each edition writes a key of its own, so the rebar save left this value alone.
  EXPECT_EQ(CFaceRecorder(CCloudCheckStartModel::kSection).GetValue(L"SL_MODULELIST", L"", 1000), L"108,105");
}

TEST_F(StartModelTest, AnEmptyRememberedListOpensWithTheEnabledModules) {
  CCloudCheckStartModel model;
  model.checkTypes = {};
  model.SaveSelection();  // an empty template was loaded and started
  model.LoadDefaults();
  EXPECT_EQ(Ids(model.checkTypes), (std::vector<int>{100, 105, 108}));  // empty value: the default stays
  // A value without usable id leaves none; the page then takes the enabled
  // rows of the edition.
  CFaceRecorder(CCloudCheckStartModel::kSection).WriteValue(L"SL_MODULELIST", L"x,0");
  model.LoadDefaults();
  EXPECT_TRUE(model.checkTypes.isEmpty());
  auto modules = LoadCloudCheckModules();
  model.SelectEnabledIfEmpty(modules.get());
  // Module 105 is missing because it isn't enabled, and 1 because it belongs to the rebar edition.
  EXPECT_EQ(Ids(model.checkTypes), (std::vector<int>{100, 108}));
  model.SelectEnabledIfEmpty(modules.get());  // not empty: unchanged
  EXPECT_EQ(Ids(model.checkTypes), (std::vector<int>{100, 108}));
}

}  // namespace
}  // namespace mcui

namespace mcui {
namespace {

class TypeCatalogueTest : public ProjectFixture {};

TEST_F(TypeCatalogueTest, TheCatalogueComesFromTheSystemTables) {
  // No catalogue rows: the suite's own list.
  WriteModuleTable({{108, L"重复构件", 3, 3, 3, 1}});
  EXPECT_EQ(CGJType_ListArray::GetComTypeName(201), L"框架柱");
  CSqliteDataBase db;
  ASSERT_TRUE(db.Open(Wide(SysData() / "sysdata" / "system.qzdb"), false));
  // The edition column works as bits: 1 quantity, 2 rebar, 3 both. Each list therefore has the
  // three shared rows plus one of its own, in sortid order, with 304 or 313 last. The statement
  // creates no table, so ComTypeList must exist in the file already.
  ASSERT_TRUE(db.Exec(L"INSERT INTO ComTypeList (code, name, edition, members, sortid) VALUES "
                      L"(200, '柱', 3, '', 1), (201, '框架柱甲', 3, '', 2), (300, '墙', 3, '', 3), "
                      L"(313, '砼墙', 2, '302,308', 4), (304, '砌体外墙', 1, '', 5)"));
  // Closed before the catalogue reads the file, and before the removal below, which an open handle
  // can block on Windows.
  db.Close();
  // The same lookup now gives another name without any reload call, so a list kept from the first
  // lookup must not outlive a change of the file.
  EXPECT_EQ(CGJType_ListArray::GetComTypeName(201), L"框架柱甲");
  CStringArray quantity, rebar;
  CGJType_ListArray::Instance()->GetAllComTypeArray(quantity);
  CGJ_GJType_ListArray::Instance()->GetAllComTypeArray(rebar);
  ASSERT_EQ(quantity.GetSize(), 4);
  EXPECT_EQ(quantity[3], L"304");
  ASSERT_EQ(rebar.GetSize(), 4);
  EXPECT_EQ(rebar[3], L"313");
  // The members come from the row's text "302,308"; the suite's own group also has 303, as the
  // last check shows.
  EXPECT_EQ(CGJ_GJType_ListArray::GroupMembers(313).vec(), (std::vector<int>{302, 308}));
  EXPECT_EQ(CGJ_GJType_ListArray::GetComTypeName(304), L"") << "not in the rebar list";
  // Without the file: the suite's own again.
  fs::remove(SysData() / "sysdata" / "system.qzdb");
  EXPECT_EQ(CGJType_ListArray::GetComTypeName(201), L"框架柱");
  EXPECT_EQ(CGJ_GJType_ListArray::GroupMembers(313).vec(), (std::vector<int>{302, 303, 308}));
}

}  // namespace
}  // namespace mcui
