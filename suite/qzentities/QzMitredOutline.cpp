// Boost.Geometry's envelope of multi-polygons trips GCC's maybe-uninitialized
// warning in optimised builds; the state is set before it is read.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "suite/qzentities/QzMitredOutline.h"


#include <cmath>
#include <optional>

#ifndef BOOST_ALLOW_DEPRECATED_HEADERS
#define BOOST_ALLOW_DEPRECATED_HEADERS
#endif
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint, false>;  // counter-clockwise
using BMulti = bg::model::multi_polygon<BPolygon>;

// Used for angles in radians throughout.
constexpr double kPi = 3.14159265358979323846;
// A mitre reaching farther than this many half-widths from its vertex is
// cut off (the joint is then filled by the union).
constexpr double kMitreLimit = 8.0;

// Moves a segment sideways: a positive offset goes to the left of its direction, a negative one to
// the right. A line from (0,0) to (10,0) with offset 2 becomes the line at y = 2.
QzBulgeSegment OffsetSegment(const QzBulgeSegment& c, double offset) {
  if (!c.isArc()) {
    AcGeVector2d u = c.p1 - c.p0;
    u.normalize();
    const AcGeVector2d left(-u.y, u.x);
    return {c.p0 + left * offset, c.p1 + left * offset, 0.0};
  }
  const AcGePoint2d ctr = c.center();
  // A positive bulge runs counter-clockwise with its centre on the left, so moving left shortens
  // the radius: radius 10 and offset 2 give 8, while a negative bulge gives 12. The sweep stays
  // the same, so the bulge is kept.
  const double nr = c.bulge > 0.0 ? c.radius() - offset : c.radius() + offset;
  auto moved = [&](const AcGePoint2d& p) {
    AcGeVector2d d = p - ctr;
    d.normalize();
    return ctr + d * nr;
  };
  return {moved(c.p0), moved(c.p1), c.bulge};
}

// The z part of the cross product: positive when b turns left from a, zero when they are parallel.
double Cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

// The intersections of the two segments' carrying line or circle.
std::vector<AcGePoint2d> Intersections(const QzBulgeSegment& a, const QzBulgeSegment& b) {
  std::vector<AcGePoint2d> out;
  if (!a.isArc() && !b.isArc()) {
    const AcGeVector2d u = a.p1 - a.p0, v = b.p1 - b.p0;
    const double den = Cross(u, v);
    // The limit scales with both lengths, so it tests the angle between the lines and not their
    // size. Parallel lines give no candidate.
    if (std::fabs(den) < 1e-12 * u.length() * v.length()) return out;
    // s is the position along a in units of its length and may lie outside 0 to 1, since a mitre
    // usually falls beyond the segment's end. For a from (0,0) to (10,0) and b from (5,-3) to
    // (5,-2), s = 5 / 10 and the point is (5,0).
    const double s = Cross(b.p0 - a.p0, v) / den;
    out.push_back(a.p0 + u * s);
    return out;
  }
  auto lineCircle = [&](const QzBulgeSegment& line, const AcGePoint2d& c, double r) {
    AcGeVector2d u = line.p1 - line.p0;
    u.normalize();
    const AcGeVector2d f = line.p0 - c;
    // With u of unit length the distance t along the line solves t² + 2·bq·t + cq = 0. A line from
    // (-10,0) along X and a circle of radius 5 at the origin give bq = -10, cq = 75, disc = 25, so
    // t is 5 or 15 and x is -5 or 5.
    const double bq = f.dotProduct(u), cq = f.dotProduct(f) - r * r;
    const double disc = bq * bq - cq;
    if (disc < 0) return;
    const double sq = std::sqrt(disc);
    out.push_back(line.p0 + u * (-bq - sq));
    out.push_back(line.p0 + u * (-bq + sq));
  };
  if (!a.isArc()) {
    lineCircle(a, b.center(), b.radius());
    return out;
  }
  if (!b.isArc()) {
    lineCircle(b, a.center(), a.radius());
    return out;
  }
  const AcGePoint2d c0 = a.center(), c1 = b.center();
  const double r0 = a.radius(), r1 = b.radius();
  const double d = c0.distanceTo(c1);
  // No crossing when the centres coincide, the circles lie apart or one lies inside the other. The
  // first test also keeps the division by d below from a zero.
  if (d < 1e-12 || d > r0 + r1 || d < std::fabs(r0 - r1)) return out;
  // x is the distance from c0 along the centre line to the chord through both crossings, h half
  // that chord: d = 6 and two radii of 5 give x = 3 and h = 4. For touching circles rounding can
  // push the root's argument just below zero, hence the max.
  const double x = (d * d + r0 * r0 - r1 * r1) / (2 * d);
  const double h = std::sqrt(std::max(0.0, r0 * r0 - x * x));
  AcGeVector2d e = c1 - c0;
  e.normalize();
  const AcGePoint2d m = c0 + e * x;
  const AcGeVector2d n(-e.y, e.x);
  out.push_back(m + n * h);
  out.push_back(m - n * h);
  return out;
}

