// The host's drawing commands, so that a script can draw what the module
// measures and show what it measured:
//   LINE [POINT ...]     lines (host/line_command.h)
//   CIRCLE, ARC          a circle by centre and radius, an arc by three points (host/circle_command.h)
//   PLINE                a polyline with bulges, open or closed (host/pline_command.h)
//   LIST                 the picked entities: handle, class, layer, geometry, component (host/list_command.h)
// Each command that draws prints the handle of what it made.
#pragma once

namespace qzhost {

void AddDrawingCommands();

}  // namespace qzhost
