// What the result window does with a double-clicked finding, and the zoom
// to it, as plain functions of their inputs.
#pragma once
#include <optional>

#include "modelcheck/engine/ComIdErrorInfo.h"
#include "platform/acad/db/extents.h"
#include "platform/acad/ge/point3d.h"
#include "platform/acad/ge/vector3d.h"
#include "platform/text/cstring.h"
#include "suite/qzshared/collections/CMapA2BArray.h"

struct CloudLocateDecision {
  enum Kind {
    kNothing,     // no floor, or no component: nothing can be located
    kOtherFloor,  // another floor: the message only
    kLocate,      // the current floor's component: its entity, or the suite's selection
  };
  Kind kind = kNothing;
  CString message;
};

// The floor's name from floorNames (empty when absent) followed by
// "层 非当前楼层，请切换为当前楼层" for a finding of another floor.
CloudLocateDecision DecideCloudLocate(const ComIdErrorInfo& finding, int currentFloorId,
                                      const CMapA2BArray<int, CString>& floorNames);

// The zoom window of an outline's extents: twice the outline about its
// centre, the upper corner's z 3000. None when the extents are not valid or
// not finite.
std::optional<AcDbExtents> CloudZoomWindow(const AcDbExtents& outline);
// "x,y,z", each number by QzFormat::ToCStr.
CString CloudFormatPoint(const AcGePoint3d& point);
// "zoom w " + the lower corner + " " + the upper corner.
CString CloudZoomCommand(const AcDbExtents& window);
// The zoom goes through the command line unless the view looks horizontally
// (the world direction's z exactly 0 once normalised); a direction of no
// length or not finite zooms through the command line too.
bool CloudZoomByCommandLine(const AcGeVector3d& viewDirectionWcs);
