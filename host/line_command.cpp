/*
 * Draws a chain of separate line entities, each added to the drawing as soon as its end point is
 * given, so ending the command keeps the lines already drawn.
 */
#include "host/line_command.h"

#include <memory>

#include "host/drawing_append.h"
#include "platform/acad/db/acdb.h"
#include "platform/acad/ed/editor_input.h"
#include "platform/acad/host_console.h"

namespace qzhost {
namespace {

AcGePoint3d Point(const ads_point p) { return AcGePoint3d(p[0], p[1], p[2]); }

bool AddLine(AcDbDatabase* db, const ads_point from, const ads_point to) {
  return AppendAndShowHandle(db, std::make_unique<AcDbLine>(Point(from), Point(to)), L"直线");
}

void DrawLines(AcDbDatabase* db) {
  ads_point first = {0, 0, 0};
  if (acedGetPoint(nullptr, kLineFirstPrompt, first) != RTNORM) return;
  ads_point last = {first[0], first[1], first[2]};
  for (int segments = 0;; ++segments) {
    const bool canClose = segments >= 2;
    // Two segments mean three points, the least that closing needs: after 0,0 then 4,0 then 4,3
    // the keyword draws 4,3 to 0,0. It is set anew each time because acedInitGet covers only the
    // next input call.
    if (canClose) acedInitGet(0, L"Close");
    ads_point next = {0, 0, 0};
    const int status = acedGetPoint(last, canClose ? kLineNextOrClosePrompt : kLineNextPrompt, next);
    if (status == RTKWORD) {
      AddLine(db, last, first);
      return;
    }
    if (status != RTNORM || !AddLine(db, last, next)) return;
    for (int i = 0; i < 3; ++i) last[i] = next[i];
  }
}

}  // namespace

void RunLineCommand(const std::vector<std::wstring>& args) {
  AcDbDatabase* db = CurrentDrawingOrSay();
  if (!db) return;
  auto& console = qzplat::HostConsole::Instance();
  console.FeedAhead(args);
  DrawLines(db);
  // Words that no prompt took are dropped, so that they cannot answer a later command.
  console.DropFedAhead();
}

}  // namespace qzhost
