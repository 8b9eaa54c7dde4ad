/*
 * Turns chords into a planar graph and trims it. FindCuts lists for each chord the places where it
 * must be split; NodePieces sorts these along the chord, sends every point through one shared
 * VertexIndex and joins successive vertices by edges. Because the index lives for the whole run,
 * chords meeting at a point get the same vertex number, and that alone connects them. PruneDangles
 * works on the degrees of a finished graph, so it comes after NodePieces.
 */
#include "suite/qzlogic/area/PlanarNoding.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_set>
#include <utility>

#include "suite/qzlogic/area/BoostGeometry.h"

namespace qzarea {
namespace {

// A cut of a chord: where along it (0 start, 1 end) and the point itself.
struct Cut {
  double t;
  AcGePoint2d point;
};

// Projects p onto the chord and gives the fraction along it. On a chord from (0, 0) to (10, 0),
// the point (4, 0.0005) gives 40 / 100 = 0.4. A point just past an end is clamped to that end, and
// a chord of no length gives 0 instead of dividing by zero.
double ParamOn(const ChordPiece& piece, const AcGePoint2d& p) {
  const AcGeVector2d u = piece.b - piece.a;
  const double len2 = u.lengthSqrd();
  return len2 > 0.0 ? std::clamp((p - piece.a).dotProduct(u) / len2, 0.0, 1.0) : 0.0;
}

// Merges points within the tolerance: a point becomes the nearest vertex
// made so far within the tolerance, or a new vertex.
class VertexIndex {
 public:
  explicit VertexIndex(double tol) : tol_(tol) {}

  // A vertex keeps the position of the first point that made it; later points do not move it. So
  // the result depends on order: with a tolerance of 0.001, points at 0, 0.0008 and 0.0016 along a
  // line give two vertices, the second point joining the first.
  int Find(const AcGePoint2d& p, std::vector<AcGePoint2d>& vertices) {
    const BPoint q = ToBoost(p);
    found_.clear();
    tree_.query(bgi::intersects(BBox(BPoint(p.x - tol_, p.y - tol_), BPoint(p.x + tol_, p.y + tol_))),
                std::back_inserter(found_));
    // The nearest of the vertices within the tolerance, the first made on a tie.
    int best = -1;
    // The query box is square and its corners lie beyond the tolerance, so starting from tol_
    // rejects those hits. A vertex at exactly tol_ still counts, through the best < 0 case.
    double bestDistance = tol_;
    for (const auto& [point, id] : found_) {
      const double d = bg::distance(point, q);
      if (d < bestDistance || (d == bestDistance && (best < 0 || id < best))) {
        best = id;
        bestDistance = d;
      }
    }
    if (best >= 0) return best;
    const int id = static_cast<int>(vertices.size());
    vertices.push_back(p);
    // The tree and the vertices list must grow together, since the id stored here is the position
    // in that list.
    tree_.insert({q, id});
    return id;
  }

 private:
  double tol_;
  // Quadratic splits: the R*-tree's reinsertion trips GCC's
  // maybe-uninitialized warning inside Boost in optimised builds.
  bgi::rtree<std::pair<BPoint, int>, bgi::quadratic<16>> tree_;
  std::vector<std::pair<BPoint, int>> found_;
};

// All cuts of every chord: its ends, the points where others cross it, and
// the ends of others that lie on it within the tolerance.
std::vector<std::vector<Cut>> FindCuts(const std::vector<ChordPiece>& pieces, double tol) {
  std::vector<std::vector<Cut>> cuts(pieces.size());
  std::vector<std::pair<BBox, std::size_t>> boxes;
  boxes.reserve(pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const ChordPiece& p = pieces[i];
    cuts[i] = {Cut{0.0, p.a}, Cut{1.0, p.b}};
    // Boxes are grown by the tolerance so that a chord stopping just short of another is still
    // found as its neighbour.
    boxes.emplace_back(BBox(BPoint(std::min(p.a.x, p.b.x) - tol, std::min(p.a.y, p.b.y) - tol),
                            BPoint(std::max(p.a.x, p.b.x) + tol, std::max(p.a.y, p.b.y) + tol)),
                       i);
  }
  const bgi::rtree<std::pair<BBox, std::size_t>, bgi::rstar<16>> tree(boxes.begin(), boxes.end());

  std::vector<std::pair<BBox, std::size_t>> near;
  std::vector<BPoint> crossings;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const ChordPiece& pi = pieces[i];
    const BSegment si(ToBoost(pi.a), ToBoost(pi.b));
    near.clear();
    tree.query(bgi::intersects(boxes[i].first), std::back_inserter(near));
    for (const auto& [box, j] : near) {
      // Each pair is handled once, from its lower index, and both chords get their cuts then. This
      // also skips the chord's own box.
      if (j <= i) continue;
      const ChordPiece& pj = pieces[j];
      const BSegment sj(ToBoost(pj.a), ToBoost(pj.b));
      crossings.clear();
      // Chords lying on one another give the ends of their common stretch instead of a single
      // crossing. Cuts found again by the end tests below do no harm, as NodePieces merges them.
      bg::intersection(si, sj, crossings);
      for (const BPoint& c : crossings) {
        const AcGePoint2d p = FromBoost(c);
        cuts[i].push_back({ParamOn(pi, p), p});
        cuts[j].push_back({ParamOn(pj, p), p});
      }
      // An end that stops just short of the other chord still meets it.
      for (const AcGePoint2d& end : {pj.a, pj.b})
        if (bg::distance(ToBoost(end), si) <= tol) cuts[i].push_back({ParamOn(pi, end), end});
      for (const AcGePoint2d& end : {pi.a, pi.b})
        if (bg::distance(ToBoost(end), sj) <= tol) cuts[j].push_back({ParamOn(pj, end), end});
    }
  }
  return cuts;
}

// The same key for both directions: (3, 7) and (7, 3) both put 7 in the high half and 3 in the low
// one.
std::uint64_t EdgeKey(int u, int v) {
  const auto lo = static_cast<std::uint64_t>(std::min(u, v));
  const auto hi = static_cast<std::uint64_t>(std::max(u, v));
  return (hi << 32) | lo;
}

}  // namespace

