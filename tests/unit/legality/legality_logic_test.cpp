// The legality check's window-free parts: result rows and their tree, the
// zoom texts, the elevation comparers and duplicate detection.
#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <map>

#include "legality/Check.h"
#include "legality/GjBgCmp.h"
#include "legality/HfjcResultRows.h"
#include "legality/HfjcZoom.h"
#include "tests/unit/component_model/model_fixture.h"

namespace qztest {
namespace {

// Elevations count as the same when they differ by strictly less than 5: 4.9 and 4.99 pass,
// exactly 5 does not. The sign of the difference plays no part.
TEST(ElevationComparer, ToleranceTable) {
  struct Row {
    double a, b;
    bool same;
  } rows[] = {{3000, 3004.9, true}, {3000, 3005, false}, {-1500, -1500, true}, {0, -4.99, true}, {0, 5, false}};
  for (const Row& r : rows) EXPECT_EQ(QzSameBG(r.a, r.b), r.same) << r.a << " " << r.b;
  EXPECT_TRUE(QzRangesOverlap(0, 3000, 2000, 6000));
  EXPECT_FALSE(QzRangesOverlap(0, 3000, 3000, 6000)) << "touching ranges are not the same";
}

// Rows from a scripted source: entity i has component id i, types by table.
class FakeSource : public HfjcRowSource {
 public:
  std::map<int, int> types;
  // Ignores the entity and numbers the calls 11, 12, 13 and so on. The expected rows therefore
  // hold only if the builder asks once for each duplicate record, in list order.
  int ComIdOf(const AcDbObjectId&, int& comId) override {
    comId = next_++;
    return 1;
  }
  // Looks before it indexes, as operator[] would add the missing id to the map. An id without an
  // entry has type 0.
  int ComTypeOf(int comId) override { return types.count(comId) ? types[comId] : 0; }
  CString AxisPosOf(const AcDbObjectId&) override { return L"2/B"; }
  bool HandleOf(const AcDbObjectId&, CString& h) override {
    h = L"2A";
    return true;
  }
  CString TypeName(int t) override {
    CString s;
    s.Format(L"T%d", t);
    return s;
  }
  int next_ = 11;
};

// The caller owns the record and deletes it. The ids are null on purpose: FakeSource answers
// without looking at them, so just their number matters.
CHFJC_ErrInfo* Rec(int code, int comId, const wchar_t* text, int ids) {
  auto* r = new CHFJC_ErrInfo();
  r->ErrorModeId = code;
  r->ComId = comId;
  r->ErrInfo = text;
  for (int i = 0; i < ids; ++i) r->ObjIds.append(AcDbObjectId::kNull);
  return r;
}

TEST(ResultRows, TreeOrderOfDuplicatesAndSections) {
  FakeSource src;
  src.types = {{11, 101}, {12, 101}, {13, 201}};
  CArray<CHFJC_ErrInfo*> list;
  // Added first, yet expected last: the rows are grouped by error code, not kept in the order of
  // the list.
  list.Add(Rec(102, -1, L"柱截面存在0长度;", 0));
  list.Add(Rec(5, -1, L"构件重复", 2));  // comid 11, type 101
  list.Add(Rec(5, -1, L"构件重复", 2));  // comid 12, type 101
  list.Add(Rec(5, -1, L"构件重复", 2));  // comid 13, type 201
  const HfjcResultRows out = BuildHfjcResultRows(list, src);
  for (int i = 0; i < list.GetSize(); ++i) delete list[i];
  std::vector<std::wstring> texts;
  for (const HfjcFindingRow& r : out.rows) texts.push_back(r.errinfo.GetString());
  // A duplicate sits under three headings: the code's title, the type group (101 gives T100, 201
  // gives T200) and the type itself. The section finding has its title alone above it, hence level
  // 2 against level 4.
  const std::vector<std::wstring> want = {L"检测构件重复", L"T100", L"T101", L"2/B ", L"2/B ", L"T200", L"T201",
                                          L"2/B ", L"柱截面或高度小于0", L"柱截面存在0长度;"};
  EXPECT_EQ(texts, want);
  EXPECT_EQ(out.levels, (std::vector<BYTE>{1, 2, 3, 4, 4, 2, 3, 4, 1, 2}));
  EXPECT_EQ(out.rows[3].comid, 11);
  // One handle for each of the record's two entities, each followed by a bar, so the text also
  // ends with one.
  EXPECT_EQ(out.rows[3].handle, CString(L"2A|2A|"));
}

// This code groups under fixed column names; names from the source would have read T201 and T203.
// The heading for 203 comes before the one for 201 although the 201 record was added first.
TEST(ResultRows, ColumnsWithoutRebarGroupByColumnType) {
  FakeSource src;
  src.types = {{7, 201}, {8, 203}};
  CArray<CHFJC_ErrInfo*> list;
  list.Add(Rec(111, 7, L"KZ1没有纵筋.", 0));
  list.Add(Rec(111, 8, L"AZ1没有纵筋.", 0));
  const HfjcResultRows out = BuildHfjcResultRows(list, src);
  for (int i = 0; i < list.GetSize(); ++i) delete list[i];
  std::vector<std::wstring> texts;
  for (const HfjcFindingRow& r : out.rows) texts.push_back(r.errinfo.GetString());
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"柱未配置钢筋", L"暗柱", L"AZ1没有纵筋.", L"框架柱", L"KZ1没有纵筋."}));
  EXPECT_EQ(out.levels, (std::vector<BYTE>{1, 2, 3, 2, 3}));
  EXPECT_EQ(out.rows[0].comtype, 290);
}

