#include "suite/qzcadcore/QzPoly.h"

namespace QzPoly {

int GetPlPtAndBugle(const AcDbPolyline& polyline, AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  points.removeAll();
  bulges.removeAll();
  for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0.0;
    polyline.getPointAt(i, p);
    polyline.getBulgeAt(i, bulge);
    points.append(p);
    bulges.append(bulge);
  }
  return points.length();
}

int GetBorders(const AcDbPolyline& polyline, CArray<CGeBorder>& borders) {
  int added = 0;
  const double z = polyline.elevation();
  for (unsigned int i = 0; i < polyline.numSegments(); ++i) {
    const QzBulgeSegment s = polyline.segmentAt(i);
    const CGeBorder border(s.p0, s.p1, s.isArc() ? s.bulge : 0.0, z);
    if (border.IsNull()) continue;
    borders.Add(border);
    ++added;
  }
  return added;
}

}  // namespace QzPoly

// Self-intersection of an outline (QzPoly::IsSelfIntersect).
#ifndef BOOST_ALLOW_DEPRECATED_HEADERS
#define BOOST_ALLOW_DEPRECATED_HEADERS
#endif
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/segment.hpp>

namespace QzPoly {

namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BSegment = bg::model::segment<BPoint>;

// The outline's vertices with arcs as chords (2 degrees at most), without
// repeated neighbours and without the closing repeat; empty when a
// coordinate is not a finite number.
std::vector<BPoint> ChordVertices(const AcDbPolyline& polyline) {
  std::vector<BPoint> out;
  CArray<CGeBorder> borders;
  GetBorders(polyline, borders);
  if (!polyline.isClosed() && borders.GetSize() > 0) {
    const CGeBorder closing(borders[borders.GetUpperBound()].GetPointEnd(), borders[0].GetPointBegin());
    if (!closing.IsNull()) borders.Add(closing);
  }
  auto add = [&](const AcGePoint3d& p) {
    const BPoint b(p.x, p.y);
    if (!out.empty() && bg::equals(out.back(), b)) return;
    out.push_back(b);
  };
  for (const CGeBorder& b : borders) {
    const std::vector<double> f = b.GetChordFractions(0.0, AcGe::kPi / 90.0);
    for (std::size_t i = 0; i + 1 < f.size(); ++i) add(b.GetPointAt(f[i]));
  }
  while (out.size() > 1 && bg::equals(out.front(), out.back())) out.pop_back();
  for (const BPoint& p : out)
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return {};
  return out;
}

// Neighbouring segments that turn straight back along each other (at the
// vertex between them), which the overlay does not count as a crossing.
bool TurnsBack(const BPoint& before, const BPoint& at, const BPoint& after) {
  const double ux = before.x() - at.x(), uy = before.y() - at.y();
  const double wx = after.x() - at.x(), wy = after.y() - at.y();
  const double cross = ux * wy - uy * wx, dot = ux * wx + uy * wy;
  return dot > 0 && std::fabs(cross) <= 1e-12 * std::sqrt((ux * ux + uy * uy) * (wx * wx + wy * wy));
}

}  // namespace

int IsSelfIntersect(const AcDbPolyline& polyline) {
  const std::vector<BPoint> v = ChordVertices(polyline);
  const std::size_t n = v.size();
  if (n < 3) return 0;
  for (std::size_t i = 0; i < n; ++i)
    if (TurnsBack(v[(i + n - 1) % n], v[i], v[(i + 1) % n])) return 1;
  // Segments that meet share a point, so their boxes share the grid cell of
  // that point: only segments of one cell are tested against each other.
  // Cells about as large as the mean segment keep each cell's list short.
  double x0 = v[0].x(), y0 = v[0].y(), x1 = x0, y1 = y0, length = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const BPoint& a = v[i];
    const BPoint& b = v[(i + 1) % n];
    x0 = std::min(x0, a.x()), y0 = std::min(y0, a.y()), x1 = std::max(x1, a.x()), y1 = std::max(y1, a.y());
    length += std::max(std::fabs(b.x() - a.x()), std::fabs(b.y() - a.y()));
  }
  const double extent = std::max(x1 - x0, y1 - y0);
  // Not more than about 4n cells on the long side, nor fewer than one.
  const double size = std::max({length / n, extent / (4.0 * n), extent > 0 ? extent * 1e-12 : 1.0});
  const auto cell = [&](double value, double origin) {
    return static_cast<std::int64_t>(std::floor((value - origin) / size));
  };
  const auto crosses = [&](std::size_t i, std::size_t j) {
    if (i > j) std::swap(i, j);
    if (i == j || j == i + 1 || (i == 0 && j == n - 1)) return false;  // neighbours: tested above
    return bg::intersects(BSegment(v[i], v[(i + 1) % n]), BSegment(v[j], v[(j + 1) % n]));
  };
  // A segment whose box would cover many cells is rather tested against
  // every other one; outlines of like-sized segments have none such.
  constexpr std::int64_t kMaxCells = 64;
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells;
  cells.reserve(2 * n);
  std::vector<std::size_t> long_ones;
  for (std::size_t i = 0; i < n; ++i) {
    const BPoint& a = v[i];
    const BPoint& b = v[(i + 1) % n];
    const std::int64_t cx0 = cell(std::min(a.x(), b.x()), x0), cx1 = cell(std::max(a.x(), b.x()), x0);
    const std::int64_t cy0 = cell(std::min(a.y(), b.y()), y0), cy1 = cell(std::max(a.y(), b.y()), y0);
    if ((cx1 - cx0 + 1) * (cy1 - cy0 + 1) > kMaxCells) {
      long_ones.push_back(i);
      continue;
    }
    for (std::int64_t cx = cx0; cx <= cx1; ++cx)
      for (std::int64_t cy = cy0; cy <= cy1; ++cy)
        cells[(static_cast<std::uint64_t>(cx) << 32) ^ static_cast<std::uint64_t>(cy & 0xffffffff)].push_back(
            static_cast<std::uint32_t>(i));
  }
  for (std::size_t i : long_ones)
    for (std::size_t j = 0; j < n; ++j)
      if (crosses(i, j)) return 1;
  for (const auto& entry : cells) {
    const std::vector<std::uint32_t>& list = entry.second;
    for (std::size_t p = 0; p < list.size(); ++p)
      for (std::size_t q = p + 1; q < list.size(); ++q)
        if (crosses(list[p], list[q])) return 1;
  }
  return 0;
}

int IsSelfIntersectAllPairs(const AcDbPolyline& polyline) {
  const std::vector<BPoint> v = ChordVertices(polyline);
  const std::size_t n = v.size();
  if (n < 3) return 0;
  for (std::size_t i = 0; i < n; ++i) {
    const BSegment a(v[i], v[(i + 1) % n]);
    for (std::size_t j = i + 1; j < n; ++j) {
      const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
      const BSegment b(v[j], v[(j + 1) % n]);
      if (!neighbours) {
        if (bg::intersects(a, b)) return 1;
        continue;
      }
      // Neighbours meet at their shared vertex; turning back along each
      // other is a touch.
      const BPoint& shared = j == i + 1 ? v[j] : v[i];
      const BPoint& pa = j == i + 1 ? v[i] : v[(i + 1) % n];
      const BPoint& pb = j == i + 1 ? v[(j + 1) % n] : v[j];
      if (TurnsBack(pa, shared, pb)) return 1;
    }
  }
  return 0;
}

}  // namespace QzPoly
