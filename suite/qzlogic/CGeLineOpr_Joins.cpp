// Joined centre lines, lines against outlines, and lines cut by outlines.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <algorithm>
#include <cmath>
#include <numeric>

#include <boost/geometry/index/rtree.hpp>

#include "suite/qzlogic/CGeLineOpr.h"
#include "suite/qzlogic/PlanShape.h"
#include "suite/qzlogic/SLPubFun.h"

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using qzplan::BBox;
using qzplan::BPoint;
using qzplan::BPolygon;
using BLine = bg::model::linestring<BPoint>;
using BMultiLine = bg::model::multi_linestring<BLine>;

constexpr double kAngleTol = 0.001;
// Serves both as the sideways offset allowed between carriers and as the gap closed between ends,
// in mm.
constexpr double kLineTol = 1.0;
constexpr double kPi = 3.14159265358979323846;

// A straight centre line on its carrying line: the direction angle in
// [0, pi), the signed offset of the line from the origin, and the range
// along it.
struct OnLine {
  double angle;
  double offset;
  double from;
  double to;
};

// Brings both drawing directions of a line to one form, so lines can be compared by numbers. From
// (1000, 5) to (0, 5) the angle is pi, which becomes 0; the offset is then 5 and the range 0 to
// 1000. Null borders and arcs have no carrier and give false, leaving out unset.
bool Carry(const CGeBorder& b, OnLine& out) {
  if (b.IsNull() || b.IsArc()) return false;
  const AcGePoint3d& p = b.GetPointBegin();
  const AcGePoint3d& q = b.GetPointEnd();
  double angle = std::atan2(q.y - p.y, q.x - p.x);
  if (angle < 0) angle += kPi;
  // Directions just short of pi are those just above 0.
  if (angle > kPi - kAngleTol) angle -= kPi;
  const double ux = std::cos(angle), uy = std::sin(angle);
  out.angle = angle;
  // The offset is measured along the left normal (-uy, ux), so it has a sign and tells lines on
  // either side of the origin apart.
  out.offset = -uy * p.x + ux * p.y;
  const double a = ux * p.x + uy * p.y, c = ux * q.x + uy * q.y;
  out.from = std::min(a, c);
  out.to = std::max(a, c);
  return true;
}

bool SameCarrier(const OnLine& a, const OnLine& b) {
  double d = std::fabs(a.angle - b.angle);
  // Angles repeat after pi, so a difference close to pi also means nearly parallel.
  d = std::min(d, kPi - d);
  return d <= kAngleTol && std::fabs(a.offset - b.offset) <= kLineTol;
}

// The inverse of Carry: a position t along the carrier plus the offset along its normal. Angle 0,
// offset 5 and t = 1000 give (1000, 5).
CGeBorder FromCarrier(const OnLine& c, double from, double to, double z) {
  const double ux = std::cos(c.angle), uy = std::sin(c.angle);
  const auto at = [&](double t) { return AcGePoint3d(ux * t - uy * c.offset, uy * t + ux * c.offset, z); };
  return CGeBorder(at(from), at(to));
}

// Boost linestrings hold only straight pieces, so an arc enters as chords between its points at
// the returned fractions.
BLine LineOf(const CGeBorder& b) {
  BLine line;
  for (double f : b.GetChordFractions(0.5, 2.0 * kPi / 180.0)) {
    const AcGePoint3d p = b.GetPointAt(f);
    line.emplace_back(p.x, p.y);
  }
  return line;
}

// Growing by the tolerance makes sure that an outline within that distance of the line also meets
// the box, so the box test drops no true neighbour.
BBox BoxOf(const CGeBorder& b, double grow) {
  BBox box;
  bg::envelope(LineOf(b), box);
  return BBox(BPoint(box.min_corner().x() - grow, box.min_corner().y() - grow),
              BPoint(box.max_corner().x() + grow, box.max_corner().y() + grow));
}

}  // namespace

