/*
 * Works out how a block drawing would be framed in a preview and puts the result into one line of
 * text. PreviewViewOf reads the active view's direction and twist, passes them with the drawing's
 * extents to ComputePreviewView and adds the visual style. ComputePreviewView is pure geometry and
 * needs no database.
 */
#include "tools/PreviewView.h"

#include <cmath>

#include "platform/acad/db/viewport_table.h"
#include "platform/acad/ed/adscodes.h"
#include "platform/acad/ed/system_variables.h"
#include "platform/acad/ed/viewports.h"

bool GetActiveViewParams(AcDbDatabase* db, double& height, double& width, AcGePoint3d& target, AcGeVector3d& viewDir,
                         double& twist, AcDbObjectId& visualStyle, bool centreFromViewCtr) {
  if (!db) return false;
  // The editor's live viewports are first written into the table records; otherwise "*Active"
  // could still hold an earlier view.
  acedVports2VportTableRecords();
  AcDbViewportTable* table = nullptr;
  if (db->getViewportTable(table, AcDb::kForRead) != Acad::eOk) return false;
  AcDbViewportTableRecord* active = nullptr;
  const Acad::ErrorStatus es = table->getAt(ACDB_ACTIVE_VIEWPORT, active, AcDb::kForRead);
  table->close();
  if (es != Acad::eOk) return false;
  height = active->height();
  width = active->width();
  viewDir = active->viewDirection();
  twist = active->viewTwist();
  // The drawing model keeps no visual styles: the view takes the default.
  visualStyle = AcDbObjectId::kNull;
  target = active->target();
  active->close();
  resbuf centre{};
  if (centreFromViewCtr && acedGetVar(L"VIEWCTR", &centre) == RTNORM)
    target = AcGePoint3d(centre.resval.rpoint[0], centre.resval.rpoint[1], centre.resval.rpoint[2]);
  return true;
}

namespace blockgj {

namespace {

// The inverted box (1e20, ...) to (-1e20, ...) fails both tests: its diagonal is about 3.5e20 and
// lo.x exceeds hi.x.
bool ValidExtents(const AcGePoint3d& lo, const AcGePoint3d& hi) { return lo.distanceTo(hi) <= 1e20 && lo.x <= hi.x; }

}  // namespace

PreviewView ComputePreviewView(const AcGePoint3d& extmin, const AcGePoint3d& extmax, const AcGeVector3d& viewDir,
                               double twist) {
  PreviewView view;
  AcGePoint3d lo = extmin, hi = extmax;
  if (!ValidExtents(lo, hi)) {
    lo = AcGePoint3d(0, 0, 0);
    hi = AcGePoint3d(100, 100, 100);
    view.fallback = true;
  }
  const AcGeVector3d d = viewDir.isZeroLength() ? AcGeVector3d::kZAxis : viewDir.normal();
  // Despite their names, y runs across the view and x up it: seen from above with y along +X, x =
  // Z × X = +Y. That is why the axes are passed as y, x, d below; they form a right-handed frame,
  // since y × x = d.
  const AcGeVector3d y = d.perpVector().normal().rotateBy(twist, -d);
  const AcGeVector3d x = d.crossProduct(y);
  view.centre = lo + 0.5 * (hi - lo);
  view.direction = d;
  view.viewMatrix = AcGeMatrix3d::alignCoordSys(view.centre, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                                AcGeVector3d::kZAxis, view.centre, y, x, d)
                        .inverse();
  AcGePoint3d a = lo, b = hi;
  a.transformBy(view.viewMatrix);
  b.transformBy(view.viewMatrix);
  // The turn into the view can reverse the order of the two corners, hence the absolute values.
  view.width = std::fabs(b.x - a.x);
  view.height = std::fabs(b.y - a.y);
  view.eye = view.centre + d;
  view.up = x;
  // Tests the extents as given, not the replacement box, so a fallback view is not zoomed.
  if (ValidExtents(extmin, extmax)) {
    view.zoomed = true;
    view.zoomMin = extmin;
    view.zoomMax = extmax;
    view.zoomMin.transformBy(view.viewMatrix);
    view.zoomMax.transformBy(view.viewMatrix);
  }
  return view;
}

PreviewView PreviewViewOf(AcDbDatabase* db) {
  double height = 0, width = 0, twist = 0;
  AcGePoint3d target;
  AcGeVector3d dir = AcGeVector3d::kZAxis;
  AcDbObjectId style;
  if (!GetActiveViewParams(db, height, width, target, dir, twist, style, true)) {
    dir = AcGeVector3d::kZAxis;
    twist = 0;
  }
  // A null database is given inverted extents, which makes ComputePreviewView take its fallback
  // box.
  PreviewView view = db ? ComputePreviewView(db->extmin(), db->extmax(), dir, twist)
                        : ComputePreviewView(AcGePoint3d(1e20, 1e20, 1e20), AcGePoint3d(-1e20, -1e20, -1e20), dir, twist);
  view.visualStyle = style;
  return view;
}

// The eye lies one unit from the centre, so the fallback box seen from above prints target
// (50,50,50) and eye (50,50,51).
CString DescribePreview(const CString& name, const PreviewView& v, int entities) {
  auto n = [](double value) { return std::round(value) + 0.0; };  // whole units, no "-0"
  CString text;
  text.Format(L"%s: %d个对象, 目标(%.0f,%.0f,%.0f) 视点(%.0f,%.0f,%.0f) 上方(%.0f,%.0f,%.0f) 宽%.0f 高%.0f",
              name.GetString(), entities, n(v.centre.x), n(v.centre.y), n(v.centre.z), n(v.eye.x), n(v.eye.y),
              n(v.eye.z), n(v.up.x), n(v.up.y), n(v.up.z), n(v.width), n(v.height));
  CString zoom;
  if (v.zoomed)
    zoom.Format(L", 缩放(%.0f,%.0f)-(%.0f,%.0f)", n(v.zoomMin.x), n(v.zoomMin.y), n(v.zoomMax.x), n(v.zoomMax.y));
  else
    zoom = L", 无有效范围";
  return text + zoom;
}

}  // namespace blockgj