// Without an entity there is no component to ask for and so no type. The row skips the group and
// type headings and lands on level 2, directly under the title.
TEST(ResultRows, ADuplicateWithoutEntitiesOrTypeStaysUnderItsTitle) {
  FakeSource src;
  CArray<CHFJC_ErrInfo*> list;
  list.Add(Rec(5, -1, L"构件重复", 0));
  const HfjcResultRows out = BuildHfjcResultRows(list, src);
  delete list[0];
  ASSERT_EQ(out.rows.size(), 2u);
  EXPECT_EQ(out.levels, (std::vector<BYTE>{1, 2}));
  EXPECT_EQ(MakeHfjcDataSet(out.rows)->GetRowCount(), 2);
}

// The window is the box grown by half its size on every side: 100 wide gives -50 to 150, 50 high
// gives -25 to 75. The centre text takes the point as it is, with a fixed height of 1500.
TEST(ZoomText, WindowAndCentreTexts) {
  const std::optional<CString> w = HfjcZoomWindowText(AcDbExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 50, 0)));
  ASSERT_TRUE(w);
  EXPECT_EQ(*w, CString(L"Zoom w -50.000000,-25.000000,0.000000 150.000000,75.000000,0.000000"));
  const std::optional<CString> c = HfjcZoomCenterText(AcGePoint3d(5, 10, 0));
  ASSERT_TRUE(c);
  EXPECT_EQ(*c, CString(L"Zoom c 5.000000,10.000000,0.000000 1500"));
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(HfjcZoomCenterText(AcGePoint3d(inf, 0, 0)));
  // Both corners are finite, but the width of 2e308 exceeds the largest double and becomes
  // infinite. No text is given then, as with an infinite point.
  EXPECT_FALSE(HfjcZoomWindowText(AcDbExtents(AcGePoint3d(-1e308, 0, 0), AcGePoint3d(1e308, 1, 0))));
  // A huge but finite box gives its long text, not a cut one.
  const std::optional<CString> big = HfjcZoomWindowText(AcDbExtents(AcGePoint3d(0, 0, 0), AcGePoint3d(1e200, 1, 0)));
  ASSERT_TRUE(big);
  // Written out in fixed notation, a number near 1e200 alone takes some 200 digits, more than a
  // short fixed buffer would hold.
  EXPECT_GT(big->GetLength(), 200);
}

TEST(ZoomText, ADecimalCommaLocaleDoesNotChangeTheText) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // setlocale returns a pointer into storage that the next call may overwrite, so the name is
  // copied before the locale changes.
  const std::string saved = old ? old : "C";
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no de_DE locale";
  const std::optional<CString> c = HfjcZoomCenterText(AcGePoint3d(0.5, 1, 0));
  // Put back before the assertions: a failing ASSERT leaves the test at once and would pass the
  // German locale on to later tests.
  std::setlocale(LC_ALL, saved.c_str());
  ASSERT_TRUE(c);
  EXPECT_EQ(*c, CString(L"Zoom c 0.500000,1.000000,0.000000 1500"));
}

