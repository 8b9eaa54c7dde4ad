// The quota, bill, mode and calculation item columns of the main grid,
// looked up in the sample libraries.
#include "editor_items_fixture.h"

namespace editor_items_test {
namespace {

TEST_F(EditorItemsTest, AQuotaCodeFillsNameUnitAndRationFromTheLibrary) {
  struct Case {
    const wchar_t* code;
    const char* dename;
    const char* unit;
    const char* rationrow;
  };
  const Case cases[] = {
      {L"1-18", "人工挖土方 三类土 深4m以内", "m3", "18"},
      {L"9-1", "混凝土散水", "m2", "45"},
      {L"77-7", "混凝土散水", "m2", "-1"},  // unknown: the name stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(U8(std::wstring(c.code)));
    Do(std::wstring(L"edit 204 1 decode ") + c.code);
    EXPECT_EQ(Field(1, F::decode), U8(std::wstring(c.code)));
    EXPECT_EQ(Field(1, F::dename), c.dename);
    EXPECT_EQ(Field(1, F::unit), c.unit);
    EXPECT_EQ(Field(1, F::rationrow), c.rationrow);
  }
  EXPECT_EQ(Column(F::dename)[0], "混凝土散水");
  EXPECT_TRUE(Editor().Model().IsModified());
}

TEST_F(EditorItemsTest, ChangingTheModeClearsTheFieldsOfTheModeLeft) {
  Do(L"edit 204 1 mainmode 1");  // a quota row becomes a bill row
  EXPECT_EQ(Field(1, F::decode), "");
  EXPECT_EQ(Field(1, F::dename), "");
  EXPECT_EQ(Field(1, F::unit), "");
  Do(L"edit 204 3 mainmode 0");  // a bill row becomes a quota row
  EXPECT_EQ(Field(3, F::qdcode), "");
  EXPECT_EQ(Field(3, F::qdname), "");
  EXPECT_EQ(Field(3, F::qdunit), "");
  EXPECT_EQ(Field(3, F::qdid), "010101002");
}

TEST_F(EditorItemsTest, ABillCodeFindsTheNodeAndLoadsItsCharacteristicsWhenChanged) {
  std::vector<std::pair<std::string, std::string>> traits;
  Do(L"edit 204 3 qdcode 010101001");
  EXPECT_EQ(Field(3, F::qdid), "010101001");
  EXPECT_EQ(Field(3, F::qdunit), "m2");
  EXPECT_EQ(Field(3, F::qdname), "挖一般土方");  // a name the row has stays
  ASSERT_TRUE(Characteristics(3, traits));
  EXPECT_EQ(traits, (std::vector<std::pair<std::string, std::string>>{{"土壤类别", ""}, {"弃土运距", ""}, {"取土运距", ""}}));

  // An unknown code: no node, the row's own name and unit stay.
  Do(L"edit 204 3 qdcode 999999999");
  EXPECT_EQ(Field(3, F::qdid), "");
  EXPECT_EQ(Field(3, F::qdunit), "m2");
  EXPECT_EQ(Field(3, F::qdname), "挖一般土方");
}

TEST_F(EditorItemsTest, APredefinedItemIsDispatchedAndLocksTheSubItems) {
  Do(L"click 204 1 dename");
  EXPECT_TRUE(Enabled(IDC_EDITOTHER_DETAILGRID));
  Do(L"edit 204 1 calitemname 30");
  EXPECT_EQ(Field(1, F::calitemname), "30");
  EXPECT_FALSE(Enabled(IDC_EDITOTHER_DETAILGRID));
  EXPECT_EQ(Field(1, F::dename), "外墙中线长度(砼墙)");
  EXPECT_EQ(Field(1, F::unit), "m");
  Do(L"edit 204 1 calitemname 1");
  EXPECT_TRUE(Enabled(IDC_EDITOTHER_DETAILGRID));
}

}  // namespace
}  // namespace editor_items_test