// The arc of s with a new start or end; nullopt when the arc would no
// longer run the same way round (it was trimmed past its other end).
std::optional<QzBulgeSegment> Retarget(const QzBulgeSegment& s, const AcGePoint2d& p0, const AcGePoint2d& p1) {
  if (!s.isArc()) {
    // A line whose new ends run against its old direction, or coincide, was trimmed away
    // completely.
    if ((p1 - p0).dotProduct(s.p1 - s.p0) <= 0.0) return std::nullopt;
    return QzBulgeSegment{p0, p1, 0.0};
  }
  const AcGePoint2d c = s.center();
  const double a0 = std::atan2(p0.y - c.y, p0.x - c.x), a1 = std::atan2(p1.y - c.y, p1.x - c.x);
  // atan2 wraps at half a turn, so the raw difference is brought to the sign of the old sweep.
  // With an old sweep of 90°, ends at 10° and 80° give 70°; crossed ends at 80° and 10° give -70°,
  // then 290°, which exceeds 90° + 180° and is refused.
  double sweep = a1 - a0;
  const double old = s.sweep();
  if (old > 0) {
    while (sweep <= 0) sweep += 2 * kPi;
  } else {
    while (sweep >= 0) sweep -= 2 * kPi;
  }
  // A sweep that grew by more than half a turn means the ends crossed.
  if (std::fabs(sweep) > std::fabs(old) + kPi) return std::nullopt;
  // A bulge is the tangent of a quarter of the sweep, so a half circle has bulge 1.
  return QzBulgeSegment{p0, p1, std::tan(sweep / 4.0)};
}

// One side offset and mitred: false when a mitre fails.
bool MitredSide(const std::vector<QzBulgeSegment>& centre, double offset, std::vector<QzBulgeSegment>& side) {
  side.clear();
  for (const QzBulgeSegment& c : centre) side.push_back(OffsetSegment(c, offset));
  // The trimmed ends are collected apart from side, because each joint must be computed from the
  // untrimmed offset segments.
  std::vector<AcGePoint2d> starts, ends;
  for (const QzBulgeSegment& s : side) {
    starts.push_back(s.p0);
    ends.push_back(s.p1);
  }
  for (std::size_t j = 1; j < side.size(); ++j) {
    const AcGePoint2d a = side[j - 1].p1, b = side[j].p0;
    // Where the centre line runs on smoothly the offset ends already meet, and intersecting two
    // nearly parallel carriers would be unstable.
    if (a.distanceTo(b) <= 1e-9) {
      ends[j - 1] = starts[j] = a;
      continue;
    }
    const std::vector<AcGePoint2d> cands = Intersections(side[j - 1], side[j]);
    // A line and a circle, or two circles, can cross twice; the crossing nearest the bend on the
    // centre line is the joint.
    const AcGePoint2d vertex = centre[j].p0;
    std::optional<AcGePoint2d> best;
    for (const AcGePoint2d& p : cands)
      if (!best || p.distanceTo(vertex) < best->distanceTo(vertex)) best = p;
    // A right-angled bend reaches about 1.41 half-widths and passes; with a width of 200 the
    // cut-off lies at 800. Failing here sends QzMitredOutline to the union.
    if (!best || best->distanceTo(vertex) > kMitreLimit * std::fabs(offset)) return false;
    ends[j - 1] = starts[j] = *best;
  }
  // Trimming waits until the joints at both ends of a segment are known, as a short segment
  // between two bends may vanish only when both cuts are applied.
  for (std::size_t i = 0; i < side.size(); ++i) {
    const std::optional<QzBulgeSegment> t = Retarget(side[i], starts[i], ends[i]);
    if (!t) return false;
    side[i] = *t;
  }
  return true;
}

// Adds the start and the inner points but not the end, so consecutive segments do not repeat their
// shared vertex; a caller with an open run must add the last point itself.
void AppendChords(const QzBulgeSegment& s, std::vector<AcGePoint2d>& pts) {
  pts.push_back(s.p0);
  if (!s.isArc()) return;
  // Chords of at most about 2°, so a quarter circle takes about 45, and at least two so that a
  // shallow arc keeps a point off its chord.
  const int n = std::max(2, static_cast<int>(std::ceil(std::fabs(s.sweep()) / (kPi / 90.0))));
  for (int k = 1; k < n; ++k) pts.push_back(s.pointAt(static_cast<double>(k) / n));
}

BPolygon ToPolygon(const std::vector<AcGePoint2d>& pts) {
  BPolygon poly;
  for (const AcGePoint2d& p : pts) bg::append(poly.outer(), BPoint(p.x, p.y));
  // Closes the ring and turns it counter-clockwise, so points may be given in either direction and
  // the area still comes out positive.
  bg::correct(poly);
  return poly;
}

BPolygon PolygonOf(const AcDbPolyline& pl) {
  std::vector<AcGePoint2d> pts;
  const unsigned int n = pl.numVerts();
  for (unsigned int i = 0; i < n; ++i) {
    QzBulgeSegment s;
    pl.getPointAt(i, s.p0);
    // The modulo joins the last vertex to the first, so the outline is treated as closed whatever
    // the polyline's flag says.
    pl.getPointAt((i + 1) % n, s.p1);
    pl.getBulgeAt(i, s.bulge);
    AppendChords(s, pts);
  }
  return ToPolygon(pts);
}