// Splits the entities into straight lines, merged per carrier, and the rest, passed through
// unchanged. Each item remembers its index in ids, from which the output order is rebuilt at the
// end. Entities without a single segment are left out.
void CGeLineOpr::JoinEntOfSametype(const AcArray<AcDbObjectId>& ids, CArray<CGeBorder>& borders) const {
  struct Item {
    int order;
    CGeBorder line;
    bool straight;
    OnLine on;
  };
  std::vector<Item> items;
  for (int i = 0; i < ids.length(); ++i) {
    Item it{i, CreateBorder(ids[i]), false, {}};
    if (it.line.IsNull()) continue;
    it.straight = Carry(it.line, it.on);
    items.push_back(it);
  }
  // Straight lines sorted by carrier, then along it; each run of one
  // carrier is merged where the ranges meet.
  std::vector<std::size_t> straight;
  for (std::size_t k = 0; k < items.size(); ++k)
    if (items[k].straight) straight.push_back(k);
  // The comparison is exact on purpose of ordering: a tolerance here would break the strict weak
  // ordering that std::sort requires. SameCarrier applies the tolerance afterwards, between
  // neighbours.
  std::sort(straight.begin(), straight.end(), [&](std::size_t a, std::size_t b) {
    const OnLine &x = items[a].on, &y = items[b].on;
    if (x.angle != y.angle) return x.angle < y.angle;
    return x.offset < y.offset;
  });
  // Carrier groups: consecutive lines on the same carrier (chained).
  struct Joined {
    int order;
    CGeBorder line;
  };
  std::vector<Joined> out;
  std::size_t g = 0;
  while (g < straight.size()) {
    // Each line is compared with its neighbour, not with the group's first, so at equal angles
    // offsets 0, 0.8 and 1.6 form one group.
    std::size_t e = g + 1;
    while (e < straight.size() && SameCarrier(items[straight[e - 1]].on, items[straight[e]].on)) ++e;
    std::vector<std::size_t> group(straight.begin() + static_cast<std::ptrdiff_t>(g),
                                   straight.begin() + static_cast<std::ptrdiff_t>(e));
    // Sorted by start, the merge needs to remember only the furthest end reached so far.
    std::sort(group.begin(), group.end(), [&](std::size_t a, std::size_t b) { return items[a].on.from < items[b].on.from; });
    // Every line joined from this group is placed on the carrier of the member that starts first.
    const OnLine carrier = items[group.front()].on;
    double from = items[group.front()].on.from, to = items[group.front()].on.to;
    int order = items[group.front()].order;
    // Runs one step past the last member so that the final run is written too. Ranges 0 to 1000,
    // 1000.5 to 2000 and 2500 to 3000 give two lines, 0 to 2000 and 2500 to 3000.
    for (std::size_t k = 1; k <= group.size(); ++k) {
      if (k < group.size() && items[group[k]].on.from <= to + kLineTol) {
        to = std::max(to, items[group[k]].on.to);
        // The smallest index in the run decides where the joined line stands in the output.
        order = std::min(order, items[group[k]].order);
        continue;
      }
      out.push_back({order, FromCarrier(carrier, from, to, items[group.front()].line.GetPointBegin().z)});
      if (k < group.size()) {
        from = items[group[k]].on.from;
        to = items[group[k]].on.to;
        order = items[group[k]].order;
      }
    }
    g = e;
  }
  for (const Item& it : items)
    if (!it.straight) out.push_back({it.order, it.line});
  // Grouping by carrier has lost the input order; this restores it before anything is appended to
  // borders.
  std::stable_sort(out.begin(), out.end(), [](const Joined& a, const Joined& b) { return a.order < b.order; });
  for (const Joined& j : out) borders.Add(j.line);
}

int CGeLineOpr::JoinEntOfSametype(const AcDbObjectId& first, const AcArray<AcDbObjectId>& rest, CGeBorder& joined,
                                  AcArray<AcDbObjectId>& joinedIds) const {
  joinedIds.removeAll();
  joined = CreateBorder(first);
  if (joined.IsNull()) return 0;
  joinedIds.append(first);
  OnLine on;
  // For an arc the result is 0, but joined and joinedIds already hold first alone.
  if (!Carry(joined, on)) return 0;
  const int type = SLPubFun::GetComTypeOfObj(first);
  std::vector<std::pair<AcDbObjectId, OnLine>> candidates;
  for (const AcDbObjectId& id : rest) {
    // Skipping first itself keeps it from being joined a second time when rest contains it.
    if (id == first || SLPubFun::GetComTypeOfObj(id) != type) continue;
    OnLine o;
    // Each candidate is held against the carrier of first, with no chaining from one candidate to
    // the next, so the joined line cannot drift sideways.
    if (Carry(CreateBorder(id), o) && SameCarrier(on, o)) candidates.emplace_back(id, o);
  }
  double from = on.from, to = on.to;
  // Passes repeat until none adds anything, since a candidate may be reached only after a later
  // one has joined. With first at 0 to 1000 and rest at 2000 to 3000, then 1000 to 2000, the first
  // pass takes the second candidate and the next pass the other. The range can grow at either end.
  for (bool grew = true; grew;) {
    grew = false;
    for (auto it = candidates.begin(); it != candidates.end();) {
      if (it->second.from <= to + kLineTol && it->second.to >= from - kLineTol) {
        from = std::min(from, it->second.from);
        to = std::max(to, it->second.to);
        joinedIds.append(it->first);
        it = candidates.erase(it);
        grew = true;
      } else {
        ++it;
      }
    }
  }
  // The z is read from the old joined before the assignment replaces it.
  joined = FromCarrier(on, from, to, joined.GetPointBegin().z);
  return 1;
}

