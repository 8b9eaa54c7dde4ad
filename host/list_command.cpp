/*
 * Lists the picked entities one by one, opening each for reading and closing it before the next.
 */
#include "host/list_command.h"

#include "host/drawing_append.h"
#include "host/entity_listing.h"
#include "platform/acad/db/open_object.h"
#include "platform/acad/ed/selection.h"
#include "platform/acad/host_console.h"

namespace qzhost {

void RunListCommand(const std::vector<std::wstring>& args) {
  if (!CurrentDrawingOrSay()) return;
  auto& console = qzplat::HostConsole::Instance();
  console.FeedAhead(args);
  AcDbObjectIdArray ids;
  const int status = qzplat::SelectEntities(L"\n选择对象: ", ids);
  // Dropped before the status test, so a cancelled selection leaves no words behind either.
  console.DropFedAhead();
  if (status != RTNORM) return;
  for (int i = 0; i < ids.length(); ++i) {
    AcDbEntity* entity = nullptr;
    // Taken from the id before opening, so that a failed open can still be reported by handle.
    const std::wstring handle = ids[i].handle().ascii();
    if (acdbOpenObject(entity, ids[i], AcDb::kForRead) != Acad::eOk) {
      console.Print(L"\n" + handle + L" 无法打开。");
      continue;
    }
    console.Print(L"\n" + DescribeEntity(*entity, handle));
    entity->close();
  }
}

}  // namespace qzhost
