// The engine keeps its variable table between calls: whatever happens to the
// set in between, its results are those of an engine that reads the set anew.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "otheritems/OperateVariable.h"
#include "platform/text/crt.h"

namespace {

class KeptTable : public ::testing::Test {
 protected:
  void SetUp() override { COperateVariable::Release(); }
  void TearDown() override { COperateVariable::Release(); }

  static std::unique_ptr<NDataModelDataSet> EmptySet() {
    auto set = std::make_unique<NDataModelDataSet>();
    set->AddField(L"id", ftInteger);
    set->AddField(L"transformula", ftString);
    set->AddField(L"variable", ftString);
    set->AddField(L"quantity", ftString);
    set->AddField(L"calitemnamelistdata", ftString);
    return set;
  }
  static int Add(NDataModelDataSet& set, const wchar_t* name, const wchar_t* formula) {
    const int r = set.InsertRow(0);
    set.SetAsInteger(L"id", r, r);
    set.SetAsString(L"variable", r, name);
    set.SetAsString(L"transformula", r, formula);
    return r;
  }
  static std::vector<CString> Quantities(const NDataModelDataSet& set) {
    std::vector<CString> q;
    for (int r = 1; r <= set.GetRowCount(); ++r) q.push_back(set.GetAsString(L"quantity", r));
    return q;
  }
  // What the engine computes for every row of a copy, which it reads anew.
  static std::vector<CString> Fresh(const NDataModelDataSet& set) {
    auto copy = set.CloneStructure(true);
    COperateVariable::Instance()->CalcAllRows(copy.get());
    return Quantities(*copy);
  }
};

TEST_F(KeptTable, FollowsEveryKindOfChangeMadeBetweenCalls) {
  std::mt19937 random(20180209);
  auto set = EmptySet();
  const wchar_t* names[] = {L"A", L"B", L"C", L"D", L"AB", L"土方", L""};
  const wchar_t* formulas[] = {L"1", L"A+1", L"B*2", L"C-A", L"AB+D", L"土方+1", L"总挖土方 (2)+A", L"2*", L"D+C+B", L""};
  for (int i = 0; i < 6; ++i) Add(*set, names[i], formulas[i % 10]);
  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    const int rows = set->GetRowCount();
    const int row = rows ? 1 + static_cast<int>(random() % static_cast<unsigned>(rows)) : 0;
    COperateVariable* engine = COperateVariable::Instance();
    switch (random() % 9) {
      case 0: Add(*set, names[random() % 7], formulas[random() % 10]); break;
      case 1:
        if (row) set->SetAsString(L"variable", set->InsertRow(row), names[random() % 7]);
        break;
      case 2:
        if (row) set->DeleteRow(row);
        break;
      case 3:
        if (row) set->SetAsString(L"variable", row, names[random() % 7]);
        break;
      case 4:
        if (row) set->SetAsString(L"transformula", row, formulas[random() % 10]);
        break;
      case 5:
        if (row) set->SetAsString(L"quantity", row, L"7");
        break;
      case 6:
        set->ResetSortField();
        set->AddSortField(L"variable", static_cast<int>(random() % 2));
        set->Sort();
        break;
      case 7:
        set->ResetFilter(1);
        if (random() % 2) {
          set->SetFilter(L"variable", L"<>", L"C");
          set->DoFilter();
        }
        break;
      default:
        if (row) {
          // Many writes between two calls: more than the set keeps as changes.
          for (std::size_t k = 0; k <= NDataModelDataSet::kMaxChanges; ++k)
            set->SetAsString(L"transformula", row, formulas[k % 10]);
        }
        break;
    }
    // The engine is asked something between the changes, as the editor does.
    if (int r = row; r && r <= set->GetRowCount()) engine->CheckRing(set.get(), r, formulas[random() % 10], names[random() % 7]);
    engine->CalcAllRows(set.get());
    const std::vector<CString> kept = Quantities(*set);
    ASSERT_EQ(kept, Fresh(*set));
  }
}

