/*
 * Checks a formula engine that works on a table of rows, where a row may have a variable name, a
 * formula and a computed quantity. The tests build such a table in memory, hand a formula to the
 * engine and read the quantity texts back, both of the edited row and of the rows that use its
 * variable. The engine is reached through one shared instance, so the fixture releases it before
 * and after each test. Evaluation and storing of a formula are two steps, and the checks for
 * self-references, names and rings are separate calls that leave refusing an edit to the caller.
 */
#include <gtest/gtest.h>

#include <memory>

#include "otheritems/OperateVariable.h"
#include "suite/qzlibdata/special/CQzSpecialDataSet.h"

namespace {

// One table row as a test writes it. The tests count rows from 1 in list order, so the first entry
// is row 1.
struct Row {
  const wchar_t* variable;
  const wchar_t* formula;
  const wchar_t* quantity;
};

class Engine : public ::testing::Test {
 protected:
  void SetUp() override {
    // Released before Instance() too, so that an engine left over from other tests in the same
    // program is not picked up.
    COperateVariable::Release();
    engine = COperateVariable::Instance();
  }
  void TearDown() override { COperateVariable::Release(); }

  std::unique_ptr<NDataModelDataSet> Rows(std::initializer_list<Row> rows) {
    auto set = std::make_unique<NDataModelDataSet>();
    set->AddField(L"id", ftInteger);
    set->AddField(L"transformula", ftString);
    set->AddField(L"variable", ftString);
    // Quantities are text, which lets an empty string mean "no value", distinct from a computed
    // "0".
    set->AddField(L"quantity", ftString);
    set->AddField(L"calitemnamelistdata", ftString);
    int id = 0;
    for (const Row& r : rows) {
      const int row = set->InsertRow(0);
      set->SetAsInteger(L"id", row, ++id);
      set->SetAsString(L"variable", row, r.variable);
      set->SetAsString(L"transformula", row, r.formula);
      set->SetAsString(L"quantity", row, r.quantity);
    }
    return set;
  }

  // Stores a formula as the grid would after a successful edit.
  void Edit(NDataModelDataSet& set, int row, const wchar_t* formula) {
    // The engine gets the new formula as an argument while the table still holds the old one.
    // Storing it afterwards matters: later recalculations read the formula from the table.
    engine->CalcRow(&set, row, formula);
    set.SetAsString(L"transformula", row, formula);
  }

  static CString Q(NDataModelDataSet& set, int row) { return set.GetAsString(L"quantity", row); }

