// The characteristics cell of a bill row opens the suite's characteristics
// editor; what it answers is stored, or nothing.
#include "editor_items_fixture.h"

namespace editor_items_test {
namespace {

using Traits = std::vector<std::pair<std::string, std::string>>;

TEST_F(EditorItemsTest, CancellingTheCharacteristicsStoresNothing) {
  ui.ExpectDialog(CDialog_QDDE_XMTZ::IDD)
      .Call([](CDialog& d) {
        CString name;
        d.GetDlgItemText(CDialog_QDDE_XMTZ::kVariablesId, name);
        EXPECT_NE(U8(name).find("挖一般土方"), std::string::npos) << U8(name);
      })
      .SetText(CDialog_QDDE_XMTZ::kFirstValueId, L"三类土")
      .Cancel();
  Do(L"click 204 3 itemcharacter");
  EXPECT_EQ(Field(3, F::itemcharacter), "项目特征");
  EXPECT_EQ(Editor().Model().Detail().ShownRow(), 3);
}

TEST_F(EditorItemsTest, AcceptedCharacteristicsAreStoredAndComeBackOnTheNextEdit) {
  ui.ExpectDialog(CDialog_QDDE_XMTZ::IDD)
      .SetText(CDialog_QDDE_XMTZ::kFirstValueId, L"三类土")
      .SetText(CDialog_QDDE_XMTZ::kFirstValueId + 1, L"2m")
      .Ok();
  Do(L"click 204 3 itemcharacter");
  Traits traits;
  ASSERT_TRUE(Characteristics(3, traits));
  EXPECT_EQ(traits, (Traits{{"土壤类别", "三类土"}, {"挖土深度", "2m"}, {"弃土运距", ""}}));

  // Saved and read again by a new editor, the stored values come back.
  Do(L"click 371");
  Open();
  ui.ExpectDialog(CDialog_QDDE_XMTZ::IDD)
      .Call([](CDialog& d) {
        CString value;
        d.GetDlgItemText(CDialog_QDDE_XMTZ::kFirstValueId, value);
        EXPECT_EQ(U8(value), "三类土");
      })
      .Cancel();
  Do(L"click 204 3 itemcharacter");
  ASSERT_TRUE(Characteristics(3, traits));
  EXPECT_EQ(traits[0].second, "三类土");
}

TEST_F(EditorItemsTest, OnlyBillRowsWithABillCodeOpenTheCharacteristics) {
  // A quota row: nothing opens.
  Do(L"click 204 1 itemcharacter");
  EXPECT_EQ(Editor().Model().Detail().ShownRow(), 1);
  // A bill row without its bill's node code is told to get one.
  Do(L"edit 204 1 mainmode 1");
  ui.ExpectMessageBox(IDOK, L"需要设置清单编码");
  Do(L"click 204 2 dename");
  Do(L"click 204 1 itemcharacter");
  EXPECT_EQ(Editor().Model().Detail().ShownRow(), 1);
  EXPECT_EQ(ui.MessageBoxes().size(), 1u);
}

}  // namespace
}  // namespace editor_items_test
