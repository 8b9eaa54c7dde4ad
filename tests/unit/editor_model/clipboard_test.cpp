/*
 * Checks how rows are copied, inserted, cut and pasted within a floor and between floors, and how
 * the chooser's checked names steer a copy to other floors. The model tests seed floors and rows
 * into a project database, open a model on one floor, put the cursor on a row and then call the
 * row command, which works on that row or on the selection. A cut changes no row until the paste,
 * which moves the content onto the current row and leaves a blank where it came from. Results are
 * read back through the labels, ids, indexs and computed quantities, in places also after a save.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "editor_fixture.h"
#include "otheritems/CopyRowsToFloors.h"
#include "otheritems/FloorChooserModel.h"

namespace editor_test {
namespace {

using Strings = std::vector<std::string>;
using Paste = otheritems::RowClipboard::PasteResult;

// Puts the cursor on a row counted from 0, while Cell and Set count from 1: At(m, 1) is the row
// that Cell(2, ...) reads.
void At(OtherItemEditorModel& m, int gridRow) { m.EnterMainCell(gridRow, 0, F::dename, L""); }

// One command sequence, run on a freshly opened floor 1, and the labels it must leave in grid
// order.
struct ClipCase {
  const char* name;
  std::function<void(OtherItemEditorModel&)> act;
  Strings expected;
};

class ClipboardTest : public EditorTest {
 protected:
  // The rows get ids 1 to 5 in this order, X on floor 2 being 5. showId goes to the floor record
  // only; the seeded rows keep floorshowid "1", so a different value on a row shows that it was
  // written by the command.
  void SeedABCD(int showId = 1) {
    AddFloors({{1, showId, L"首层"}, {2, 2, L"二层"}});
    SeedRows({{1, L"A"}, {1, L"B", L"1", L"7", L"VB", L"7"}, {1, L"C"}, {1, L"D"}, {2, L"X"}});
  }
};

TEST_F(ClipboardTest, CopyInsertCutAndPaste) {
  // A copy of the current row lands right below it, while copies of a selection go to the end in
  // row order. A paste replaces the target row instead of pushing it down, so the row count stays
  // 4.
  const ClipCase cases[] = {
      {"copy with B current", [](auto& m) { At(m, 1); m.CopyRows(); }, {"A", "B", "B", "C", "D"}},
      {"copy with A current", [](auto& m) { At(m, 0); m.CopyRows(); }, {"A", "A", "B", "C", "D"}},
      {"copy with B and D selected",
       [](auto& m) {
         // Selection indexes count from 0 as well: 1 and 3 are B and D.
         m.Selection().ToggleSelection(1);
         m.Selection().ToggleSelection(3);
         m.CopyRows();
       },
       {"A", "B", "C", "D", "B", "D"}},
      {"copy without a row", [](auto& m) { m.CopyRows(); }, {"A", "B", "C", "D"}},
      {"insert on B", [](auto& m) { At(m, 1); m.InsertRow(); }, {"A", "B", "", "C", "D"}},
      {"insert without a current row", [](auto& m) { m.InsertRow(); }, {"", "A", "B", "C", "D"}},
      {"cut B, paste on D", [](auto& m) { At(m, 1); m.CutRow(); At(m, 3); m.PasteRow(); }, {"A", "", "C", "B"}},
      {"cut D, paste on B", [](auto& m) { At(m, 3); m.CutRow(); At(m, 1); m.PasteRow(); }, {"A", "D", "C", ""}},
      {"paste onto the cut row", [](auto& m) { At(m, 1); m.CutRow(); m.PasteRow(); }, {"A", "B", "C", "D"}},
      {"paste without a cut", [](auto& m) { At(m, 1); m.PasteRow(); }, {"A", "B", "C", "D"}},
  };
  // Seeding once is enough: no case saves, so each Open reads A, B, C, D from the table again.
  SeedABCD();
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    Open(1);
    c.act(*model);
    EXPECT_EQ(Labels(), c.expected);
    // indexs must run 1, 2, 3 without gaps after each command, because it holds the row order.
    std::vector<int> order;
    for (int i = 1; i <= Set().GetRowCount(); ++i) order.push_back(i);
    EXPECT_EQ(Ints(F::indexs), order);
    // A set drops duplicates, so equal sizes mean that no two visible rows share an id.
    const std::vector<int> ids = Ints(F::id);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
    // The case name selects this check, so a new paste case needs "paste" in its name to be
    // covered.
    if (std::string(c.name).find("paste") != std::string::npos) {
      EXPECT_FALSE(model->Clipboard().HasCut());
    }
  }
}

// A paste recomputes as a delete does: the readers of the replaced row lose
// its variable, and the pasted row reads the variables of its new floor.
TEST_F(ClipboardTest, APasteRecomputesThePastedRowAndTheReadersOfTheReplacedOne) {
  AddFloors({{1, 1, L"首层"}, {2, 2, L"二层"}});
  SeedRows({{1, L"A", L"1", L"2", L"V", L"2"},
            {1, L"B", L"1", L"V*3", L"", L"6"},
            {1, L"C", L"1", L"5", L"W", L"5"},
            {1, L"D", L"1", L"W+1", L"", L"6"},
            {2, L"V2", L"1", L"1", L"V", L"1"},
            {2, L"E", L"1", L"V*10", L"", L"10"}});
  Open(1);
  // C, which bears W, is cut and put onto A, which bears V.
  At(*model, 2);
  ASSERT_TRUE(model->CutRow());
  At(*model, 0);
  EXPECT_EQ(model->PasteRow(), Paste::Moved);
  EXPECT_EQ(Labels(), (Strings{"C", "B", "", "D"}));
  EXPECT_EQ(Cell(2, F::quantity), "");   // V went with the replaced A
  EXPECT_EQ(Cell(4, F::quantity), "6");  // W moved, still here
  // As after a delete, the user is told and the row is marked.
  EXPECT_EQ(U8(model->LostValuesNotice()), U8(CString(otheritems::kLostValuesText)) + "2行");
  // LacksValue counts from 0: 1 is B, whose V*3 has lost V, and 3 is D, whose W+1 still reads 5+1.
  EXPECT_TRUE(model->LacksValue(1));
  EXPECT_FALSE(model->LacksValue(3));

  // From floor 2 onto floor 1's D: E reads floor 1's V, which is gone, so
  // take floor 1 with a V again first.
  model->SelectFloor(1);
  At(*model, 3);
  // D becomes 4 and then takes the free name V, so B's V*3 reads again and gives 12.
  model->EndEditMainCell(3, F::transformula, L"4");
  model->EndEditMainCell(3, F::variable, L"V");
  EXPECT_EQ(Cell(2, F::quantity), "12");
  model->SelectFloor(2);
  At(*model, 1);
  ASSERT_TRUE(model->CutRow());
  model->SelectFloor(1);
  // Row 2 is the blank that C left. D below it keeps V = 4, which E reads after the move: 4*10 =
  // 40.
  At(*model, 2);
  EXPECT_EQ(model->PasteRow(), Paste::Moved);
  EXPECT_EQ(Labels(), (Strings{"C", "B", "E", "D"}));
  EXPECT_EQ(Cell(3, F::quantity), "40");  // V = 4 here, 1 on floor 2
  // The blank row bore no variable and neither does E, so no reader lost a value in this paste.
  EXPECT_TRUE(model->LostValuesNotice().IsEmpty());
}

TEST_F(ClipboardTest, ACopyHasANewIdAndNoVariable) {
  SeedABCD();
  Open(1);
  At(*model, 1);
  model->CopyRows();
  // A variable name may occur once on a floor, so the copy drops VB but keeps the formula behind
  // it.
  EXPECT_EQ(Cell(3, F::variable), "");
  EXPECT_EQ(Cell(2, F::variable), "VB");
  // The new id is above that of any stored row, other floors included: X on floor 2 holds 5, so
  // the copy gets 6.
  EXPECT_EQ(Set().GetAsInteger(F::id, 3), 6);
  EXPECT_EQ(Cell(3, F::transformula), "7");
  EXPECT_TRUE(model->IsModified());
  EXPECT_TRUE(model->Selection().IsEmpty());
}

TEST_F(ClipboardTest, InsertedAndPastedRowsCarryTheFloor) {
  // The show id -2 differs from the stored "1" of the rows, so it can only come from the floor
  // record.
  SeedABCD(-2);
  Open(1);
  At(*model, 0);
  model->InsertRow();
  EXPECT_EQ(Cell(2, F::floorshowid), "-2");
  EXPECT_EQ(Cell(2, F::floorid), "1");
  EXPECT_EQ(Cell(2, F::mainmode), "0");
  EXPECT_EQ(Cell(2, F::itemcharacter), "项目特征");
  EXPECT_EQ(Cell(2, F::calitemname), "");
  EXPECT_EQ(Cell(2, F::unit), "");
  EXPECT_TRUE(model->IsModified());

  // The insert has shifted the rows to A, blank, B, C, D, so B is now row 2 and D row 4.
  At(*model, 2);  // B
  ASSERT_TRUE(model->CutRow());
  EXPECT_FALSE(model->PopupState().pasteGreyed);
  At(*model, 4);  // D
  EXPECT_EQ(model->PasteRow(), Paste::Moved);
  EXPECT_EQ(Labels(), (Strings{"A", "", "", "C", "B"}));
  // B was stored with show id "1"; the paste writes the floor's own -2. Being a move and not a
  // copy, it keeps the variable VB.
  EXPECT_EQ(Cell(5, F::floorshowid), "-2");
  EXPECT_EQ(Cell(5, F::variable), "VB");
  EXPECT_EQ(Cell(3, F::floorid), "1");
  EXPECT_TRUE(model->PopupState().pasteGreyed);
}

TEST_F(ClipboardTest, PastingOntoTheCutRowDropsTheCut) {
  SeedABCD();
  Open(1);
  At(*model, 1);
  model->CutRow();
  // Cutting only remembers the row, so nothing needs saving yet.
  EXPECT_FALSE(model->IsModified());
  EXPECT_EQ(model->PasteRow(), Paste::DroppedOnSource);
  EXPECT_FALSE(model->Clipboard().HasCut());
  // The row keeps its id 2, so it was neither blanked nor rebuilt.
  EXPECT_EQ(Set().GetAsInteger(F::id, 2), 2);
  EXPECT_FALSE(model->IsModified());
}

TEST_F(ClipboardTest, AStaleCutSourceBlanksNothingElse) {
  SeedABCD();
  Open(1);
  At(*model, 1);
  model->CutRow();
  // The cut content survives the deletion of its row; only the place to blank is gone.
  model->DeleteRows(kYes);  // B goes
  EXPECT_EQ(Labels(), (Strings{"A", "C", "D"}));
  At(*model, 2);
  // Placed, not Moved: B replaces D, and with no source left no other row, here or on floor 2, may
  // be emptied.
  EXPECT_EQ(model->PasteRow(), Paste::Placed);
  EXPECT_EQ(Labels(), (Strings{"A", "C", "B"}));
  model->SelectFloor(2);
  EXPECT_EQ(Labels(), (Strings{"X"}));
}

TEST_F(ClipboardTest, TheCutSourceFollowsItsRowWhenItMoves) {
  SeedABCD();
  Open(1);
  At(*model, 1);
  model->CutRow();
  ASSERT_TRUE(model->MoveDown());  // B's content now sits under C's old id
  // The rows are now A, C, B, D, so the paste goes onto D and the blank must appear in row 3.
  // Going by B's old id 2 would empty C instead.
  At(*model, 3);
  EXPECT_EQ(model->PasteRow(), Paste::Moved);
  EXPECT_EQ(Labels(), (Strings{"A", "C", "", "B"}));
}

TEST_F(ClipboardTest, ACutFromAnotherFloorLeavesItsPlaceEmptyThere) {
  SeedABCD();
  Open(1);
  model->SelectFloor(2);
  At(*model, 0);
  model->CutRow();
  model->SelectFloor(1);
  At(*model, 0);
  EXPECT_EQ(model->PasteRow(), Paste::Moved);
  EXPECT_EQ(Labels(), (Strings{"X", "B", "C", "D"}));
  EXPECT_EQ(Cell(1, F::floorid), "1");
  model->SelectFloor(2);
  EXPECT_EQ(Labels(), (Strings{""}));
  // The blank row left behind still belongs to floor 2, while the pasted one has taken floor 1's
  // id.
  EXPECT_EQ(Cell(1, F::floorid), "2");
}

class CopyToFloorsTest : public EditorTest {};

TEST_F(CopyToFloorsTest, AOneFloorProjectOffersNothing) {
  AddFloors({{1, 1, L"首层"}});
  SeedRows({{1, L"A"}});
  Open(1);
  At(*model, 0);
  const CStringArray offered = model->FloorNamesForCopy();
  EXPECT_EQ(offered.GetSize(), 0);
  otheritems::FloorChooserModel chooser(offered);
  // With no name checked there is no target floor, so zero rows are copied and the model stays
  // unmodified.
  EXPECT_EQ(model->CopyRowsToFloors(chooser.CheckedNames()), 0);
  EXPECT_EQ(Labels(), (Strings{"A"}));
  EXPECT_FALSE(model->IsModified());
}

TEST_F(CopyToFloorsTest, EveryFloorOfAChosenNameReceivesTheRows) {
  AddFloors({{1, 1, L"首层"}, {2, 2, L"标准层"}, {3, 3, L"标准层"}, {4, 4, L"顶层"}});
  SeedRows({{1, L"A", L"1", L"2", L"VA", L"2"},
            {1, L"B", L"1", L"VA*3", L"VB", L"6"},
            {1, L"C"},
            {3, L"Y", L"1", L"1", L"VB", L"1"}});
  Open(1);
  // The current floor is left out, and the two floors that share a name are listed one by one:
  // three entries for floors 2, 3 and 4.
  const CStringArray offered = model->FloorNamesForCopy();
  ASSERT_EQ(offered.GetSize(), 3);
  EXPECT_EQ(U8(offered[0]), "标准层");
  EXPECT_EQ(U8(offered[2]), "顶层");
  model->Selection().ToggleSelection(0);
  model->Selection().ToggleSelection(1);
  otheritems::FloorChooserModel chooser(offered);
  // Only the first entry is checked, yet floors 2 and 3 both match its name: 2 rows on 2 floors
  // make 4 copies.
  chooser.SetChecked(0, true);
  EXPECT_EQ(model->CopyRowsToFloors(chooser.CheckedNames()), 4);
  EXPECT_TRUE(model->IsModified());
  EXPECT_EQ(Labels(), (Strings{"A", "B", "C"}));  // still the selected floor

  // Floor 2 had no rows, so both variables are free there and the copies keep them.
  model->SelectFloor(2);
  EXPECT_EQ(Labels(), (Strings{"A", "B"}));
  EXPECT_EQ(Cell(1, F::floorshowid), "2");
  EXPECT_EQ(Cell(1, F::variable), "VA");
  EXPECT_EQ(Cell(2, F::variable), "VB");
  EXPECT_EQ(Cell(2, F::transformula), "VA*3");
  model->SelectFloor(3);
  EXPECT_EQ(Labels(), (Strings{"Y", "A", "B"}));
  EXPECT_EQ(Cell(2, F::floorshowid), "3");
  EXPECT_EQ(Cell(3, F::floorid), "3");
  // The copy gives way and Y keeps the name, so formulas on floor 3 that read VB still mean Y.
  EXPECT_EQ(Cell(3, F::variable), "");  // floor 3 already has VB
  EXPECT_EQ(Cell(1, F::variable), "VB");
  model->SelectFloor(4);
  EXPECT_EQ(Labels(), Strings{});

  CString error;
  ASSERT_TRUE(model->Save(error)) << U8(error);
  EXPECT_EQ(StoredLabels(*Stored(), L"2"), (Strings{"A", "B"}));
}

// A copy reads its new floor's variables: floor 2 holds A = 100, so the
// copy of "A*1.5" (15 on floor 1) is 150 there, and so is what it stores;
// a copy whose variable is unknown on its floor keeps no stale value.
TEST_F(CopyToFloorsTest, CopiesAreComputedOnTheirNewFloor) {
  AddFloors({{1, 1, L"首层"}, {2, 2, L"二层"}});
  SeedRows({{1, L"A", L"1", L"10", L"A", L"10"},
            {1, L"X", L"1", L"A*1.5", L"X", L"15"},
            {1, L"K", L"1", L"K0*2", L"", L""},
            {1, L"K0", L"1", L"3", L"K0", L"3"},
            {2, L"A2", L"1", L"100", L"A", L"100"},
            {2, L"R", L"1", L"X+1", L"", L""}});
  Open(1);
  // Rows 1 and 2 are X and K. A and K0, which they read, are not copied, so floor 2 must supply
  // those variables itself.
  model->Selection().ToggleSelection(1);
  model->Selection().ToggleSelection(2);
  CStringArray chosen;
  chosen.Add(L"二层");
  EXPECT_EQ(model->CopyRowsToFloors(chosen), 2);
  EXPECT_EQ(Cell(2, F::quantity), "15");  // the originals stay
  model->SelectFloor(2);
  ASSERT_EQ(Labels(), (Strings{"A2", "R", "X", "K"}));
  EXPECT_EQ(Cell(3, F::quantity), "150");
  // R had no value before, as X was unknown on floor 2; the copied X makes it 150+1.
  EXPECT_EQ(Cell(2, F::quantity), "151");  // floor 2's reader of the copied X
  EXPECT_EQ(Cell(4, F::quantity), "");     // K0 is not on floor 2
  CString error;
  ASSERT_TRUE(model->Save(error)) << U8(error);
  auto stored = Stored();
  // Floor 1 stores an X too, so floor and label are both compared. The count keeps the loop from
  // passing when no row matches.
  int found = 0;
  for (int r = 1; r <= stored->GetRowCount(); ++r) {
    if (stored->GetAsString(F::floorid, r) != L"2" || stored->GetAsString(F::dename, r) != L"X") continue;
    EXPECT_EQ(U8(stored->GetAsString(F::quantity, r)), "150");
    ++found;
  }
  EXPECT_EQ(found, 1);
}

TEST_F(CopyToFloorsTest, TheCurrentRowIsCopiedWithoutASelection) {
  AddFloors({{1, 1, L"首层"}, {2, 2, L"二层"}});
  SeedRows({{1, L"A"}, {1, L"B"}, {2, L"X"}});
  Open(1);
  At(*model, 1);
  CStringArray chosen;
  chosen.Add(L"二层");
  // The copy is added after X, the row already there, and takes the next indexs, 2.
  EXPECT_EQ(model->CopyRowsToFloors(chosen), 1);
  model->SelectFloor(2);
  EXPECT_EQ(Labels(), (Strings{"X", "B"}));
  EXPECT_EQ(Ints(F::indexs), (std::vector<int>{1, 2}));
}

TEST(FloorChooser, ButtonsAndTheCheckedNames) {
  CStringArray offered;
  for (const wchar_t* n : {L"二层", L"三层", L"四层"}) offered.Add(n);
  otheritems::FloorChooserModel chooser(offered);
  EXPECT_TRUE(chooser.CheckAllEnabled());
  EXPECT_FALSE(chooser.UncheckAllEnabled());
  EXPECT_EQ(chooser.CheckedNames().GetSize(), 0);
  // Check all switches itself off and uncheck all on; UncheckAll below swaps them back.
  chooser.CheckAll();
  EXPECT_FALSE(chooser.CheckAllEnabled());
  EXPECT_TRUE(chooser.UncheckAllEnabled());
  chooser.SetChecked(1, false);  // by hand: the buttons stay
  EXPECT_TRUE(chooser.UncheckAllEnabled());
  // Unchecking entry 1 leaves 0 and 2, returned in the offered order.
  const CStringArray chosen = chooser.CheckedNames();
  ASSERT_EQ(chosen.GetSize(), 2);
  EXPECT_EQ(U8(chosen[0]), "二层");
  EXPECT_EQ(U8(chosen[1]), "四层");
  chooser.UncheckAll();
  EXPECT_TRUE(chooser.CheckAllEnabled());
  EXPECT_FALSE(chooser.UncheckAllEnabled());
  EXPECT_EQ(chooser.CheckedNames().GetSize(), 0);
  // A list view with check boxes uses state image 1 for unchecked and 2 for checked.
  EXPECT_TRUE(otheritems::FloorChooserModel::IsCheckedStateImage(2));
  EXPECT_FALSE(otheritems::FloorChooserModel::IsCheckedStateImage(1));
}

TEST(StringArrayContains, ExactAndCaseSensitive) {
  CStringArray a;
  a.Add(L"Floor");
  a.Add(L"二层");
  // Whole strings are compared: a different case or a mere prefix such as "Floo" gives 0, and so
  // does an empty array.
  EXPECT_EQ(otheritems::StringArrayContains(L"二层", a), 1);
  EXPECT_EQ(otheritems::StringArrayContains(L"floor", a), 0);
  EXPECT_EQ(otheritems::StringArrayContains(L"Floo", a), 0);
  EXPECT_EQ(otheritems::StringArrayContains(L"x", CStringArray()), 0);
}

}  // namespace
}  // namespace editor_test