  COperateVariable* engine = nullptr;
};

// Row 2 is edited once and then left alone. Changing row 1 from 6 to 10 must take row 2 from 7 to
// 11 through its stored formula.
TEST_F(Engine, DependantFollowsItsVariable) {
  auto set = Rows({{L"A", L"", L""}, {L"", L"A+1", L""}});
  Edit(*set, 1, L"2*3");
  EXPECT_EQ(Q(*set, 1), CString(L"6"));
  Edit(*set, 2, L"A+1");
  EXPECT_EQ(Q(*set, 2), CString(L"7"));
  Edit(*set, 1, L"10");
  EXPECT_EQ(Q(*set, 1), CString(L"10"));
  EXPECT_EQ(Q(*set, 2), CString(L"11"));
}

// An empty quantity means that the formula must leave the row without a value.
struct FormulaCase {
  const wchar_t* formula;
  const wchar_t* quantity;
};

class Formulas : public Engine, public ::testing::WithParamInterface<FormulaCase> {};

TEST_P(Formulas, EvaluateWithTheOtherRowsVariables) {
  // A = 2, AB = 5, 土方 = 3: names that are parts of other names or of label words.
  auto set = Rows({{L"A", L"2", L"2"}, {L"AB", L"5", L"5"}, {L"土方", L"3", L"3"}, {L"", L"", L""}});
  int row = 4;
  // Row 4 has no variable of its own, so it may use all three names and no other row depends on
  // it.
  engine->CalcRow(set.get(), row, GetParam().formula);
  EXPECT_EQ(Q(*set, 4), CString(GetParam().quantity)) << CString(GetParam().formula).ToUtf8();
}

// Names match whole: A*AB is 2*5 = 10, with the A inside AB left alone. Label words before a
// bracketed number drop out, so the first labelled case is 12 - 2 - 1 = 9, although 土方 is also a
// variable worth 3. A label may itself hold brackets, as in (扣垫层), and blanks before the number
// may be tabs or ideographic spaces. Results carry at most five decimals.
INSTANTIATE_TEST_SUITE_P(
    Table, Formulas,
    ::testing::Values(FormulaCase{L"A*AB", L"10"}, FormulaCase{L"AB-A", L"3"}, FormulaCase{L"土方*2", L"6"},
                      FormulaCase{L"总挖土方(12.000) - 基础构件总体积(2.000) - 地下室埋设体积(1.000)", L"9"},
                      FormulaCase{L"房间总面积(100.000)*房心回填土厚(0.300)", L"30"},
                      FormulaCase{L"总挖土方(12.000) - 总基础回填土(扣垫层)(3.500) - 总房心回填土(0.800)", L"7.7"},
                      // Blanks between a label and its number.
                      FormulaCase{L"总挖土方 (12.000) - 基础构件总体积 (2.000)", L"10"},
                      FormulaCase{L"总挖土方\t(12.000) - 总基础回填土(不扣垫层)\u3000\u3000(3.500)", L"8.5"},
                      // A label word not before a number is no label.
                      FormulaCase{L"总挖土方 + 1", L""},
                      FormulaCase{L"1/3", L"0.33333"}, FormulaCase{L"", L""},
                      // Unreadable formulas store no value.
                      FormulaCase{L"B+1", L""}, FormulaCase{L"2*", L""}, FormulaCase{L"1/0", L""}));

TEST_F(Engine, AVariableWithoutValueGivesNoValue) {
  // Row 1 cannot be read, so row 2, which uses it, has no value either (not "+1" = 1).
  auto set = Rows({{L"A", L"", L""}, {L"", L"A+1", L""}});
  Edit(*set, 1, L"2*");
  EXPECT_EQ(Q(*set, 1), CString(L""));
  EXPECT_EQ(Q(*set, 2), CString(L""));
  // Evaluating row 2 directly must fail as it did when reached through row 1, and the error text
  // has to name the variable that lacks a value.
  int row = 2;
  engine->CalcRow(set.get(), row, L"A+1");
  EXPECT_EQ(Q(*set, 2), CString(L""));
  EXPECT_NE(engine->LastError().Find(L"A"), -1);
  // The missing value is no lasting state: once A is 4, row 2 recovers to 5 without being edited.
  Edit(*set, 1, L"4");
  EXPECT_EQ(Q(*set, 2), CString(L"5"));
}

TEST_F(Engine, SelfReferenceAndNamesAreChecked) {
  auto set = Rows({{L"A", L"2*3", L"6"}, {L"", L"", L""}, {L"", L"总挖土方(3.000)", L"3"}});
  int r1 = 1, r2 = 2, r3 = 3, r9 = 9;
  // Both checks answer 1 for accepted and 0 for refused. Row 1 is named A, so A+1 would refer to
  // itself.
  EXPECT_EQ(engine->CheckFormulaSelfRef(set.get(), r1, L"A+1"), 0);
  EXPECT_EQ(engine->CheckFormulaSelfRef(set.get(), r1, L"AB+1"), 1);  // another name, not A
  EXPECT_EQ(engine->CheckFormulaSelfRef(set.get(), r2, L"A+1"), 1);   // row 2 has no variable
  // Row 9 lies beyond the three rows and is refused even for a plain number.
  EXPECT_EQ(engine->CheckFormulaSelfRef(set.get(), r9, L"1"), 0);
  EXPECT_EQ(engine->CheckVariableName(set.get(), r2, L"A"), 0);  // duplicate
  EXPECT_EQ(engine->CheckVariableName(set.get(), r2, L"a"), 1);  // names are case-sensitive
  EXPECT_EQ(engine->CheckVariableName(set.get(), r1, L""), 1);   // a name can always be cleared
  EXPECT_EQ(engine->CheckVariableName(set.get(), r3, L"土方"), 1);  // part of a label word, not a use
  // A row that keeps its own name is not a duplicate of itself.
  EXPECT_EQ(engine->CheckVariableName(set.get(), r1, L"A"), 1);
}

TEST_F(Engine, RingsAreRefusedAndEndWhenStored) {
  auto set = Rows({{L"A", L"B+1", L""}, {L"B", L"2", L"2"}});
  int r1 = 1, r2 = 2;
  // The check takes the row, its proposed formula and its variable. A already uses B, so B = A+1
  // would close a ring, while B = 5 cuts it and A = B+1 merely repeats the stored state.
  EXPECT_EQ(engine->CheckRing(set.get(), r2, L"A+1", L"B"), 0);
  EXPECT_EQ(engine->CheckRing(set.get(), r2, L"5", L"B"), 1);
  EXPECT_EQ(engine->CheckRing(set.get(), r1, L"B+1", L"A"), 1);
  // A ring that reached the table anyway: the recomputation ends and stores no value on it.
  set->SetAsString(L"transformula", 2, L"A+1");
  engine->CalcRow(set.get(), r1, L"B+1");
  EXPECT_EQ(Q(*set, 1), CString(L""));
  EXPECT_EQ(Q(*set, 2), CString(L""));
  // The full pass still reports success with a ring in the table; the rows on it just stay without
  // a value.
  EXPECT_EQ(engine->CalcAllRows(set.get()), 1);
  EXPECT_EQ(Q(*set, 1), CString(L""));
}

TEST_F(Engine, DiamondEvaluatesEachDependantOnce) {
  // A -> B, C -> D (uses B and C).
  auto set = Rows({{L"A", L"1", L"1"}, {L"B", L"A+1", L"2"}, {L"C", L"A*2", L"2"}, {L"D", L"B+C", L"4"}});
  // Only the difference counts, so the check does not depend on where the counter starts.
  // Evaluating D after B and again after C would give 5 instead of 4.
  const auto before = engine->EvaluationCount();
  Edit(*set, 1, L"10");
  EXPECT_EQ(engine->EvaluationCount() - before, 4u);  // row 1 and its three dependants, once each
  EXPECT_EQ(Q(*set, 2), CString(L"11"));
  EXPECT_EQ(Q(*set, 3), CString(L"20"));
  EXPECT_EQ(Q(*set, 4), CString(L"31"));
}

TEST_F(Engine, DependantsOrderedBehindTheRowsTheyUse) {
  // Row 1 uses row 3, which uses row 2: row 3 must be evaluated before row 1.
  auto set = Rows({{L"", L"C*10", L""}, {L"B", L"1", L"1"}, {L"C", L"B+1", L"2"}});
  // B becomes 5, C 6 and row 1 60. Going through the rows in table order would reach row 1 while C
  // still held 2 and leave 20 there.
  Edit(*set, 2, L"5");
  EXPECT_EQ(Q(*set, 3), CString(L"6"));
  EXPECT_EQ(Q(*set, 1), CString(L"60"));
}

TEST_F(Engine, SumTokenUsesTheStoredSubItems) {
  std::unique_ptr<NDataModelDataSet> detail(CQzSpecialDataSet::GetEditOtherItemDetailDataSet());
  for (const wchar_t* q : {L"1.5", L"2.25"}) detail->SetAsString(L"quantity", detail->InsertRow(0), q);
  auto set = Rows({{L"S", L"子项工程量", L""}, {L"", L"S*2", L""}});
  // The sub-items travel inside the row as serialised text; the engine has to read 1.5 and 2.25
  // back from it to reach 3.75.
  set->SetAsString(L"calitemnamelistdata", 1, detail->SaveDataSetXMLBuf_NoDelete());
  EXPECT_EQ(engine->CalcDetailSumRows(set.get()), 1);
  EXPECT_EQ(Q(*set, 1), CString(L"3.75"));
  // The token stays in the formula and only the quantity receives the sum, so a later pass can sum
  // again.
  EXPECT_EQ(set->GetAsString(L"transformula", 1), CString(L"子项工程量"));
  // The dependant of a token row gets the sum too, not the token.
  EXPECT_EQ(Q(*set, 2), CString(L"7.5"));
}

TEST_F(Engine, SubItemSetHasNoVariables) {
  std::unique_ptr<NDataModelDataSet> detail(CQzSpecialDataSet::GetEditOtherItemDetailDataSet());
  detail->InsertRow(0);
  detail->InsertRow(0);
  int r = 1;
  // A table of this kind takes plain arithmetic, and collecting its variables succeeds instead of
  // failing.
  engine->CalcRow(detail.get(), r, L"4*2");
  EXPECT_EQ(detail->GetAsString(L"quantity", 1), CString(L"8"));
  EXPECT_EQ(engine->CollectVariables(detail.get()), 1);
}

struct FormatCase {
  const wchar_t* in;
  const wchar_t* out;
};

class Format : public Engine, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(Format, Quantity) {
  EXPECT_EQ(engine->FormatQuantity(GetParam().in), CString(GetParam().out)) << CString(GetParam().in).ToUtf8();
}

INSTANTIATE_TEST_SUITE_P(Table, Format,
                         ::testing::Values(FormatCase{L"12.500000", L"12.5"}, FormatCase{L"3.000000", L"3"},
                                           FormatCase{L"0.000000", L"0"}, FormatCase{L"100.000000", L"100"},
                                           FormatCase{L"12.3456789", L"12.34568"}, FormatCase{L"0.123455", L"0.12346"},
                                           FormatCase{L"1.000005", L"1.00001"}, FormatCase{L"-0.000001", L"-0"},
                                           FormatCase{L"20", L"20"}, FormatCase{L" ", L" "}, FormatCase{L"abc", L"abc"},
                                           FormatCase{L"", L""}));

}  // namespace