TEST_F(KeptTable, AnEditNoRowReadsEvaluatesOneRow) {
  auto set = EmptySet();
  Add(*set, L"V1", L"1");
  for (int i = 2; i <= 3000; ++i) {
    CString name, formula;
    name.Format(L"V%d", i);
    formula.Format(L"V%d+1", i - 1);
    Add(*set, name, formula);
  }
  COperateVariable* engine = COperateVariable::Instance();
  engine->CalcAllRows(set.get());
  EXPECT_EQ(set->GetAsString(L"quantity", 3000), CString(L"3000"));
  int last = 3000;
  const auto before = engine->EvaluationCount();
  set->SetAsString(L"transformula", last, L"V2999+5");
  engine->CalcRow(set.get(), last, L"V2999+5");
  EXPECT_EQ(engine->EvaluationCount() - before, 1u);
  EXPECT_EQ(set->GetAsString(L"quantity", 3000), CString(L"3004"));
  // A name given to a row now read by the edited one.
  int first = 1;
  set->SetAsString(L"transformula", last, L"W+1");
  engine->CalcRow(set.get(), last, L"W+1");
  EXPECT_EQ(set->GetAsString(L"quantity", 3000), CString(L""));
  set->SetAsString(L"variable", first, L"W");
  engine->RecalcDependents(set.get(), first);
  EXPECT_EQ(set->GetAsString(L"quantity", 3000), CString(L"2"));
  EXPECT_EQ(set->GetAsString(L"quantity", 2), CString(L"2")) << "V1 is renamed, not recomputed: row 2 keeps its value";
}

TEST_F(KeptTable, NamesOfOtherCharactersAreFoundWhole) {
  // "A-B" is one name; the "B" inside it is not a use of B.
  auto set = EmptySet();
  Add(*set, L"A-B", L"10");
  Add(*set, L"B", L"3");
  Add(*set, L"", L"A-B*2");
  Add(*set, L"", L"B+A-B");
  COperateVariable* engine = COperateVariable::Instance();
  engine->CalcAllRows(set.get());
  EXPECT_EQ(set->GetAsString(L"quantity", 3), CString(L"20"));
  EXPECT_EQ(set->GetAsString(L"quantity", 4), CString(L"13"));
  int row = 2;
  EXPECT_EQ(engine->CheckRing(set.get(), row, L"A-B", L"B"), 1) << "B does not use itself through A-B";
  row = 1;
  EXPECT_EQ(engine->CheckRing(set.get(), row, L"B+1", L"A-B"), 1);
  EXPECT_EQ(engine->CheckVariableName(set.get(), row, L"B"), 0);
  // Renaming the plain row changes nothing for the other name's readers.
  set->SetAsString(L"variable", 2, L"C");
  engine->CalcAllRows(set.get());
  EXPECT_EQ(set->GetAsString(L"quantity", 3), CString(L"20"));
  EXPECT_EQ(set->GetAsString(L"quantity", 4), CString(L""));
}

// A label word goes only where it stands before a "(", word by word in the
// table's order: taking one out can bring an earlier word of a later place in
// the table to the parenthesis, and it then goes too.
TEST_F(KeptTable, LabelWordsGoOnlyBeforeAParenthesis) {
  COperateVariable* engine = COperateVariable::Instance();
  struct Case {
    const wchar_t* in;
    const wchar_t* out;
  } cases[] = {
      {L"总挖土方(12.000) - 基础构件总体积 (2.000)", L"(12.000) - (2.000)"},
      {L"总基础回填土(扣垫层)(3.5)", L"(3.5)"},
      {L"基础构件总体积总挖土方(1)", L"(1)"},
      {L"总挖土方基础构件总体积(1)", L"总挖土方(1)"},
      {L"总挖土方 \t(1)+V(2)", L"(1)+V(2)"},
      {L"总挖土方 + 1", L"总挖土方 + 1"},
      {L"(总挖土方)", L"(总挖土方)"},
  };
  for (const Case& c : cases) {
    CString text = c.in;
    engine->RemoveLabelWords(text);
    EXPECT_EQ(text, CString(c.out)) << CString(c.in).ToUtf8();
  }
}

// Each number evaluated is stored as FormatQuantity makes it from its "%f" text.
TEST_F(KeptTable, ResultsReadAsTheirFormattedText) {
  auto set = EmptySet();
  Add(*set, L"", L"");
  COperateVariable* engine = COperateVariable::Instance();
  std::mt19937_64 random(7);
  std::vector<double> values = {0.0,        -0.0,       0.5,         1.000005,    0.1234549999, 0.123455,
                                -0.123455,  -0.000001,  2.5e-7,      999999.999995, 1e15 + 0.5, 123456789.123456,
                                -99.999995, 0.0000049,  1234.5678905, 3.0};
  for (int i = 0; i < 300; ++i) {
    const double mantissa = std::uniform_real_distribution<double>(-1.0, 1.0)(random);
    values.push_back(mantissa * std::pow(10.0, static_cast<double>(static_cast<int>(random() % 14)) - 6));
  }
  for (double v : values) {
    CString literal;
    literal.Format(L"%.17g", v);
    if (literal.Find(L'e') >= 0) continue;  // the evaluator takes plain decimals
    int row = 1;
    engine->CalcRow(set.get(), row, literal);
    CString fixed;
    fixed.Format(L"%f", _wtof(literal));
    EXPECT_EQ(set->GetAsString(L"quantity", 1), engine->FormatQuantity(fixed)) << literal.ToUtf8();
  }
}

}  // namespace