using RepeatTest = ModelTest;

// Three equal walls make three pairs but two findings: the first wall is reported with the second,
// the second with the third, and the third has no later partner.
TEST_F(RepeatTest, WallsStackedInPlanAndHeightAreReportedOncePerKey) {
  const AcDbObjectId a = Wall(0, 0, 6000, 0);
  const AcDbObjectId b = Wall(0, 0, 6000, 0);
  Wall(0, 0, 6000, 0);                            // a third copy: still one finding for a
  Wall(0, 5000, 6000, 5000, 200, 302, 0, 3000);   // parallel, not overlapping
  Wall(0, 5000, 6000, 5000, 200, 302, 3000, 6000);  // overlaps the one above in plan, not in height
  ErrList found;
  CCheck::Instance()->CheckRepeat(nullptr, found, 0);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].ErrInfo, CString(L"构件重复"));
  EXPECT_EQ(found[0].ObjIds[0], a);
  EXPECT_EQ(found[0].ObjIds[1], b);
}

// All three walls lie in one place. Two findings in quantity mode mean that the 309 wall also
// matched a 307 one, so a differing type does not keep walls apart.
TEST_F(RepeatTest, RebarModeNeverReportsWallTypes307And309) {
  Wall(0, 0, 6000, 0, 200, 307);
  Wall(0, 0, 6000, 0, 200, 307);
  Wall(0, 0, 6000, 0, 200, 309);
  ErrList rebar, quantity;
  CCheck::Instance()->CheckRepeat(nullptr, rebar, 1);
  CCheck::Instance()->CheckRepeat(nullptr, quantity, 0);
  EXPECT_TRUE(rebar.empty());
  EXPECT_EQ(quantity.size(), 2u) << "one finding per key: the first and the second copy";
}

TEST_F(RepeatTest, ColumnsStackedOrOverlappingInHeightAndFootingsApart) {
  Column(0, 0, 500, 201, 0, 3000);
  Column(0, 0, 500, 201, 2000, 6000);  // overlapping ranges: same
  Column(9000, 0, 500, 201, 0, 3000);
  Column(9000, 0, 500, 201, 3000, 6000);  // touching: not
  // Both footings get the same place, size and elevations, so their types are the one thing that
  // can separate them.
  auto footing = [&](int type) {
    auto* f = new CQzAcDuJi();
    f->SetInsertPt(AcGePoint3d(20000, 0, 0));
    f->SetSize(2000, 2000);
    f->SetComType(type);
    return Add(f, -1500, -900);
  };
  footing(505);
  footing(501);
  ErrList quantity, rebar;
  CCheck::Instance()->CheckRepeat(nullptr, quantity, 0);
  // The single finding is the column pair at x 0, whose heights share 2000 to 3000. The pair at x
  // 9000 merely meets at 3000.
  EXPECT_EQ(quantity.size(), 1u) << "505 apart from other footings in the quantity edition";
  CCheck::Instance()->CheckRepeat(nullptr, rebar, 1);
  EXPECT_EQ(rebar.size(), 1u) << "505 left out in the rebar edition";
}

// Bottom equals top in both components. The wall is drawn 200 wide and is still reported for its
// thickness, because the check goes by the component's parameter and not by the drawn width.
TEST_F(RepeatTest, SectionChecksReportEmptySectionsAndHeights) {
  Column(0, 0, 500, 201, 3000, 3000);
  Wall(0, 0, 6000, 0, 200, 302, 3000, 3000);
  ErrList cols, walls;
  CCheck::Instance()->CheckPoleSection(cols);
  CCheck::Instance()->CheckWallSection(walls);
  ASSERT_EQ(cols.size(), 1u);
  EXPECT_EQ(cols[0].ErrInfo, CString(L"柱顶标高小于等于底标高;"));
  ASSERT_EQ(walls.size(), 1u);
  // No project: the width reads its default "0".
  EXPECT_EQ(walls[0].ErrInfo, CString(L"墙厚等于0或小于0;墙高为0;"));
}

}  // namespace
}  // namespace qztest