// Runs along the right side and back along the left, which makes the ring counter-clockwise. Two
// segments give six vertices: two and the end cap, then two and the start cap. Both sides must
// hold at least one segment.
void Build(const std::vector<QzBulgeSegment>& right, const std::vector<QzBulgeSegment>& left, AcDbPolyline& out) {
  out.reset(false, 0);
  unsigned int k = 0;
  for (const QzBulgeSegment& r : right) out.addVertexAt(k++, r.p0, r.bulge);
  out.addVertexAt(k++, right.back().p1, 0.0);  // the end cap
  // A vertex carries the bulge of the side that starts at it. The left side is walked from p1 to
  // p0, so its arcs turn the other way and their bulges change sign.
  for (std::size_t i = left.size(); i-- > 0;) out.addVertexAt(k++, left[i].p1, -left[i].bulge);
  out.addVertexAt(k++, left.front().p0, 0.0);  // the start cap
  out.setClosed(true);
}

// The union of every segment's band and the wedges that fill its joints.
void UnionOutline(const std::vector<QzBulgeSegment>& centre, double width, AcDbPolyline& out) {
  BMulti acc;
  auto add = [&](const BPolygon& p) {
    // Degenerate pieces are skipped, such as the flat wedge at a joint between two collinear
    // segments.
    if (bg::area(p) <= 0) return;
    BMulti next;
    bg::union_(acc, p, next);
    acc.swap(next);
  };
  for (const QzBulgeSegment& c : centre) {
    const QzBulgeSegment r = OffsetSegment(c, -width / 2), l = OffsetSegment(c, width / 2);
    std::vector<AcGePoint2d> pts;
    AppendChords(r, pts);
    pts.push_back(r.p1);
    // The left edge is walked backwards to close the band, hence the swapped ends and the negated
    // bulge.
    AppendChords(QzBulgeSegment{l.p1, l.p0, -l.bulge}, pts);
    pts.push_back(l.p0);
    add(ToPolygon(pts));
  }
  for (std::size_t j = 1; j < centre.size(); ++j) {
    const AcGePoint2d v = centre[j].p0;
    // Both sides of the bend get a wedge, so the direction of the turn need not be known.
    for (double off : {-width / 2, width / 2}) {
      const QzBulgeSegment a = OffsetSegment(centre[j - 1], off), b = OffsetSegment(centre[j], off);
      std::vector<AcGePoint2d> wedge{v, a.p1};
      const std::vector<AcGePoint2d> cands = Intersections(a, b);
      std::optional<AcGePoint2d> best;
      for (const AcGePoint2d& p : cands)
        if (!best || p.distanceTo(v) < best->distanceTo(v)) best = p;
      // Without a mitre point in reach the wedge is the triangle of the vertex and the two offset
      // ends, which bevels the corner.
      if (best && best->distanceTo(v) <= kMitreLimit * width / 2) wedge.push_back(*best);
      wedge.push_back(b.p0);
      add(ToPolygon(wedge));
    }
  }
  out.reset(false, 0);
  if (acc.empty()) return;
  // A polyline can hold one ring, so the outer ring of the largest piece becomes the outline;
  // inner rings and smaller pieces are not carried over.
  const BPolygon* largest = &acc.front();
  for (const BPolygon& p : acc)
    if (bg::area(p) > bg::area(*largest)) largest = &p;
  unsigned int k = 0;
  const auto& ring = largest->outer();
  // A Boost ring repeats its first point at the end; the polyline is closed by its flag instead,
  // so the last point is left out.
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) out.addVertexAt(k++, AcGePoint2d(ring[i].x(), ring[i].y()));
  out.setClosed(true);
}

}  // namespace

bool QzIsSimpleOutline(const AcDbPolyline& outline) {
  // Two vertices are refused even when their bulges would enclose an area.
  if (outline.numVerts() < 3) return false;
  const BPolygon poly = PolygonOf(outline);
  return bg::is_valid(poly) && bg::is_simple(poly);
}

int QzMitredOutline(const std::vector<QzBulgeSegment>& centre, double width, AcDbPolyline& outline) {
  outline.reset(false, 0);
  // Written as a negation so that a NaN width is refused too.
  if (centre.empty() || !(width > 0.0)) return 0;
  std::vector<QzBulgeSegment> right, left;
  // Tries the exact mitred form first, as it keeps true arcs, and turns to the union only when a
  // side fails or the result crosses itself. A single segment has no joints, so its outline is
  // taken without the ring test.
  if (MitredSide(centre, -width / 2, right) && MitredSide(centre, width / 2, left)) {
    Build(right, left, outline);
    if (centre.size() == 1 || QzIsSimpleOutline(outline)) return 1;
  }
  // UnionOutline resets the outline first, so nothing of a rejected mitred attempt remains. An
  // empty union leaves no vertices and the answer is 0.
  UnionOutline(centre, width, outline);
  return outline.numVerts() >= 3 ? 1 : 0;
}
