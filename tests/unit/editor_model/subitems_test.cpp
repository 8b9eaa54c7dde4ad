/*
 * Checks the sub-item panel that belongs to the current main row. Entering a row loads its stored
 * XML into the panel's own data set; edits there write the XML back, and the sum enters the main
 * formula through the token 子项工程量. Leaving a row saves what the panel still holds. The tests
 * therefore compare Stored(), read from a main row, with Shown(), read from the panel, and check
 * that each list stays with its row when rows move.
 */
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace editor_test {
namespace {

using Strings = std::vector<std::string>;

class SubItemsTest : public EditorTest {
 protected:
  otheritems::SubItemPanel& Detail() { return model->Detail(); }

  // Types a formula into sub-item `sub` (from 0).
  otheritems::CellEditOutcome TypeSubFormula(int sub, const wchar_t* formula) {
    // The end-edit handler gets no row number and works on the cursor's row, so the cursor has to
    // be set first.
    Detail().SetCursor(sub, 0);
    const CString text(formula);
    return Detail().OnDetailGridEndEdit(F::transformula, &text);
  }

  // The sub-item formulas stored in a row, in order.
  Strings Stored(int row, const wchar_t* field = F::transformula) {
    // A separate set is filled from the row's XML, so reading does not disturb the panel.
    std::unique_ptr<NDataModelDataSet> set(CQzSpecialDataSet::GetEditOtherItemDetailDataSet());
    Strings formulas;
    const CString xml = Set().GetAsString(F::calitemnamelistdata, row);
    // Empty and unreadable XML both give an empty list; a test that must tell them apart has to
    // compare the cell's text.
    if (xml.IsEmpty() || !set->LoadDataSetXMLBuf(xml, 0)) return formulas;
    for (int r = 1; r <= set->GetRowCount(); ++r) formulas.push_back(U8(set->GetAsString(field, r)));
    return formulas;
  }

  Strings Shown() {
    Strings formulas;
    for (int r = 1; r <= Detail().Count(); ++r) formulas.push_back(U8(Detail().DataSet()->GetAsString(F::transformula, r)));
    return formulas;
  }
};

TEST_F(SubItemsTest, TheSumTokenJoinsAndLeavesTheFormula) {
  AddFloors({{1, 1, L"首层"}});
  SeedRows({{1, L"A", L"1", L"2*3", L"", L"6"}});
  Open(1);
  Enter(0);
  ASSERT_TRUE(Detail().Enabled());
  Detail().AddDetailRow();
  const auto outcome = TypeSubFormula(0, L"4");
  EXPECT_TRUE(outcome.formulaError.IsEmpty());
  // The token stands for the sum of the sub-items: 2*3 + 4 = 10.
  EXPECT_EQ(Cell(1, F::transformula), "2*3+子项工程量");
  EXPECT_EQ(Cell(1, F::quantity), "10");
  EXPECT_EQ(U8(Detail().DataSet()->GetAsString(F::quantity, 1)), "4");
  EXPECT_EQ(Stored(1), (Strings{"4"}));
  EXPECT_TRUE(model->IsModified());

  Detail().SetCursor(0, 0);
  Detail().DeleteDetailRow();
  // With the last sub-item gone the token is replaced by 0 in its place, so the formula can still
  // be computed.
  EXPECT_EQ(Cell(1, F::transformula), "2*3+0");
  EXPECT_EQ(Cell(1, F::quantity), "6");
  EXPECT_EQ(Stored(1), Strings{});

  Detail().AddDetailRow();
  // The 0 stays as an ordinary term, and the token is appended again at the end.
  EXPECT_EQ(Cell(1, F::transformula), "2*3+0+子项工程量");
}

TEST_F(SubItemsTest, AnEmptyFormulaBecomesTheTokenAndCopiesAreNumbered) {
  AddFloors({{1, 1, L"首层"}});
  SeedRows({{1, L"A"}});
  Open(1);
  Enter(0);
  Detail().AddDetailRow();
  TypeSubFormula(0, L"1.25");
  // With nothing to add to, the token stands alone, without a leading plus.
  EXPECT_EQ(Cell(1, F::transformula), "子项工程量");
  EXPECT_EQ(Cell(1, F::quantity), "1.25");
  Detail().SetCursor(0, 0);
  Detail().CopyDetailRow();
  EXPECT_EQ(Shown(), (Strings{"1.25", "1.25"}));
  // The copy gets the next id, not that of its source.
  EXPECT_EQ(Detail().DataSet()->GetAsInteger(L"id", 2), 2);
  EXPECT_EQ(Cell(1, F::quantity), "2.5");
}

TEST_F(SubItemsTest, SumTextHasSixDecimals) {
  AddFloors({{1, 1, L"首层"}});
  SeedRows({{1, L"A", L"1", L"", L"", L"", DetailXml({{L"1.5", L"1.5"}, {L"2.25", L"2.25"}})}});
  Open(1);
  Enter(0);
  // 1.5 + 2.25 replaces the token as text; the rest of the formula is not computed here.
  EXPECT_EQ(U8(Detail().ReplaceDetailSum(L"子项工程量*2")), "3.750000*2");
  EXPECT_EQ(U8(Detail().ReplaceDetailSum(L"5")), "5");
}

TEST_F(SubItemsTest, APredefinedItemShowsNothingAndKeepsItsStoredSubItems) {
  AddFloors({{1, 1, L"首层"}});
  const CString stored = DetailXml({{L"9", L"9"}});
  SeedRows({{1, L"A", L"5", L"3", L"", L"3", stored}, {1, L"B"}});
  Open(1);
  Enter(0);
  EXPECT_FALSE(Detail().Enabled());
  EXPECT_EQ(Detail().Count(), 0);
  // A disabled panel ignores the request to add.
  Detail().AddDetailRow();
  EXPECT_EQ(Detail().Count(), 0);
  // Leaving the row is when the panel saves. Being disabled, it must not write its empty list over
  // the stored one.
  Enter(1);
  Enter(0);
  CString error;
  ASSERT_TRUE(model->Save(error)) << U8(error);
  EXPECT_EQ(Set().GetAsString(F::calitemnamelistdata, 1), stored);
  EXPECT_EQ(Cell(1, F::quantity), "3");

  // Items 30 and up have sub-items again.
  Set().SetAsString(F::calitemname, 2, L"30");
  Enter(1);
  EXPECT_TRUE(Detail().Enabled());
}

TEST_F(SubItemsTest, UnreadableStoredSubItemsAreLockedNotLost) {
  AddFloors({{1, 1, L"首层"}});
  SeedRows({{1, L"A", L"1", L"", L"", L"", CString(L"<DataSet><broken")}, {1, L"B"}});
  Open(1);
  Enter(0);
  EXPECT_FALSE(Detail().Enabled());
  EXPECT_FALSE(Detail().LoadError().IsEmpty());
  // The panel could not load A's list, so on leaving it must keep the text as it is; writing back
  // would replace the sub-items with an empty list.
  Enter(1);
  Detail().SaveDetailToRow();
  EXPECT_EQ(Cell(1, F::calitemnamelistdata), "<DataSet><broken");
}

TEST_F(SubItemsTest, EnteringAnotherCellSavesTheShownSubItems) {
  AddFloors({{1, 1, L"首层"}});
  SeedRows({{1, L"A"}, {1, L"B"}});
  Open(1);
  Enter(0);
  Detail().AddDetailRow();
  TypeSubFormula(0, L"2");
  // The grid writes a position text into the bound set itself.
  Detail().DataSet()->SetAsString(L"positions", 1, L"首层 A 轴");
  // No end-edit handler has run for this text, so the row still holds the XML from the last
  // formula edit.
  EXPECT_EQ(Stored(1, L"positions"), (Strings{""}));
  Enter(1);
  EXPECT_EQ(Stored(1, L"positions"), (Strings{"首层 A 轴"}));
  EXPECT_EQ(Stored(1), (Strings{"2"}));
  EXPECT_EQ(Shown(), Strings{});
  // The quantity is computed from the sub-item's formula and is therefore not typed.
  EXPECT_FALSE(otheritems::SubItemPanel::DetailCellEditable(F::quantity));
  EXPECT_TRUE(otheritems::SubItemPanel::DetailCellEditable(L"positions"));
}

TEST_F(SubItemsTest, SubItemsStayWithTheirRowsWhenRowsMove) {
  AddFloors({{1, 1, L"首层"}});
  SeedRows({{1, L"A", L"1", L"", L"", L"", DetailXml({{L"1", L"1"}})},
            {1, L"B", L"1", L"", L"", L"", DetailXml({{L"2", L"2"}})}});
  Open(1);
  Enter(1);
  Detail().AddDetailRow();
  TypeSubFormula(1, L"3");  // B now holds 2 and 3, not yet left
  ASSERT_TRUE(model->MoveUp());
  EXPECT_EQ(Labels(), (Strings{"B", "A"}));
  EXPECT_EQ(Stored(1), (Strings{"2", "3"}));
  EXPECT_EQ(Stored(2), (Strings{"1"}));
  EXPECT_EQ(Shown(), (Strings{"2", "3"}));  // the moved row, now current
  // Leaving the row stores the panel's list. A panel still tied to B's old position would
  // overwrite A's list here.
  Enter(1);
  EXPECT_EQ(Stored(1), (Strings{"2", "3"}));
  EXPECT_EQ(Shown(), (Strings{"1"}));
}

TEST_F(SubItemsTest, SubItemsStayWithTheirRowsWhenARowIsPasted) {
  AddFloors({{1, 1, L"首层"}});
  SeedRows({{1, L"A", L"1", L"", L"", L"", DetailXml({{L"1", L"1"}})},
            {1, L"B"},
            {1, L"C", L"1", L"", L"", L"", DetailXml({{L"3", L"3"}})}});
  Open(1);
  Enter(0);
  ASSERT_TRUE(model->CutRow());
  Enter(2);  // C's sub-items shown
  model->PasteRow();
  // Pasting replaces the contents of C and empties the source row, so the table still has three
  // rows.
  EXPECT_EQ(Labels(), (Strings{"", "B", "A"}));
  EXPECT_EQ(Stored(3), (Strings{"1"}));
  // The panel showed C's list before the paste and has to be reloaded with the list that came with
  // A.
  EXPECT_EQ(Shown(), (Strings{"1"}));
  // Leaving the target row must store A's list there, not the one C had.
  Enter(1);
  EXPECT_EQ(Stored(3), (Strings{"1"}));
  EXPECT_EQ(Stored(1), Strings{});
}

}  // namespace
}  // namespace editor_test
