/*
 * Checks the prompts that let a user pick objects, choose a keyword or pick building components,
 * with typed lines in place of a user. Each test queues its replies with Type before calling the
 * prompt, which takes them in order. An empty line ends a selection or accepts a default, ^C
 * cancels, and running out of lines counts as a cancel too.
 */
#include <gtest/gtest.h>

#include "platform/acad/ed/adscodes.h"
#include "platform/acad/ed/resbuf.h"
#include "suite/qzarxcore/sel/ArxDbgSelSet.h"
#include "suite/qzarxcore/sel/QzAcedGetKWord.h"
#include "suite/qzquantui/floordwg/CFloorDwg_Control.h"
#include "tests/unit/measuring/drawing_fixture.h"

namespace {

using QzFun::cad::ArxDbgSelSet;

class Picking : public qztest::DrawingTest {};

TEST_F(Picking, SelectionGivesTheIdsInTheOrderPicked) {
  const AcDbObjectId a = Line(0, 0, 1, 0);
  const AcDbObjectId b = Line(0, 0, 0, 1);
  // b is typed before a, against the order of drawing, so the result shows which order is kept.
  // The empty line ends the selection.
  Type({HandleOf(b), HandleOf(a), L""});
  ArxDbgSelSet set;
  ASSERT_EQ(set.userSelect(), ArxDbgSelSet::kSelected);
  AcDbObjectIdArray ids;
  set.asArray(ids);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(ids, (AcDbObjectIdArray{b, a}));
  EXPECT_NE(Transcript().find(L"选择对象: "), std::wstring::npos);
}

TEST_F(Picking, NothingSelectedCancelAndFiltersHaveTheirStatus) {
  Line(0, 0, 1, 0);
  ArxDbgSelSet set;
  // This single empty line serves the first userSelect only; the second finds no input left.
  Type({L""});
  EXPECT_EQ(set.userSelect(), ArxDbgSelSet::kNone);
  EXPECT_EQ(set.userSelect(), ArxDbgSelSet::kCanceled) << "input ended";
  Type({L"^C"});
  EXPECT_EQ(set.userSelect(), ArxDbgSelSet::kCanceled);
  EXPECT_EQ(set.length(), 0);
  resbuf lines{nullptr, 0, {}};  // any filter at all
  EXPECT_EQ(set.userSelect(&lines), ArxDbgSelSet::kRejected);
  EXPECT_EQ(ArxDbgSelSet::kNone, 1);
  EXPECT_EQ(ArxDbgSelSet::kCanceled, 2);
}

TEST_F(Picking, KeywordPromptTakesTheDefaultOnAnEmptyReply) {
  // typed holds the replies to one prompt. In the last case X is not a keyword, so the prompt goes
  // on to the next reply and takes G.
  struct Case {
    std::vector<std::wstring> typed;
    int status;
    const wchar_t* answer;
  };
  const std::vector<Case> cases = {
      {{L"G"}, RTNORM, L"G"},
      {{L"d"}, RTNORM, L"D"},
      {{L""}, RTNONE, L"D"},
      {{L"^C"}, RTCAN, L""},
      {{L"X", L"G"}, RTNORM, L"G"},
  };
  for (const Case& c : cases) {
    Type(c.typed);
    // Preset so that a cancelled prompt is seen to clear the answer.
    CString answer = L"stale";
    EXPECT_EQ(QzFun::cad::QzAcedGetKWord(L"\n选择CAD对象[选择CAD对象(D) 选择构件(G)]<D>:", L"D G", L"D", answer),
              c.status);
    EXPECT_EQ(answer, c.answer);
  }
}

TEST_F(Picking, ComponentPickKeepsTheListedTypesOfComponents) {
  const AcDbObjectId line = Line(0, 0, 1, 0);
  const AcDbObjectId slab = Slab({{0, 0}, {10, 0}, {10, 10}}, 201);
  const AcDbObjectId wall = Wall(0, 0, 100, 0, 10, 302);
  CFloorDwg_Control* floors = CFloorDwg_Control::Instance();

  Type({L"all", L""});
  // An empty type list lets every component type through, but the plain line is still dropped.
  EXPECT_EQ(floors->GetSelectedCadCom(CUIntArray()), (AcDbObjectIdArray{slab, wall}));
  CUIntArray walls;
  walls.Add(302);
  // Three handles in one reply, separated by spaces.
  Type({HandleOf(line) + L" " + HandleOf(slab) + L" " + HandleOf(wall), L""});
  EXPECT_EQ(floors->GetSelectedCadCom(walls), (AcDbObjectIdArray{wall}));
  Type({L"^C"});
  EXPECT_TRUE(floors->GetSelectedCadCom(CUIntArray()).isEmpty());
  EXPECT_NE(Transcript().find(L"选择构件: "), std::wstring::npos);
}

}  // namespace
