// The library picker's three messages, as it sends them, on the current row.
#include "editor_items_fixture.h"

namespace editor_items_test {
namespace {

// Both messages carry the ration id in wParam and are held to the same result, so one body runs
// for the two.
TEST_F(EditorItemsTest, TheRationMessagesAssignAQuotaToTheCurrentRow) {
  for (UINT message : {WM_OTHERITEM_RATION, WM_OTHERITEM_QDRATION}) {
    SCOPED_TRACE(message);
    // The message names no row, so this click decides which row receives the quota.
    Do(L"click 204 2 dename");
    Editor().SendMessage(message, 25, 0);
    EXPECT_EQ(Field(2, F::decode), "4-1");
    EXPECT_EQ(Field(2, F::dename), "砖基础");
    EXPECT_EQ(Field(2, F::unit), "m3");
    EXPECT_EQ(Field(2, F::rationrow), "25");
    EXPECT_EQ(Column(F::decode)[1], "4-1");
    // A second quota replaces the one just assigned: 25 gave 4-1, and 18 turns the same row into
    // 1-18.
    Editor().SendMessage(message, 18, 0);
    EXPECT_EQ(Field(2, F::decode), "1-18");
  }
  EXPECT_EQ(Field(1, F::decode), "1-1");  // other rows untouched
}

TEST_F(EditorItemsTest, TheBillMessageAssignsABillWithItsCharacteristics) {
  Do(L"click 204 1 dename");
  // The first quoted text is the bill number (qdcode), the second the node code (qdid) from which
  // the name, unit and characteristics are found.
  Do(L"send WM_USER+2 \"010101002001\" \"010101002\"");
  EXPECT_EQ(Field(1, F::qdcode), "010101002001");
  EXPECT_EQ(Field(1, F::qdid), "010101002");
  EXPECT_EQ(Field(1, F::qdname), "挖一般土方");
  EXPECT_EQ(Field(1, F::qdunit), "m3");
  std::vector<std::pair<std::string, std::string>> traits;
  ASSERT_TRUE(Characteristics(1, traits));
  EXPECT_EQ(traits.size(), 3u);
  EXPECT_EQ(traits[0].first, "土壤类别");
}

TEST_F(EditorItemsTest, BadPickerParametersChangeNothing) {
  Do(L"click 204 1 dename");
  const std::wstring overlong(300, L'1');
  // The cases below keep raw pointers into node and overlong, so both strings must outlive the
  // loop.
  const std::wstring node = L"010101002";
  struct Case {
    const char* what;
    UINT message;
    WPARAM w;
    LPARAM l;
  };
  // The id 1 << 40 has only zeros in its low 32 bits, so cutting it to an int would give 0. The
  // shift needs a 64-bit WPARAM.
  const Case cases[] = {
      {"ration 0", WM_OTHERITEM_RATION, 0, 0},
      {"unknown ration", WM_OTHERITEM_RATION, 99999, 0},
      {"ration id beyond int", WM_OTHERITEM_QDRATION, static_cast<WPARAM>(1) << 40, 0},
      {"null bill number", WM_OTHERITEM_QD, 0, reinterpret_cast<LPARAM>(node.c_str())},
      {"null node code", WM_OTHERITEM_QD, reinterpret_cast<WPARAM>(node.c_str()), 0},
      {"overlong bill number", WM_OTHERITEM_QD, reinterpret_cast<WPARAM>(overlong.c_str()),
       reinterpret_cast<LPARAM>(node.c_str())},
      {"empty node code", WM_OTHERITEM_QD, reinterpret_cast<WPARAM>(node.c_str()), reinterpret_cast<LPARAM>(L"")},
  };
  // The row is not reset between cases, so a change made by one case also fails the cases after
  // it.
  const Strings fields = {"1-1", "平整场地", "m2", "1", "", "", "项目特征"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Editor().SendMessage(c.message, c.w, c.l);
    EXPECT_EQ((Strings{Field(1, F::decode), Field(1, F::dename), Field(1, F::unit), Field(1, F::rationrow),
                       Field(1, F::qdcode), Field(1, F::qdid), Field(1, F::itemcharacter)}),
              fields);
  }
}

TEST_F(EditorItemsTest, TheSendVerbRefusesAMalformedLine) {
  // The loop has no trace, so the line itself is printed when it is not refused.
  for (const wchar_t* line : {L"send", L"send WM_USER+x 1", L"send WM_FOO", L"send 1027 1 2 3", L"send 70000"})
    EXPECT_FALSE(Refusal(line).empty()) << U8(std::wstring(line));
}

}  // namespace
}  // namespace editor_items_test
