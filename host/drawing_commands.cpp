#include "host/drawing_commands.h"

#include "host/circle_command.h"
#include "host/line_command.h"
#include "host/list_command.h"
#include "host/pline_command.h"
#include "platform/acad/ed/command_line.h"

namespace qzhost {

void AddDrawingCommands() {
  auto& line = qzplat::CommandLine::Instance();
  line.AddBuiltIn(L"LINE", RunLineCommand);
  line.AddBuiltIn(L"CIRCLE", RunCircleCommand);
  line.AddBuiltIn(L"ARC", RunArcCommand);
  line.AddBuiltIn(L"PLINE", RunPlineCommand);
  line.AddBuiltIn(L"LIST", RunListCommand);
}

}  // namespace qzhost
