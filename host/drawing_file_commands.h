// Host commands on the current drawing's file and its component entities,
// for scripts that check what the module left in the drawing:
//   HOSTSAVE             saves the current drawing over its file;
//   HOSTREOPEN           closes the current drawing and opens its file again;
//   HOSTLIST [handles]   prints the component entities of model space (all,
//                        or those of the handles given), one line each, and
//                        the copies a reference container holds.
#pragma once

namespace qzhost {

void AddDrawingFileCommands();

}  // namespace qzhost