void CGeLineOpr::GetBorderInPerhaps(const CArray<CGeBorder>& lines, const AcArray<AcDbObjectId>& ids,
                                    CMapA2BArray<int, boost::shared_ptr<AcArray<AcDbObjectId>>>& map,
                                    double tol) const {
  map.RemoveAll();
  // shapes[j] and ok[j] belong to ids[j]; an id without a plan shape stays in place with ok false,
  // so indices into ids remain valid.
  std::vector<qzplan::PlanShape> shapes(static_cast<std::size_t>(ids.length()));
  std::vector<bool> ok(shapes.size(), false);
  for (std::size_t j = 0; j < shapes.size(); ++j) ok[j] = qzplan::ShapeOf(ids[static_cast<int>(j)], shapes[j]);
  const auto near = [&](const BLine& line, std::size_t j) { return bg::distance(line, shapes[j].polygon) <= tol; };
  const auto add = [&](int i, std::vector<int>& found) {
    if (found.empty()) return;
    // Tree queries return hits in no fixed order; sorting the indices lists the ids in input order
    // on both paths.
    std::sort(found.begin(), found.end());
    boost::shared_ptr<AcArray<AcDbObjectId>> list(new AcArray<AcDbObjectId>());
    for (int j : found) list->append(ids[j]);
    map.Add(i, list);
  };
  // This path tests each line against each shape with the same box and distance tests, without
  // building a tree.
  if (qzplan::IsAllPairsWalk()) {
    for (int i = 0; i < lines.GetSize(); ++i) {
      if (lines[i].IsNull()) continue;
      const BLine line = LineOf(lines[i]);
      const BBox box = BoxOf(lines[i], tol);
      std::vector<int> found;
      for (std::size_t j = 0; j < shapes.size(); ++j)
        if (ok[j] && bg::intersects(box, shapes[j].box) && near(line, j)) found.push_back(static_cast<int>(j));
      add(i, found);
    }
    return;
  }
  using Value = std::pair<BBox, int>;
  std::vector<Value> values;
  // Only usable shapes enter the tree, so the hits below need no further look at ok.
  for (std::size_t j = 0; j < shapes.size(); ++j)
    if (ok[j]) values.emplace_back(shapes[j].box, static_cast<int>(j));
  const bgi::rtree<Value, bgi::quadratic<16>> tree(values.begin(), values.end());
  std::vector<Value> hits;
  for (int i = 0; i < lines.GetSize(); ++i) {
    if (lines[i].IsNull()) continue;
    const BLine line = LineOf(lines[i]);
    hits.clear();
    tree.query(bgi::intersects(BoxOf(lines[i], tol)), std::back_inserter(hits));
    std::vector<int> found;
    // A box hit is only a candidate; the distance to the outline itself decides.
    for (const Value& v : hits)
      if (near(line, static_cast<std::size_t>(v.second))) found.push_back(v.second);
    add(i, found);
  }
}

void CGeLineOpr::SplitBorderByPoly(const CGeBorder& line, const std::vector<AcDbPolyline*>& polylines,
                                   CArray<CGeBorder>& pieces, int) const {
  if (line.IsNull()) return;
  // Starts with the whole line and lets each polygon cut what the earlier ones left, so
  // overlapping polygons do no harm to the result.
  BMultiLine rest{LineOf(line)};
  for (const AcDbPolyline* p : polylines) {
    if (p == nullptr) continue;
    const BPolygon polygon = qzplan::PolygonOf(*p);
    // A closed ring repeats its first point, so even a triangle has four; a shorter ring encloses
    // no area.
    if (polygon.outer().size() < 4) continue;
    BMultiLine cut;
    // The result goes into a separate object because rest is still being read as input.
    bg::difference(rest, polygon, cut);
    rest = std::move(cut);
  }
  // Pieces in order along the line: by the distance of their start from its start.
  const AcGePoint3d& s = line.GetPointBegin();
  std::vector<std::pair<double, CGeBorder>> ordered;
  const double z = s.z;
  for (const BLine& l : rest) {
    if (l.size() < 2) continue;
    // Arc chords are added one by one and not sorted below, so they keep the order in which the
    // difference returns them; their key of 0.0 is unused.
    if (line.IsArc()) {
      for (std::size_t k = 0; k + 1 < l.size(); ++k) {
        const CGeBorder chord(AcGePoint3d(l[k].x(), l[k].y(), z), AcGePoint3d(l[k + 1].x(), l[k + 1].y(), z));
        if (!chord.IsNull()) ordered.emplace_back(0.0, chord);
      }
      continue;
    }
    CGeBorder piece(AcGePoint3d(l.front().x(), l.front().y(), z), AcGePoint3d(l.back().x(), l.back().y(), z));
    const double d0 = std::hypot(l.front().x() - s.x, l.front().y() - s.y);
    const double d1 = std::hypot(l.back().x() - s.x, l.back().y() - s.y);
    // Turns the piece so that it runs the same way as the line, whichever way the difference
    // returned it.
    if (d1 < d0) piece.Reverse();
    if (!piece.IsNull()) ordered.emplace_back(std::min(d0, d1), piece);
  }
  // A line from 0 to 1000 with 400 to 600 cut out has pieces with keys 0 and 600, which puts them
  // in order along the line.
  if (!line.IsArc())
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& piece : ordered) pieces.Add(piece.second);
}
