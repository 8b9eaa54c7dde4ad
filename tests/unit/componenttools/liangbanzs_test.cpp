// The beam/slab conversion view: the current floor's rows, the values cut
// and converted as shown, and the dialog showing a row on a click.
#include "sample_fixture.h"

#include "resources/resource.h"
#include "suite/qzprojdb/CProject_LiangBanZsTable.h"
#include "tools/Dialog_LiangBanZS.h"
#include "tools/LiangBanZsView.h"

namespace tools_test {
namespace {

using F = CProject_LiangBanZsTable::CFieldInfo;

// Checks how stored beam and slab conversion values become the text the user sees. Rows builds a
// small table in memory, and the view tests ask liangbanzs for the entries of a floor and for the
// values of one row. The dialog test runs over the sample project instead and reads the text
// fields before and after a click in the tree.
std::unique_ptr<CSQLDataSet> Rows() {
  auto owned = std::make_unique<CSQLDataSet>();
  CSQLDataSet& set = *owned;
  set.AddField(F::id, ftInteger);
  set.AddField(F::floorid, ftInteger);
  set.AddField(F::liangvolume, ftInteger);
  set.AddField(F::banvolume, ftFloat);
  set.AddField(F::banarea, ftFloat);
  set.AddField(F::banhd, ftFloat);
  // The columns follow the order of the fields added above. Ids 4 and 6 belong to floor 3 and id 5
  // to floor 2, so a query that ignores the floor shows up. The fractions make cutting and
  // rounding give different text.
  const double rows[][6] = {{4, 3, 1500, 12.9, 2000.5, 120999.9}, {5, 2, 1, 1, 1, 1}, {6, 3, 0, 0, 0, 0}};
  for (const auto& v : rows) {
    const int r = set.InsertRow(0);
    set.SetAsInteger(F::id, r, static_cast<int>(v[0]));
    set.SetAsInteger(F::floorid, r, static_cast<int>(v[1]));
    set.SetAsInteger(F::liangvolume, r, static_cast<int>(v[2]));
    set.SetAsFloat(F::banvolume, r, v[3]);
    set.SetAsFloat(F::banarea, r, v[4]);
    set.SetAsFloat(F::banhd, r, v[5]);
  }
  return owned;
}

TEST(LiangBanZsView, TheFloorsRowsLabelledWithTheirThickness) {
  const auto owned = Rows();
  const CSQLDataSet& rows = *owned;
  const auto items = liangbanzs::FloorItems(rows, 3);
  ASSERT_EQ(items.size(), 2u);
  // 120999.9 is cut to 120999 and then divided by 1000; rounding first would show 121.000.
  EXPECT_EQ(U8(items[0].label), "120.999");
  EXPECT_EQ(U8(items[0].code), "4");
  EXPECT_EQ(U8(items[1].label), "0.000");
  // A floor without rows gives an empty list.
  EXPECT_TRUE(liangbanzs::FloorItems(rows, 9).empty());
}

TEST(LiangBanZsView, StoredValuesAreCutBeforeTheConversion) {
  const auto owned = Rows();
  const CSQLDataSet& rows = *owned;
  LiangBanZsValues v;
  ASSERT_TRUE(liangbanzs::RowValues(rows, 3, 4, v));
  EXPECT_EQ(U8(v.beamVolume), "1.500");
  EXPECT_EQ(U8(v.slabVolume), "0.012") << "12.9 is shown as the conversion of 12";
  EXPECT_EQ(U8(v.slabArea), "2.000");
  EXPECT_EQ(U8(v.thickness), "120.999");
  // A row is found only if both its id and its floor match.
  EXPECT_FALSE(liangbanzs::RowValues(rows, 3, 5, v)) << "row 5 is another floor's";
  // A value beyond the range of int is held at 2147483647 before the division by 1000.
  EXPECT_EQ(U8(liangbanzs::Shown(1e300)), "2147483.647");
}

using LiangBanZsDialogTest = SampleTest;

TEST_F(LiangBanZsDialogTest, AClickShowsTheRowAndTheButtonsChangeNothing) {
  ui.ExpectDialog(IDD_DLG_LIANGBANZS)
      .Call([](CDialog& d) {
        auto& tree = *static_cast<CTreeCtrl*>(d.GetDlgItem(IDC_LBZS_TREE));
        EXPECT_EQ(tree.GetCount(), 2u) << "the two rows of floor 2";
        CString text;
        d.GetDlgItemText(IDC_LBZS_BEAMVOLUME, text);
        // The fields stay blank until a row is clicked, even though the tree is already filled.
        EXPECT_TRUE(text.IsEmpty());
      })
      .Do(L"click 218 #1")
      .Click(IDC_LBZS_ADD)
      .Click(IDC_LBZS_DELETE)
      .Call([](CDialog& d) {
        auto& tree = *static_cast<CTreeCtrl*>(d.GetDlgItem(IDC_LBZS_TREE));
        // Both buttons were pressed in between, so the count and the values below show that
        // neither touched the rows or the selection's display.
        EXPECT_EQ(tree.GetCount(), 2u);
        CString text;
        d.GetDlgItemText(IDC_LBZS_BEAMVOLUME, text);
        EXPECT_EQ(U8(text), "1.080");
        d.GetDlgItemText(IDC_LBZS_SLABVOLUME, text);
        EXPECT_EQ(U8(text), "3.250");
        d.GetDlgItemText(IDC_LBZS_SLABAREA, text);
        EXPECT_EQ(U8(text), "18.000");
        d.GetDlgItemText(IDC_LBZS_THICKNESS, text);
        EXPECT_EQ(U8(text), "110.500");
      })
      .Cancel();
  CDialog_LiangBanZS dialog;
  dialog.DoModal();
  EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
}

}  // namespace
}  // namespace tools_test
