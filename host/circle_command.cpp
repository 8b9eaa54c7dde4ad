#include "host/circle_command.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "host/drawing_append.h"
#include "platform/acad/db/circle.h"
#include "platform/acad/ed/editor_input.h"
#include "platform/acad/host_console.h"

namespace qzhost {
namespace {

// Relative to the points' spread, below this the three are taken as on one line.
constexpr double kCollinearTolerance = 1e-9;

void WithFedAhead(const std::vector<std::wstring>& args, void (*draw)(AcDbDatabase*)) {
  AcDbDatabase* db = CurrentDrawingOrSay();
  if (!db) return;
  auto& console = qzplat::HostConsole::Instance();
  console.FeedAhead(args);
  draw(db);
  console.DropFedAhead();
}

void DrawCircle(AcDbDatabase* db) {
  ads_point center = {0, 0, 0};
  if (acedGetPoint(nullptr, kCircleCenterPrompt, center) != RTNORM) return;
  acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, nullptr);
  ads_real radius = 0;
  if (acedGetReal(kCircleRadiusPrompt, &radius) != RTNORM) return;
  AppendAndShowHandle(db,
                      std::make_unique<AcDbCircle>(AcGePoint3d(center[0], center[1], center[2]),
                                                   AcGeVector3d::kZAxis, radius),
                      L"圆");
}

void DrawArc(AcDbDatabase* db) {
  ads_point p1 = {0, 0, 0}, p2 = {0, 0, 0}, p3 = {0, 0, 0};
  if (acedGetPoint(nullptr, kArcStartPrompt, p1) != RTNORM) return;
  if (acedGetPoint(p1, kArcSecondPrompt, p2) != RTNORM) return;
  ThreePointArc arc;
  for (;;) {
    if (acedGetPoint(p2, kArcEndPrompt, p3) != RTNORM) return;
    if (ArcThroughThreePoints(p1, p2, p3, arc)) break;
    qzplat::HostConsole::Instance().Print(L"\n三个点在一条直线上(或有两点重合)，不能画圆弧。");
  }
  AppendAndShowHandle(db,
                      std::make_unique<AcDbArc>(AcGePoint3d(arc.cx, arc.cy, arc.z), arc.radius, arc.startAngle,
                                                arc.endAngle),
                      L"圆弧");
}

}  // namespace

bool ArcThroughThreePoints(const double p1[3], const double p2[3], const double p3[3], ThreePointArc& arc) {
  const double ax = p2[0] - p1[0], ay = p2[1] - p1[1];
  const double bx = p3[0] - p1[0], by = p3[1] - p1[1];
  const double cross = ax * by - ay * bx;
  const double spread = std::max({ax * ax + ay * ay, bx * bx + by * by, 1e-300});
  if (!std::isfinite(cross) || std::fabs(cross) <= kCollinearTolerance * spread) return false;
  // The centre from the two chords' perpendicular bisectors, relative to p1.
  const double a2 = ax * ax + ay * ay, b2 = bx * bx + by * by;
  const double ux = (by * a2 - ay * b2) / (2 * cross);
  const double uy = (ax * b2 - bx * a2) / (2 * cross);
  arc.cx = p1[0] + ux;
  arc.cy = p1[1] + uy;
  arc.z = p1[2];
  arc.radius = std::hypot(ux, uy);
  const double a1 = std::atan2(p1[1] - arc.cy, p1[0] - arc.cx);
  const double a3 = std::atan2(p3[1] - arc.cy, p3[0] - arc.cx);
  // Counter-clockwise through the second point from p1 to p3, else from p3 to p1.
  arc.startAngle = cross > 0 ? a1 : a3;
  arc.endAngle = cross > 0 ? a3 : a1;
  return std::isfinite(arc.radius);
}

void RunCircleCommand(const std::vector<std::wstring>& args) { WithFedAhead(args, DrawCircle); }
void RunArcCommand(const std::vector<std::wstring>& args) { WithFedAhead(args, DrawArc); }

}  // namespace qzhost
