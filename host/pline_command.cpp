/*
 * Builds one polyline in memory from prompted points and adds it to the drawing only after the
 * input has ended with at least two vertices.
 */
#include "host/pline_command.h"

#include <memory>

#include "host/drawing_append.h"
#include "platform/acad/db/polyline.h"
#include "platform/acad/ed/editor_input.h"
#include "platform/acad/host_console.h"

namespace qzhost {
namespace {

void DrawPolyline(AcDbDatabase* db) {
  ads_point last = {0, 0, 0};
  if (acedGetPoint(nullptr, kPlineStartPrompt, last) != RTNORM) return;
  auto polyline = std::make_unique<AcDbPolyline>();
  polyline->addVertexAt(0, AcGePoint2d(last[0], last[1]));
  // Vertices are 2D, so the first point's Z becomes the elevation of the whole polyline and the Z
  // of later points has no effect on it.
  polyline->setElevation(last[2]);
  double bulge = 0.0;  // of the segment the next vertex ends
  for (;;) {
    const unsigned int n = polyline->numVerts();
    const bool canClose = n >= 2;
    acedInitGet(0, canClose ? L"Bulge Close" : L"Bulge");
    ads_point next = {0, 0, 0};
    const int status = acedGetPoint(last, canClose ? kPlineNextOrClosePrompt : kPlineNextPrompt, next);
    if (status == RTKWORD) {
      ACHAR keyword[kAcedTextBufferSize] = {};
      acedGetInput(keyword);
      if (std::wstring(keyword) == L"Close") {
        // The closing segment starts at the last vertex, so a pending bulge is stored there.
        polyline->setBulgeAt(n - 1, bulge);
        polyline->setClosed(true);
        break;
      }
      ads_real value = 0.0;
      const int got = acedGetReal(kPlineBulgePrompt, &value);
      if (got == RTNORM) bulge = value;
      else if (got == RTNONE) bulge = 0.0;
      else break;  // cancelled: what is drawn stays
      continue;
    }
    if (status != RTNORM) break;
    // A bulge belongs to the vertex its segment starts from. For 0,0 4000,0 B 1 4000,2000 the
    // bulge goes on vertex 1 (4000,0) before vertex 2 is added.
    polyline->setBulgeAt(n - 1, bulge);
    polyline->addVertexAt(n, AcGePoint2d(next[0], next[1]));
    bulge = 0.0;
    for (int i = 0; i < 3; ++i) last[i] = next[i];
  }
  if (polyline->numVerts() < 2) {
    qzplat::HostConsole::Instance().Print(L"\n多段线至少需要两个点，未创建。");
    return;
  }
  AppendAndShowHandle(db, std::move(polyline), L"多段线");
}

}  // namespace

void RunPlineCommand(const std::vector<std::wstring>& args) {
  AcDbDatabase* db = CurrentDrawingOrSay();
  if (!db) return;
  auto& console = qzplat::HostConsole::Instance();
  console.FeedAhead(args);
  DrawPolyline(db);
  console.DropFedAhead();
}

}  // namespace qzhost
