// Measures of doors, windows and wall openings, from the opening entity's
// own geometry: its width is the length of its centre line, its height the
// span between its bottom and top elevations. The host wall is found from
// the plan: the wall whose band holds the opening's centre line.
#pragma once
#include <vector>

#include "platform/acad/db/object_id.h"
#include "suite/qzlogic/SLPubFun.h"

class CDWHExport {
 public:
  // The wall (CQzAcWall, an infill wall included) of the opening's drawing
  // whose centre line lies within half its thickness of both ends of the
  // opening's centre line; the nearest when several do. host is left as
  // it is (null, as callers set it) when no wall holds it. 1 when found.
  static int GetDWHAttachObj(const AcDbObjectId& opening, AcDbObjectId& host);
  // width x height, mm2.
  static int GetDWHArea(const AcDbObjectId& opening, double& area);
  // 2 x (width + height), mm.
  static int GetDWHGirth(const AcDbObjectId& opening, double& girth);
  // The two jambs and the head of a door: 2 x height + width, mm.
  static int GetDWHSideLength(const AcDbObjectId& opening, double& length);
  // Width and height, mm: 1 when the id is an opening with both positive.
  static int GetDWHSize(const AcDbObjectId& opening, double& width, double& height);

  // The doors, windows and openings (kinds 12 to 16) of the working drawing
  // whose top lies higher than what holds them: the top of their wall
  // (GetDWHAttachObj), or the bottom of a beam (whole beams, ring beams and
  // coupling beams) whose plan outline overlaps theirs by more than 1 mm,
  // whichever is lower; 1 mm of slack. In drawing order; an opening without
  // a wall or beam above it, or whose elevations do not read, is passed over.
  static void GetDWHOutQiangLiang(AcDbObjectIdArray& ids);
  // The suite's duplicate lists by the stacked-duplicate rule
  // (QzFindStackedRepeats): doors, windows, openings and niches together.
  // Door piers, dormer windows and window boards are no entity classes of
  // this drawing model and give none.
  static void GetDWHRepeated(std::vector<SLPubFun::ErrorInfo>& found);
  static void GetMenDuoRepeated(std::vector<SLPubFun::ErrorInfo>&) {}
  static void GetTWinRepeated(std::vector<SLPubFun::ErrorInfo>&) {}
  static void GetWinBanRepeated(std::vector<SLPubFun::ErrorInfo>&) {}
};
