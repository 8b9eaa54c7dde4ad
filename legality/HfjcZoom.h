// The zoom commands of the result window, built in the "C" locale into a
// string of any length; none for coordinates that are not finite numbers.
#pragma once
#include <optional>

#include "platform/acad/db/extents.h"
#include "platform/acad/ge/point3d.h"
#include "platform/text/cstring.h"

// "Zoom w x0,y0,0 x1,y1,0": the box grown by half its width and height on
// every side, so the entities show centred at half the view.
std::optional<CString> HfjcZoomWindowText(const AcDbExtents& extents);
// "Zoom c x,y,z 1500" at the point.
std::optional<CString> HfjcZoomCenterText(const AcGePoint3d& centre);
