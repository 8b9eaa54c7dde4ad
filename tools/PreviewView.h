// How the block dialog's preview frames a block drawing, as data: the view
// the preview control would be given (eye, target, up vector, field width
// and height, visual style) and the box it zooms to. Nothing is drawn; the
// host shows the data as the preview's text.
#pragma once
#include "platform/acad/db/database.h"
#include "platform/acad/ge/matrix3d.h"
#include "platform/acad/ge/point3d.h"
#include "platform/text/cstring.h"

// The drawing's current view from its viewport record "*Active" (after
// acedVports2VportTableRecords): height, width, view direction, twist and
// visual style; the target is the system variable VIEWCTR with
// centreFromViewCtr, else the record's. False, outputs untouched, for a null
// database or one whose "*Active" record does not open.
bool GetActiveViewParams(AcDbDatabase* db, double& height, double& width, AcGePoint3d& target, AcGeVector3d& viewDir,
                         double& twist, AcDbObjectId& visualStyle, bool centreFromViewCtr);

namespace blockgj {

struct PreviewView {
  bool fallback = false;     // the drawing had no valid extents: the box (0,0,0)-(100,100,100)
  AcGePoint3d centre;        // the box centre, the view's target
  AcGePoint3d eye;           // centre + the view direction
  AcGeVector3d direction;    // normalised
  AcGeVector3d up;           // the view's x axis
  double width = 0;          // the field, from the box seen through the view matrix
  double height = 0;
  AcGeMatrix3d viewMatrix;   // world to view
  bool zoomed = false;       // zoomed to the drawing's extents (valid extents only)
  AcGePoint3d zoomMin, zoomMax;  // the extents seen through the view matrix
  AcDbObjectId visualStyle;
};

// The view of a drawing with the extents given, seen along viewDir (a zero
// direction counts as from above) turned by twist (radians).
PreviewView ComputePreviewView(const AcGePoint3d& extmin, const AcGePoint3d& extmax, const AcGeVector3d& viewDir,
                               double twist);
// The same for a drawing: its extents as updateExt left them, its active
// view's direction, twist and visual style (from above when it has none).
PreviewView PreviewViewOf(AcDbDatabase* db);
// The preview's text: what a drawing surface would show, for the host.
CString DescribePreview(const CString& name, const PreviewView& view, int entities);

}  // namespace blockgj
