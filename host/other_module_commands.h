// Stand-ins of the suite's other modules, for the commands the module sends
// to the command line. The modules themselves are not part of this system;
// each stand-in says what the module was given, from the project and the
// drawing as they are, instead of "未知命令":
//   GridReport       the report of the other-items grid (host/grid_report.h)
//   CUSTOMSTEEL      the rebar edition's own editor of the other items: the
//                    current floor and the run mode it would open on
//   EMPTYCOM         sent before the component-type change: takes no data
//   RefreshComType2  sent after it: the component entities of the current
//                    drawing whose type differs from their project row,
//                    which the refresh would bring in line
// QZDGJCL has a stand-in of its own (host/region_check_command.h).
#pragma once

namespace qzhost {

void AddOtherModuleCommands();

}  // namespace qzhost
