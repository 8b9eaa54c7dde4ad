// The private-attribute adjustment: the pick dialog, both ways of picking,
// the edition's attribute dialog and the refresh of the picked entities.
#include "sample_fixture.h"

#include "resources/resource.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzcalcui/CDialog_PrivateAttrEdit.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "tools/Dlg_PrivateAttr.h"
#include "tools/PrivateAttrLogic.h"

namespace tools_test {
namespace {

using PrivateAttrTest = SampleTest;

std::vector<std::string> Handles(const AcDbObjectIdArray& ids) {
  std::vector<std::string> out;
  for (const AcDbObjectId& id : ids) out.push_back(qzplat::WideToUtf8(id.handle().ascii()));
  return out;
}

double Bottom(const AcDbObjectId& id) {
  TQzAcDbOpenAcTion<CQzAcEntity> e(id);
  return e ? e->GetDiBG() : -1;
}

TEST_F(PrivateAttrTest, ThePickDialogStartsFreeAndShowsTheColumnTypeForWallColumns) {
  ui.ExpectDialog(IDD_DLG_PRIVATEATTR)
      .Call([](CDialog& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_PRIVATEATTR_FREE), BST_CHECKED);
        EXPECT_FALSE(d.GetDlgItem(IDC_PRIVATEATTR_COLUMNTYPE)->IsWindowVisible());
      })
      .Check(IDC_PRIVATEATTR_WALLCOLUMNS)
      .Call([](CDialog& d) {
        CString text;
        d.GetDlgItemText(IDC_PRIVATEATTR_COLUMNTYPE, text);
        EXPECT_TRUE(d.GetDlgItem(IDC_PRIVATEATTR_COLUMNTYPE)->IsWindowVisible());
        EXPECT_EQ(U8(text), "砼柱");
      })
      .Choose(IDC_PRIVATEATTR_COLUMNTYPE, L"暗柱")
      .Ok();
  CDlg_PrivateAttr dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetSelectMode(), 1);
  EXPECT_EQ(dialog.ColumnType, 203);
  EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
}

TEST_F(PrivateAttrTest, WallColumnsAreTheChosenColumnsAgainstThePickedWalls) {
  // WQ5 (56) runs along x = 400000 from y 0 to 6000: KZ5 54 and KZ6 57 stand
  // against it, KZ5 55 6 m away; the beam piece 4F is of no type asked for.
  CPrivateAttrLogic logic;
  AcDbObjectIdArray ids;
  Feed({L"56 54 55 57 4F", L""});
  EXPECT_EQ(logic.SelectInWalls(201, ids), 1);
  EXPECT_EQ(Handles(ids), (std::vector<std::string>{"54", "57"}));
  // Hidden columns: the frame columns are not taken, and 59 stands free.
  ids.removeAll();
  Feed({L"56 54 59", L""});
  EXPECT_EQ(logic.SelectInWalls(203, ids), 1);
  EXPECT_TRUE(ids.isEmpty());
}

TEST_F(PrivateAttrTest, AFreePickKeepsOneKindAndOneType) {
  CPrivateAttrLogic logic;
  AcDbObjectIdArray ids;
  // 54 and 55 are frame columns, 59 a hidden column, 56 a wall.
  Feed({L"54 56 55 59", L""});
  EXPECT_EQ(logic.SelectByGroup(ids), 1);
  EXPECT_EQ(Handles(ids), (std::vector<std::string>{"54", "55"}));
}

TEST_F(PrivateAttrTest, TheEditionsDialogWritesEveryPickedEntity) {
  for (int mode : {0, 1}) {
    CQZUI_Context::Instance()->SetSoftRunMode(mode);
    const UINT idd = mode == 0 ? CDialog_PrivateAttrEdit::kQuantityIdd : CDialog_PrivateAttrEdit::kRebarIdd;
    ui.ExpectDialog(idd)
        .Call([mode](CDialog& d) {
          CString text;
          d.GetDlgItemText(CDialog_PrivateAttrEdit::kBottomId, text);
          EXPECT_EQ(U8(text), mode == 0 ? "3300" : "3500") << "the first entity's";
        })
        .SetText(CDialog_PrivateAttrEdit::kBottomId, L"abc")
        .Ok()
        .ExpectMessageBox(IDOK, L"数字")
        .SetText(CDialog_PrivateAttrEdit::kBottomId, mode == 0 ? L"3500" : L"3300")
        .Ok();
    CPrivateAttrLogic logic;
    AcDbObjectIdArray ids{Id(L"54"), Id(L"55")};
    EXPECT_EQ(logic.ShowPrivateDlg(ids), 1);
    EXPECT_TRUE(ui.Verify()) << mode << qzplat::WideToUtf8(ui.Report());
    EXPECT_EQ(Bottom(ids[0]), mode == 0 ? 3500 : 3300);
    EXPECT_EQ(Bottom(ids[1]), mode == 0 ? 3500 : 3300);
  }
}

TEST_F(PrivateAttrTest, CancelOrAnEmptyPickEndsWithoutTheAttributeDialog) {
  ui.ExpectDialog(IDD_DLG_PRIVATEATTR).Cancel();
  CPrivateAttrLogic logic;
  logic.AdjustPrivateAttr();
  // Columns against walls, but no wall picked: nothing to edit.
  ui.ExpectDialog(IDD_DLG_PRIVATEATTR).Check(IDC_PRIVATEATTR_WALLCOLUMNS).Ok();
  Feed({L"54 55", L""});
  logic.AdjustPrivateAttr();
  EXPECT_TRUE(ui.Verify()) << qzplat::WideToUtf8(ui.Report());
  EXPECT_EQ(Bottom(Id(L"54")), 3300);
}

}  // namespace
}  // namespace tools_test
