#include "host/line_command.h"

#include <memory>

#include "platform/acad/db/acdb.h"
#include "platform/acad/docman/doc_manager.h"
#include "platform/acad/ed/editor_input.h"
#include "platform/acad/host_console.h"
#include "suite/qzarxcore/CGUtilDb.h"

namespace qzhost {
namespace {

AcGePoint3d Point(const ads_point p) { return AcGePoint3d(p[0], p[1], p[2]); }

bool AddLine(AcDbDatabase* db, const ads_point from, const ads_point to) {
  AcDbObjectId id;
  auto line = std::make_unique<AcDbLine>(Point(from), Point(to));
  if (CGUtilDb::append(line.get(), id, db) == 1) {
    line.release();  // the drawing owns it now
    return true;
  }
  qzplat::HostConsole::Instance().Print(L"\n直线未能加入图纸。");
  return false;
}

void DrawLines(AcDbDatabase* db) {
  ads_point first = {0, 0, 0};
  if (acedGetPoint(nullptr, kLineFirstPrompt, first) != RTNORM) return;
  ads_point last = {first[0], first[1], first[2]};
  for (int segments = 0;; ++segments) {
    const bool canClose = segments >= 2;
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
  auto& console = qzplat::HostConsole::Instance();
  AcApDocument* doc = curDoc();
  if (!doc || !doc->database()) {
    console.Print(L"\n没有打开的图纸。");
    return;
  }
  console.FeedAhead(args);
  DrawLines(doc->database());
  console.DropFedAhead();
}

}  // namespace qzhost
