/*
 * Decides whether a finding can be located, which box to zoom to and which way to zoom, without
 * touching the drawing. The box comes from CloudZoomWindow and becomes command text through
 * CloudZoomCommand when CloudZoomByCommandLine chooses the command line.
 */
#include "modelcheck/ui/CloudResultLocate.h"

#include <cmath>

#include "platform/acad/ge/matrix3d.h"
#include "suite/qzshared/text/QzFormat.h"

CloudLocateDecision DecideCloudLocate(const ComIdErrorInfo& finding, int currentFloorId,
                                      const CMapA2BArray<int, CString>& floorNames) {
  CloudLocateDecision d;
  // The floor is tested before the component, so a finding of another floor gives its message even
  // when it has no component.
  if (finding.floorId == kNoFloorId) return d;
  if (finding.floorId != currentFloorId) {
    CString name;
    floorNames.Lookup(finding.floorId, name);
    d.kind = CloudLocateDecision::kOtherFloor;
    d.message = name + L"层 非当前楼层，请切换为当前楼层";
    return d;
  }
  if (finding.comId == 0) return d;
  d.kind = CloudLocateDecision::kLocate;
  return d;
}

std::optional<AcDbExtents> CloudZoomWindow(const AcDbExtents& outline) {
  const AcGePoint3d lo = outline.minPoint(), hi = outline.maxPoint();
  for (double v : {lo.x, lo.y, lo.z, hi.x, hi.y, hi.z})
    if (!std::isfinite(v)) return std::nullopt;
  if (!outline.isValid()) return std::nullopt;
  const AcGePoint3d c((lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2);
  AcDbExtents scaled = outline;
  AcGeMatrix3d m;
  // Scaling about the centre keeps the outline in the middle: x from 0 to 10 has centre 5 and
  // becomes -5 to 15.
  m.setToScaling(2.0, c);
  scaled.transformBy(m);
  AcGePoint3d top = scaled.maxPoint();
  top.z = 3000.0;
  AcDbExtents window;
  AcGePoint3d bottom = scaled.minPoint();
  if (bottom.z > top.z) bottom.z = top.z;  // an outline high above 3000 still gives a box
  window.set(bottom, top);
  return window;
}

CString CloudFormatPoint(const AcGePoint3d& p) {
  return QzFormat::ToCStr(p.x) + L"," + QzFormat::ToCStr(p.y) + L"," + QzFormat::ToCStr(p.z);
}

CString CloudZoomCommand(const AcDbExtents& window) {
  return L"zoom w " + CloudFormatPoint(window.minPoint()) + L" " + CloudFormatPoint(window.maxPoint());
}

bool CloudZoomByCommandLine(const AcGeVector3d& viewDirectionWcs) {
  AcGeVector3d d = viewDirectionWcs;
  if (!std::isfinite(d.x) || !std::isfinite(d.y) || !std::isfinite(d.z) || d.isZeroLength()) return true;
  d.normalize(AcGeContext::gTol);
  // The comparison is exact, so a view tilted even slightly out of the horizontal uses the command
  // line.
  return d.z != 0.0;
}
