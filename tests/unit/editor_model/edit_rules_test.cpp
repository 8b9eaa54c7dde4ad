/*
 * Checks what happens to a formula or variable name typed into the main grid: whether it is
 * refused, and which quantities change with it. Each test starts from three linked rows on floor
 * 1, edits them through Edit or the model, and reads the cells, the notice and the marks back. A
 * refused edit leaves the row as it was. An accepted one recomputes the rows that read the
 * variable, and a row whose formula no longer reads keeps the formula, loses its quantity and is
 * marked.
 */
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace editor_test {
namespace {

class EditRulesTest : public EditorTest {
 protected:
  // Rows 1..3: A = 2*3 (6), B = A+1 (7), C = free 5 (5).
  void SetUp() override {
    EditorTest::SetUp();
    AddFloors({{1, 1, L"首层"}, {2, 2, L"二层"}});
    SeedRows({{1, L"A", L"1", L"2*3", L"A", L"6"},
              {1, L"B", L"1", L"A+1", L"B", L"7"},
              {1, L"C", L"1", L"5", L"", L"5"},
              {2, L"X", L"1", L"1", L"A", L"1"}});
    Open(1);
  }

  // Enters the cell and ends the edit as the grid does. gridRow counts from 0, hence the + 1 for
  // the data set, so Edit(0, ...) shows up in Cell(1, ...).
  otheritems::CellEditOutcome Edit(int gridRow, const wchar_t* field, const wchar_t* text) {
    model->EnterMainCell(gridRow, 0, field, Set().GetAsString(field, gridRow + 1));
    return model->EndEditMainCell(gridRow, field, text);
  }
};

struct RuleCase {
  const char* name;
  int gridRow;
  const wchar_t* field;
  const wchar_t* text;
  bool accepted;
  const char* message;
};

TEST_F(EditRulesTest, RefusalsKeepTheRow) {
  // The cases run on the same rows in turn. The last one names C "Z", which the ring below relies
  // on. Naming B "A" breaks two rules, as its own formula reads A, and the duplicate is the one
  // reported; a numeric name is refused without a message.
  const RuleCase cases[] = {
      {"formula using its own variable", 0, F::transformula, L"A+1", false, "不能包括自己的变量!"},
      {"formula closing a ring", 0, F::transformula, L"B*2", false, "变量循环引用!"},
      {"name borne by another row", 2, F::variable, L"A", false, "变量有重复!"},
      {"name in its own formula", 1, F::variable, L"A", false, "变量有重复!"},
      {"numeric name", 2, F::variable, L"12", false, ""},
      {"a fresh name", 2, F::variable, L"Z", true, ""},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto outcome = Edit(c.gridRow, c.field, c.text);
    EXPECT_EQ(outcome.accepted, c.accepted);
    EXPECT_EQ(U8(outcome.message), c.message);
  }
  EXPECT_EQ(Cell(1, F::transformula), "2*3");
  EXPECT_EQ(Cell(1, F::quantity), "6");
  EXPECT_EQ(Cell(2, F::variable), "B");

  // Rings through other rows, closed by a formula and by a name.
  ASSERT_TRUE(Edit(2, F::transformula, L"B+1").accepted);
  // A would read Z, which is C; C reads B and B reads A, so the ring runs through three rows.
  const auto ring = Edit(0, F::transformula, L"Z");
  EXPECT_FALSE(ring.accepted);
  EXPECT_EQ(U8(ring.message), "变量循环引用!");
  // C gives up its name, so that the next ring can be closed by a name instead of a formula.
  EXPECT_TRUE(Edit(2, F::variable, L"").accepted);
  ASSERT_TRUE(Edit(0, F::transformula, L"W").accepted);  // W names nothing yet
  const auto byName = Edit(2, F::variable, L"W");       // C = B+1 would be W, and A = W
  EXPECT_FALSE(byName.accepted);
  EXPECT_EQ(U8(byName.message), "变量循环引用!");
  EXPECT_EQ(Cell(3, F::variable), "");
}

TEST_F(EditRulesTest, AFormulaEditRecomputesItsDependants) {
  const auto outcome = Edit(0, F::transformula, L"10");
  EXPECT_TRUE(outcome.accepted);
  EXPECT_TRUE(outcome.formulaError.IsEmpty());
  EXPECT_EQ(Cell(1, F::transformula), "10");
  EXPECT_EQ(Cell(1, F::quantity), "10");
  // B is A+1, so 10 in A gives 11 here without B being edited.
  EXPECT_EQ(Cell(2, F::quantity), "11");
  EXPECT_TRUE(model->IsModified());
  EXPECT_TRUE(Edit(1, F::unit, L"m3").accepted);  // the other columns are not this model's
  EXPECT_FALSE(model->EnterMainCell(1, 0, F::quantity, L"11"));  // read-only
}

TEST_F(EditRulesTest, AnUnreadableFormulaIsKeptWithAnEmptyQuantityAndItsReason) {
  const auto outcome = Edit(2, F::transformula, L"Later*2");
  EXPECT_TRUE(outcome.accepted);
  EXPECT_FALSE(outcome.formulaError.IsEmpty());
  // rfind with position 0 tests only the start of the text, as the reason after the prefix may
  // vary.
  EXPECT_EQ(U8(outcome.FormulaErrorText()).rfind("计算公式有误: ", 0), 0u);
  EXPECT_EQ(Cell(3, F::transformula), "Later*2");
  EXPECT_EQ(Cell(3, F::quantity), "");
  // Naming the variable later makes the formula read.
  EXPECT_TRUE(Edit(1, F::variable, L"Later").accepted);
  // B holds 7 and is now called Later, so Later*2 gives 14.
  EXPECT_EQ(Cell(3, F::quantity), "14");
}

TEST_F(EditRulesTest, RenamingAVariableRecomputesOldAndNewReaders) {
  ASSERT_TRUE(Edit(2, F::transformula, L"Q+1").accepted);
  const auto renamed = Edit(0, F::variable, L"Q");
  EXPECT_TRUE(renamed.accepted);
  // C reads Q+1 with Q = 6. B still asks for A, which no row on this floor bears any more.
  EXPECT_EQ(Cell(3, F::quantity), "7");
  EXPECT_EQ(Cell(2, F::quantity), "");  // A+1 no longer reads
  EXPECT_EQ(Cell(2, F::transformula), "A+1");
  EXPECT_EQ(U8(renamed.notice), U8(CString(otheritems::kLostValuesText)) + "2行");
  const auto cleared = Edit(0, F::variable, L"");
  EXPECT_EQ(Cell(3, F::quantity), "");
  // Only row 3 is reported: row 2 had already lost its value at the rename before.
  EXPECT_EQ(U8(cleared.notice), U8(CString(otheritems::kLostValuesText)) + "3行");
  // A rename nobody read says nothing.
  EXPECT_TRUE(Edit(1, F::variable, L"Z").notice.IsEmpty());
  // The other floor's A is another floor's business.
  model->SelectFloor(2);
  EXPECT_EQ(Cell(1, F::variable), "A");
}

TEST_F(EditRulesTest, DeletingARowEmptiesTheQuantitiesOfItsReaders) {
  model->EnterMainCell(0, 0, F::dename, L"A");
  ASSERT_EQ(model->DeleteRows(kYes), OtherItemEditorModel::DeleteOutcome::Deleted);
  ASSERT_EQ(Cell(1, F::dename), "B");
  EXPECT_EQ(Cell(1, F::transformula), "A+1");
  EXPECT_EQ(Cell(1, F::quantity), "");
  EXPECT_EQ(Cell(2, F::quantity), "5");
  // The notice counts rows after the deletion, so B, once row 2, is reported as row 1.
  EXPECT_EQ(U8(model->LostValuesNotice()), U8(CString(otheritems::kLostValuesText)) + "1行");
  EXPECT_TRUE(model->LacksValue(0));
  EXPECT_FALSE(model->LacksValue(1));
}

// A row that lost its value stays findable until it has one again, also
// after a save and a new editor; a row without a formula is no such row.
TEST_F(EditRulesTest, ARowLeftWithoutItsValueIsMarkedUntilItHasOneAgain) {
  ASSERT_TRUE(Edit(0, F::variable, L"Q").accepted);
  EXPECT_EQ(Cell(2, F::transformula), "A+1");
  EXPECT_TRUE(model->LacksValue(1));
  EXPECT_FALSE(model->LacksValue(0));
  EXPECT_FALSE(model->LacksValue(2));
  model->AddRow();
  EXPECT_FALSE(model->LacksValue(3)) << "an empty formula asks for no value";

  CString error;
  ASSERT_TRUE(model->Save(error)) << U8(error);
  // A new model is loaded from the table, so the mark must follow from what was saved.
  Open(1);
  EXPECT_TRUE(model->LacksValue(1));

  ASSERT_TRUE(Edit(0, F::variable, L"A").accepted);
  EXPECT_EQ(Cell(2, F::quantity), "7");
  EXPECT_FALSE(model->LacksValue(1));
  ASSERT_TRUE(Edit(1, F::transformula, L"2*").accepted);  // unreadable: no value either
  EXPECT_TRUE(model->LacksValue(1));
}

TEST_F(EditRulesTest, AFormulaWithTheTokenTakesTheShownSubItems) {
  model->EnterMainCell(2, 0, F::transformula, L"5");
  model->Detail().AddDetailRow();
  model->Detail().SetCursor(0, 0);
  const CString four(L"4");
  model->Detail().OnDetailGridEndEdit(F::transformula, &four);
  // The formula has no token, so the sub-items' 4 is added to it: 5+4 = 9.
  EXPECT_EQ(Cell(3, F::quantity), "9");
  EXPECT_TRUE(model->EndEditMainCell(2, F::transformula, L"子项工程量*2").accepted);
  // With the token the sub-items count only where the formula puts them: 4*2 = 8, with no further
  // 4 added.
  EXPECT_EQ(Cell(3, F::quantity), "8");
}

}  // namespace
}  // namespace editor_test
