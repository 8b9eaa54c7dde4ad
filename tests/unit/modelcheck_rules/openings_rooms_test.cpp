// Rule 115 (openings beyond their walls) and rule 133 (rooms without
// doors) under the drawing convention: openings on their wall's centre
// line, rooms along the centre lines of their walls.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "modelcheck/rules/CheckRoomNoDoor.h"
#include "modelcheck/rules/MCOutWALLJC.h"
#include "rules_fixture.h"

namespace rulestest {
namespace {

using CheckEntAttr::CCheckRoomNoDoor;
using CheckEntAttr::CMCOutWALLJC;

// Draws walls, openings and rooms on centre lines and checks which of them rules 115 and 133
// report. OpeningsTest supplies the openings and levels; RoomsTest builds on it with a room inside
// four walls. The tables vary one thing at a time, the walls around a fixed door or the door in a
// fixed room, and several cases sit just on either side of a limit.
class OpeningsTest : public RulesTest {
 public:
  // An opening with its centre line from a to b, as wide as its wall.
  AcDbObjectId Opening(int type, const AcGePoint3d& a, const AcGePoint3d& b, double width = 240, int level = 0) {
    auto* o = new CQzAcDwhEnt();
    o->SetCentLine(a, b);
    o->SetWidth(width);
    const AcDbObjectId id = Add(o, type, 0, 2100);
    // The level is set on the entity already added, because SetLevel opens it through its id.
    SetLevel(id, level);
    return id;
  }
  // Returns void because ASSERT_EQ leaves the function without a value; a failed open therefore
  // ends SetLevel but not its caller.
  void SetLevel(const AcDbObjectId& id, int level) {
    CQzAcEntity* e = nullptr;
    ASSERT_EQ(acdbOpenObject(e, id, AcDb::kForWrite), Acad::eOk);
    e->SetLevel(level);
    e->close();
  }
  static AcGePoint3d P(double x, double y) { return AcGePoint3d(x, y, 0); }
};

TEST_F(OpeningsTest, AnOpeningMustLieAlongItsWallsOfItsLevel) {
  struct Case {
    const char* name;
    std::function<void(OpeningsTest&)> walls;
    bool reported;
  } cases[] = {
      {"within one wall", [](OpeningsTest& t) { t.Wall(0, 0, 6000, 0); }, false},
      {"across two collinear walls that cover it",
       [](OpeningsTest& t) {
         // The walls meet at 2500, in the middle of the door from 2000 to 3000. Neither covers it
         // alone, so their stretches have to be taken together.
         t.Wall(0, 0, 2500, 0);
         t.Wall(2500, 0, 6000, 0);
       },
       false},
      {"the wall ends inside the opening", [](OpeningsTest& t) { t.Wall(0, 0, 2500, 0); }, true},
      {"two walls with a gap under the opening",
       [](OpeningsTest& t) {
         // The gap from 2300 to 2700 lies wholly under the door: both its ends are on a wall, and
         // it must still be reported.
         t.Wall(0, 0, 2300, 0);
         t.Wall(2700, 0, 6000, 0);
       },
       true},
      {"a wall on another level",
       [](OpeningsTest& t) { t.SetLevel(t.Wall(0, 0, 6000, 0), 1); }, true},
      {"no wall at all", [](OpeningsTest&) {}, true},
      {"a wall 15 beside the centre line", [](OpeningsTest& t) { t.Wall(0, 15, 6000, 15); }, true},
      {"a wall across it", [](OpeningsTest& t) { t.Wall(2500, -3000, 2500, 3000); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshDrawing();
    c.walls(*this);
    const AcDbObjectId door = Opening(601, P(2000, 0), P(3000, 0));
    CMCOutWALLJC rule;
    const CheckFindingList out = Run(rule, 115);
    EXPECT_EQ(out.GetSize(), c.reported ? 1 : 0);
    // EXPECT_EQ does not stop the test, so the size is asked again before out[0] is read.
    if (c.reported && out.GetSize() == 1) {
      EXPECT_EQ(out[0].handle, HandleOf(door));
      EXPECT_EQ(Messages(out)[0], "超出墙净长范围");
    }
  }
}

TEST_F(OpeningsTest, EveryOpeningTypeAndOnlyThoseInScope) {
  Wall(0, 0, 6000, 0);
  // Runs 500 past the wall's end at 6000; the window below starts 500 before its beginning, so
  // both ends are covered.
  const AcDbObjectId hole = Opening(603, P(5500, 0), P(6500, 0));
  const AcDbObjectId window = Opening(602, P(-500, 0), P(500, 0));
  CMCOutWALLJC rule;
  // The hole was drawn first and comes first, although the window lies further left.
  EXPECT_EQ(Handles(Run(rule, 115)), (std::vector<AcDbHandle>{HandleOf(hole), HandleOf(window)}));
  EXPECT_EQ(Handles(Run(rule, 115, {602})), (std::vector<AcDbHandle>{HandleOf(window)}));
}

class RoomsTest : public OpeningsTest {
 public:
  // Four walls of 240 around 0..6000 x 0..3000 (centre lines), and the room.
  AcDbObjectId WalledRoom(double inset = 0) {
    Wall(0, 0, 6000, 0);
    Wall(6000, 0, 6000, 3000);
    Wall(6000, 3000, 0, 3000);
    Wall(0, 3000, 0, 0);
    // The inset moves the room alone, not the walls: 0 puts its border on their centre lines, 120
    // on their inner faces, half of 240 inside.
    return Area<CQzAcRoom>(inset, inset, 6000 - inset, 3000 - inset, 701, 0, 3000);
  }
};

TEST_F(RoomsTest, AWallOf240WithADoorInIt) {
  const AcDbObjectId room = WalledRoom();
  Opening(601, P(2000, 0), P(2900, 0));
  CCheckRoomNoDoor rule;
  EXPECT_EQ(Run(rule, 133).GetSize(), 0) << "the door's centre line lies on the room's border";
  CMCOutWALLJC openings;
  EXPECT_EQ(Run(openings, 115).GetSize(), 0) << "and on its wall's centre line";
  // The same room drawn to the walls' inner faces, 120 inside: the door's
  // centre lies 120 from it, so every room would be reported.
  FreshDrawing();
  const AcDbObjectId faces = WalledRoom(120);
  Opening(601, P(2000, 0), P(2900, 0));
  const CheckFindingList out = Run(rule, 133);
  ASSERT_EQ(out.GetSize(), 1);
  EXPECT_EQ(out[0].handle, HandleOf(faces));
  EXPECT_EQ(Messages(out)[0], "房间无门或墙洞");
  (void)room;
}

TEST_F(RoomsTest, WhatCountsAsADoorOfTheRoom) {
  // The doors' middle lies on the room's south side at (2450, 0).
  struct Case {
    const char* name;
    // The walls and the room are already drawn when this runs, so a case adds nothing but its door
    // and, in the last one, another wall.
    std::function<void(RoomsTest&)> door;
    bool reported;
  } cases[] = {
      {"a door 9.9 off the border", [](RoomsTest& t) { t.Opening(601, P(2000, 9.9), P(2900, 9.9)); }, false},
      {"a door 10.0 off the border", [](RoomsTest& t) { t.Opening(601, P(2000, 10), P(2900, 10)); }, true},
      {"a door turned 0.08 rad",
       [](RoomsTest& t) {
         // Half the door's length, 450, is turned about its middle (2450, 0). The middle stays on
         // the border, so the angle alone is tested: 0.08 puts the ends about 36 off the border
         // and still counts, 0.09 about 40 and does not.
         const double c = 450 * std::cos(0.08), s = 450 * std::sin(0.08);
         t.Opening(601, P(2450 - c, -s), P(2450 + c, s));
       },
       false},
      {"a door turned 0.09 rad",
       [](RoomsTest& t) {
         const double c = 450 * std::cos(0.09), s = 450 * std::sin(0.09);
         t.Opening(601, P(2450 - c, -s), P(2450 + c, s));
       },
       true},
      {"only a window", [](RoomsTest& t) { t.Opening(602, P(2000, 0), P(2900, 0)); }, true},
      {"a wall hole", [](RoomsTest& t) { t.Opening(603, P(2000, 0), P(2900, 0)); }, false},
      {"a door on another level", [](RoomsTest& t) { t.Opening(601, P(2000, 0), P(2900, 0), 240, 1); }, true},
      {"a door in a wall of the next room",
       [](RoomsTest& t) {
         // This wall starts on the room's north side at y = 3000, but its door begins 1000 beyond
         // it: touching the room with the wall is not enough.
         t.Wall(2000, 3000, 2000, 6000);
         t.Opening(601, P(2000, 4000), P(2000, 4900));
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshDrawing();
    WalledRoom();
    c.door(*this);
    CCheckRoomNoDoor rule;
    // Together the first two cases place the limit: 9.9 from the border counts and 10 itself no
    // longer does.
    EXPECT_EQ(Run(rule, 133).GetSize(), c.reported ? 1 : 0);
  }
}

}  // namespace
}  // namespace rulestest
