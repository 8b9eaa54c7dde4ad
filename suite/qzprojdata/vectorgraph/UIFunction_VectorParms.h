// Section graphs (截面图形) as this suite keeps them: a graph's data is a
// UTF-8 text of our own, one line per item, fields separated by tabs,
// lines starting with "#" ignored:
//   parm <name> <parmmode> <datatype> <default value>   one parameter of the shape
//   outline rect <width parm> <height parm>            the section: a rectangle
//   outline circle <radius parm>                       a circle
//   outline poly <x,y;x,y;...>                         a fixed polygon (mm)
// A graph without an outline line has no section outline. The data travels
// as a byte buffer held by value, so nobody has to free it.
#pragma once
#include <memory>
#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/windef.h"
#include "suite/qztables/NDataModelDataSet.h"

namespace UIFunction {

// The shape's parameter list with its defaults: a new data set with the
// text fields "parmname", "parmmode", "datatype" and "parmvalue", one row
// per "parm" line in order. A buffer without parameters (or none at all)
// gives an empty set, never null.
std::unique_ptr<NDataModelDataSet> GetVectorParms(const BYTE* data, int size);

}  // namespace UIFunction

namespace qzsuite::vectorgraph {

enum class OutlineKind { None, Rect, Circle, Poly };

struct GraphOutline {
  OutlineKind kind = OutlineKind::None;
  CString first;   // rect: the width parameter; circle: the radius parameter
  CString second;  // rect: the height parameter
  std::vector<std::pair<double, double>> points;  // poly
};

// The outline line of a graph's data (kind None when it has none or the
// line cannot be read).
GraphOutline ParseOutline(const BYTE* data, int size);

}  // namespace qzsuite::vectorgraph
