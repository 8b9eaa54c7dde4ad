// Measuring picked drawing objects for the other-items editor's formulas.
// The drawing is in millimetres; the results are texts in metres, square
// metres and cubic metres.
//
// The two grids measure areas differently, as the system does: the main
// grid's pick (CalcPickedArea) counts the closed regions that the picked
// objects bound together, so a line alone adds nothing and four lines
// forming a rectangle add the rectangle; the sub-item pick
// (MeasureSubItemPick) adds each object's own enclosed area. The same pick
// can therefore offer different areas in the two grids.
#pragma once
#include <functional>

#include "platform/acad/db/object_id.h"
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"
#include "suite/qzcadcore/CGeArea.h"
#include "suite/qzcadcore/CGeBorder.h"

// The total length of the objects that have one, in metres
// (qzcommon::ConvertMmToMStr); the others are passed over.
CString CalcPickedLength(const AcDbObjectIdArray& ids);

// The total area of the closed regions that the picked lines, arcs,
// circles, polylines, ellipses and component outlines bound, in square
// metres (qzcommon::ConvertSmToMStr). An ellipse is measured by its 10
// pieces, which are added to the drawing and always erased again.
CString CalcPickedArea(const AcDbObjectIdArray& ids);
// The same with the region analysis given (the other form uses
// CAreaOprFast); an exception of the analysis passes on to the caller.
using PickedAreaAnalysis = std::function<void(const CArray<CGeBorder>& borders, CArray<CGeArea>& regions)>;
CString CalcPickedArea(const AcDbObjectIdArray& ids, const PickedAreaAnalysis& analyse);

// The total volume of the 3D solids among the objects, in cubic metres
// (qzcommon::ConvertCmToMStr). Nothing else has a volume.
CString CalcPickedVolume(const AcDbObjectIdArray& ids);

// 1 and the object's length in millimetres (the sum of its segments); 0 and
// 0 for an object without segments or an id that does not open.
int GetEntityLength(AcDbObjectId id, double& length);

// 1 when the id opens as a curve (AcDbCurve) / a component entity
// (CQzAcEntity), else 0. They never throw: a failure inside prints a note
// on the command line and gives 0.
int IsCurveId(AcDbObjectId id);
int IsComEntityId(AcDbObjectId id);

// 1 when the array holds the value, else 0.
int UIntArrayContains(int value, CUIntArray& values);

// The sub-item grid's pick: length, area and volume of the picked objects
// as "%f" texts in m, m2 and m3. Curves add their length and their own
// enclosed area; component entities their outline's length and area; 3D
// solids their surface area and their volume.
struct SubItemPickMeasures {
  CString length;
  CString area;
  CString volume;
};
SubItemPickMeasures MeasureSubItemPick(const AcDbObjectIdArray& ids);
