// The floor reference: the type tree and its exclusions, the wall groups,
// and the dialog referencing another floor's base-level components.
#include "sample_fixture.h"

#include <fstream>

#include "resources/resource.h"
#include "suite/qzarxcore/CGUtilDb.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/CQzAcGjczEntContainer.h"
#include "suite/qzentities/CQzAcLiang.h"
#include "suite/qzlogic/SLPubFun.h"
#include "tools/Dialog_floor_GJCZ.h"
#include "tools/FloorReference.h"

namespace tools_test {
namespace {

// Checks the reference to components of another floor or level in two ways. The first tests call
// the pure functions of floorref on small hand-made lists, with Tree turning a built type tree
// into one string to compare. The later tests queue answers on the scripted driver, run the real
// dialog over the sample project and read the result back with Copies from the current drawing.
// The script has to be queued before DoModal, because the dialog takes its answers from there
// while it runs.
std::string Tree(const std::vector<floorref::TypeTreeItem>& items) {
  std::string out;
  // The parent is an index into this same list, with -1 for the root. In "-1:100 0:101 0:102
  // -1:200 3:201" the last item hangs under item 3, which is type 200.
  for (const auto& item : items)
    out += std::to_string(item.parent) + ":" + std::to_string(item.code) + " ";
  return out;
}

TEST(FloorReferenceTree, FamiliesHoldTheirTypesAndExclusionsLeaveThemOut) {
  CStringArray codes;
  for (const wchar_t* c : {L"100", L"101", L"102", L"200", L"201"}) codes.Add(c);
  // Every code gets a name here, so a type absent from the result was dropped by the exclusions
  // and not for want of a name.
  auto name = [](const CString& code, CString& text) {
    text = L"T" + code;
    return true;
  };
  struct Case {
    const wchar_t* noNeed;
    const char* tree;
  };
  // Excluding "1" removes nothing although three codes begin with it, so entries match whole
  // codes. Blanks around an entry and a closing semicolon do not count.
  const Case cases[] = {
      {L"1", "-1:100 0:101 0:102 -1:200 3:201 "},
      {L"102;201", "-1:100 0:101 -1:200 "},
      {L" 102 ; 201 ;", "-1:100 0:101 -1:200 "},
      // Without its head a family's types stand under the root, each choosable.
      {L"200", "-1:100 0:101 0:102 -1:201 "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Tree(floorref::BuildTypeTree(codes, floorref::ParseExcluded(c.noNeed), name)), c.tree)
        << qzplat::WideToUtf8(c.noNeed);
}

TEST(FloorReferenceTree, WallGroupsAndTheBaseLevel) {
  std::vector<int> types{313, 101};
  floorref::ExpandWallGroups(types);
  // 313 stays in the list and its three walls are appended behind what was there; 101 brings
  // nothing.
  EXPECT_EQ(types, (std::vector<int>{313, 101, 302, 303, 308}));
  types = {314, 304};
  floorref::ExpandWallGroups(types);
  // 304 was in the list before the call and still appears once.
  EXPECT_EQ(types, (std::vector<int>{314, 304, 305}));
  // The answer is 1 when both floor ids agree and the level is 0. Another level of the same floor,
  // or another floor at level 0, gives 0 and can be referenced.
  EXPECT_EQ(floorref::IsCurrentBaseLevel(3, 3, 0), 1);
  EXPECT_EQ(floorref::IsCurrentBaseLevel(3, 3, 2), 0);
  EXPECT_EQ(floorref::IsCurrentBaseLevel(2, 3, 0), 0);
}

using FloorReferenceTest = SampleTest;

// The copies the reference container of the current drawing holds:
// "comid/level/colour" each.
std::vector<std::string> Copies(AcDbDatabase* db, std::string* layer = nullptr) {
  AcArray<AcDbObjectId> ids;
  SLPubFun::GetObjsOfKey(db, CQzAcGjczEntContainer::desc(), ids);
  std::vector<std::string> out;
  // Without a container the result is empty and layer is left untouched, so an empty list alone
  // does not tell a missing container from one without entries.
  if (ids.isEmpty()) return out;
  // Only the first container found is read. It must be closed again before the test ends, since
  // the fixture's teardown expects no open objects.
  TQzAcDbOpenAcTion<CQzAcGjczEntContainer> c(ids[0]);
  if (!c) return out;
  if (layer) *layer = qzplat::WideToUtf8(c->layer());
  for (int i = 0; i < c->GetCount(); ++i)
    out.push_back(std::to_string(c->GetAt(i)->GetComId()) + "/" + std::to_string(c->GetAt(i)->GetLevel()) + "/" +
                  std::to_string(c->GetAt(i)->colorIndex()));
  return out;
}

TEST_F(FloorReferenceTest, AnotherFloorsColumnsComeOnTheReferenceLayerAtTheCurrentLevel) {
  // A level other than 0 makes the origin of the level in the copies visible: they have to show 2,
  // the current level, though base-level components are fetched.
  CProjectVar::Instance()->SetCurLevel(2);
  ui.ExpectDialog(IDD_DLG_FLOOR_GJCZ)
      .Call([](CDialog& d) {
        CString text;
        d.GetDlgItemText(IDC_GJCZ_FLOOR, text);
        EXPECT_EQ(U8(text), "2") << "the current floor first";
        EXPECT_FALSE(d.GetDlgItem(IDC_GJCZ_LEVEL)->IsWindowEnabled());
        auto& tree = *static_cast<CQzMutiTreeCtrl*>(d.GetDlgItem(IDC_GJCZ_TYPETREE));
        HTREEITEM doors = tree.GetChildItem(tree.GetRootItem());
        while (doors && tree.GetItemData(doors) != 600) doors = tree.GetNextSiblingItem(doors);
        // Inside the lambda a failed ASSERT leaves only the lambda; the remaining script steps
        // still run.
        ASSERT_TRUE(doors);
        for (HTREEITEM child = tree.GetChildItem(doors); child; child = tree.GetNextSiblingItem(child)) {
          EXPECT_NE(tree.GetItemData(child), 601u) << "NoNeedComType leaves doors out";
          EXPECT_NE(tree.GetItemData(child), 602u) << "and windows";
        }
      })
      .Choose(IDC_GJCZ_FLOOR, L"1")
      .Do(L"check 501 所有构件/柱")
      .Ok();
  CDialog_floor_GJCZ dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
  std::string layer;
  // Each entry reads component id, level, colour, so "201/2/9" is component 201 at level 2 in
  // colour 9. The comparison covers the order as well.
  EXPECT_EQ(Copies(Db(), &layer), (std::vector<std::string>{"201/2/9", "202/2/9", "203/2/9", "204/2/9", "205/2/9",
                                                            "206/2/9"}));
  EXPECT_EQ(layer, "Vorlan构件参照");
}

TEST_F(FloorReferenceTest, CancelKeepsTheReferenceAndTheCurrentBaseLevelEmptiesIt) {
  CProjectVar::Instance()->SetCurLevel(2);
  ui.ExpectDialog(IDD_DLG_FLOOR_GJCZ).Choose(IDC_GJCZ_FLOOR, L"1").Do(L"check 501 所有构件/梁").Ok();
  // The two scripts are used up in the order they were queued: the first dialog takes the OK, the
  // second the Cancel.
  ui.ExpectDialog(IDD_DLG_FLOOR_GJCZ).Cancel();
  {
    CDialog_floor_GJCZ first;
    first.DoModal();
    CDialog_floor_GJCZ second;
    EXPECT_EQ(second.DoModal(), IDCANCEL);
  }
  // The count is taken after the cancelled dialog, so it shows that cancelling leaves the result
  // of the first one in place.
  EXPECT_EQ(Copies(Db()).size(), 8u) << "KL1 twice and L1, each whole and in its pieces";
  // The dialog starts on the current floor, so with level 0 the unchanged choice is the very floor
  // and level being worked on.
  CProjectVar::Instance()->SetCurLevel(0);
  ui.ExpectDialog(IDD_DLG_FLOOR_GJCZ).Do(L"check 501 所有构件").Ok().ExpectMessageBox(IDOK, L"已经是当前基准层");
  CDialog_floor_GJCZ third;
  // The dialog still ends with IDOK after the message. What the first dialog had stored is gone,
  // so this path clears the reference as well as refusing to fill it.
  EXPECT_EQ(third.DoModal(), IDOK);
  EXPECT_TRUE(Copies(Db()).empty());
  EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
}

TEST_F(FloorReferenceTest, TheCurrentFloorAtAnotherLevelIsReferencedWithoutChangingItsBeams) {
  CProjectVar::Instance()->SetCurLevel(2);
  // No floor is chosen, so the preselected current floor is used. That is accepted because the
  // current level is 2 and not 0.
  ui.ExpectDialog(IDD_DLG_FLOOR_GJCZ).Do(L"check 501 所有构件/梁").Ok();
  CDialog_floor_GJCZ dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  const auto copies = Copies(Db());
  AcArray<AcDbObjectId> beams;
  SLPubFun::GetObjsOfComtype(Db(), {101, 102, 103, 104, 107, 111, 112, 113, 114}, beams);
  // Keeps the beams of level 0, the level the dialog reads from. The expected count thus comes
  // from the drawing itself and follows the sample data.
  SLPubFun::RemoveEntNotOnSameLevel(0, beams);
  EXPECT_EQ(copies.size(), static_cast<std::size_t>(beams.length())) << "every beam, whole and in its pieces";
  // Without this check the comparison above would also pass with nothing on either side.
  EXPECT_GT(copies.size(), 0u);
  for (const auto& c : copies) EXPECT_NE(c.find("/2/9"), std::string::npos) << c;
  AcArray<AcDbObjectId> pieces;
  SLPubFun::GetObjsOfKey(Db(), CQzAcLiang::desc(), pieces);
  // An empty list would let the loop below pass without looking at a single piece.
  ASSERT_FALSE(pieces.isEmpty());
  for (const AcDbObjectId& id : pieces) {
    TQzAcDbOpenAcTion<CQzAcLiang> piece(id);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->GetRecognise(), 0) << "the live drawing is only read";
  }
}

TEST_F(FloorReferenceTest, TheRebarEditionsWallGroupBringsItsWalls) {
  CQZUI_Context::Instance()->SetSoftRunMode(1);
  // The level is still 0 from the fixture, which is allowed because floor "1" is not the current
  // floor. The copies therefore carry level 0.
  ui.ExpectDialog(IDD_DLG_FLOOR_GJCZ).Choose(IDC_GJCZ_FLOOR, L"1").Do(L"expand 501 所有构件/墙").Do(L"check 501 所有构件/墙/砌体墙").Ok();
  CDialog_floor_GJCZ dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
  EXPECT_EQ(Copies(Db()), (std::vector<std::string>{"210/0/9", "211/0/9", "212/0/9"}));
}

TEST_F(FloorReferenceTest, ABeamOfASideDatabaseIsMarkedRecognised) {
  // This database belongs to no open document, unlike the one in the previous beam test. Here the
  // source beam gets its recognise flag set to 1, while there it stays 0.
  AcDbDatabase side(true, true);
  auto* piece = new CQzAcLiang();
  piece->SetCentLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0));
  piece->SetWidth(200);
  piece->SetComId(7);
  piece->SetComType(101);
  AcDbObjectId id;
  ASSERT_EQ(CGUtilDb::append(piece, id, &side), 1);
  // The 1 passed as second argument comes back as the level in "7/1/9", next to the component id 7
  // set above.
  EXPECT_EQ(floorref::BuildFloorReference(AcDbObjectIdArray{id}, 1, false), 1);
  TQzAcDbOpenAcTion<CQzAcLiang> source(id);
  ASSERT_TRUE(source);
  EXPECT_EQ(source->GetRecognise(), 1);
  EXPECT_EQ(Copies(Db()), (std::vector<std::string>{"7/1/9"}));
}

TEST_F(FloorReferenceTest, AFloorWithoutItsDrawingIsNamedAndTheDialogStays) {
  // Drawings are named by floor id and not by floor name: floor "2" has id 3, so floor "1" is
  // floor_2.dwg.
  std::filesystem::remove(dir_ / "project" / "floor_2.dwg");
  // The Cancel after the message box can only be played if the failed OK left the dialog open, and
  // it is what makes DoModal return IDCANCEL.
  ui.ExpectDialog(IDD_DLG_FLOOR_GJCZ)
      .Choose(IDC_GJCZ_FLOOR, L"1")
      .Ok()
      .ExpectMessageBox(IDOK, L"无法读取楼层")
      .Cancel();
  CDialog_floor_GJCZ dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
}

}  // namespace
}  // namespace tools_test