PlanarGraph NodePieces(const std::vector<ChordPiece>& pieces, double pointTol) {
  PlanarGraph graph;
  VertexIndex index(pointTol);
  std::unordered_set<std::uint64_t> known;
  std::vector<std::vector<Cut>> cuts = FindCuts(pieces, pointTol);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    std::vector<Cut>& c = cuts[i];
    // Stable, so that among cuts at fraction 0 the chord's own start, entered first, stays in
    // front.
    std::stable_sort(c.begin(), c.end(), [](const Cut& x, const Cut& y) { return x.t < y.t; });
    const SourceSpan& span = pieces[i].span;
    int previous = index.Find(c.front().point, graph.vertices);
    double previousT = c.front().t;
    for (std::size_t k = 1; k < c.size(); ++k) {
      const int vertex = index.Find(c[k].point, graph.vertices);
      // Both cuts merged into one vertex, so there is no edge to make. previousT stays at the
      // earlier cut, and the next edge's span starts there.
      if (vertex == previous) continue;
      // Where chords overlap, the first one in input order gives the edge its span; later ones add
      // nothing but still move on to the next vertex.
      if (known.insert(EdgeKey(previous, vertex)).second) {
        // Maps the cut from the chord to the input segment: on a chord spanning 0.25 to 0.5, a cut
        // at 0.4 lies at 0.25 + 0.25 x 0.4 = 0.35.
        const double f0 = span.from + (span.to - span.from) * previousT;
        const double f1 = span.from + (span.to - span.from) * c[k].t;
        graph.edges.push_back(PlanarEdge{previous, vertex, SourceSpan{span.border, f0, f1}});
      }
      previous = vertex;
      previousT = c[k].t;
    }
  }
  return graph;
}

// Strips edges from the loose ends inward: on a tail A-B-C fixed to a ring at C, removing A-B
// leaves B with one edge, which queues it and removes B-C. A line joining two rings stays, as
// neither of its ends is loose.
void PruneDangles(PlanarGraph& graph) {
  const std::size_t n = graph.vertices.size();
  std::vector<std::vector<std::size_t>> incident(n);
  std::vector<int> degree(n, 0);
  for (std::size_t e = 0; e < graph.edges.size(); ++e) {
    for (const int v : {graph.edges[e].u, graph.edges[e].v}) {
      incident[static_cast<std::size_t>(v)].push_back(e);
      ++degree[static_cast<std::size_t>(v)];
    }
  }
  std::vector<bool> removed(graph.edges.size(), false);
  std::deque<int> ends;
  for (std::size_t v = 0; v < n; ++v)
    if (degree[v] == 1) ends.push_back(static_cast<int>(v));
  while (!ends.empty()) {
    const auto v = static_cast<std::size_t>(ends.front());
    ends.pop_front();
    // The degree may have dropped since queueing: of the two ends of a lone edge, the first takes
    // the edge away and the second arrives here with 0.
    if (degree[v] != 1) continue;
    for (const std::size_t e : incident[v]) {
      if (removed[e]) continue;
      removed[e] = true;
      const PlanarEdge& edge = graph.edges[e];
      const auto other = static_cast<std::size_t>(edge.u == static_cast<int>(v) ? edge.v : edge.u);
      --degree[v];
      if (--degree[other] == 1) ends.push_back(static_cast<int>(other));
    }
  }
  // Renumber what is left.
  std::vector<int> renumber(n, -1);
  PlanarGraph kept;
  for (std::size_t v = 0; v < n; ++v) {
    // A remaining edge keeps the degree of both its ends above zero, so the lookups below never
    // meet -1.
    if (degree[v] <= 0) continue;
    renumber[v] = static_cast<int>(kept.vertices.size());
    kept.vertices.push_back(graph.vertices[v]);
  }
  for (std::size_t e = 0; e < graph.edges.size(); ++e) {
    if (removed[e]) continue;
    PlanarEdge edge = graph.edges[e];
    edge.u = renumber[static_cast<std::size_t>(edge.u)];
    edge.v = renumber[static_cast<std::size_t>(edge.v)];
    kept.edges.push_back(edge);
  }
  graph = std::move(kept);
}

}  // namespace qzarea
