#include "suite/qzlogic/area/FaceTraversal.h"

#include <algorithm>
#include <cmath>

#ifndef BOOST_ALLOW_DEPRECATED_HEADERS
#define BOOST_ALLOW_DEPRECATED_HEADERS
#endif
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/planar_face_traversal.hpp>
#include <boost/property_map/property_map.hpp>

namespace qzarea {
namespace {

using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                                    boost::property<boost::edge_index_t, std::size_t>>;
using Edge = boost::graph_traits<Graph>::edge_descriptor;
using Vertex = boost::graph_traits<Graph>::vertex_descriptor;

// Collects each face as the steps the traversal takes: a vertex, then the
// edge it leaves by.
class FaceCollector : public boost::planar_face_traversal_visitor {
 public:
  FaceCollector(const Graph& g, const PlanarGraph& planar) : g_(g), planar_(planar) {}

  void begin_face() { current_.clear(); }
  void next_vertex(Vertex v) { from_ = static_cast<int>(v); }
  void next_edge(Edge e) {
    const auto index = static_cast<int>(boost::get(boost::edge_index, g_, e));
    current_.push_back(FaceStep{index, planar_.edges[static_cast<std::size_t>(index)].u == from_});
  }
  void end_face() { faces.push_back(current_); }

  std::vector<FaceCycle> faces;

 private:
  const Graph& g_;
  const PlanarGraph& planar_;
  FaceCycle current_;
  int from_ = 0;
};

}  // namespace

double ChordArea(const PlanarGraph& graph, const FaceCycle& face) {
  double twice = 0.0;
  for (const FaceStep& step : face) {
    const PlanarEdge& e = graph.edges[static_cast<std::size_t>(step.edge)];
    const AcGePoint2d& p = graph.vertices[static_cast<std::size_t>(step.forward ? e.u : e.v)];
    const AcGePoint2d& q = graph.vertices[static_cast<std::size_t>(step.forward ? e.v : e.u)];
    twice += p.x * q.y - q.x * p.y;
  }
  return 0.5 * twice;
}

std::vector<FaceCycle> BoundedFaces(const PlanarGraph& graph, double minArea) {
  Graph g(graph.vertices.size());
  for (std::size_t i = 0; i < graph.edges.size(); ++i)
    boost::add_edge(static_cast<Vertex>(graph.edges[i].u), static_cast<Vertex>(graph.edges[i].v), i, g);

  // The traversal wants the edges round each vertex in clockwise order;
  // leaving a vertex by the next edge clockwise from the one it came in
  // by keeps the face on the left, so bounded faces come out
  // counter-clockwise and the unbounded one clockwise.
  std::vector<std::vector<Edge>> embedding(graph.vertices.size());
  for (std::size_t v = 0; v < graph.vertices.size(); ++v) {
    std::vector<std::pair<double, Edge>> around;
    for (auto [it, end] = boost::out_edges(static_cast<Vertex>(v), g); it != end; ++it) {
      const AcGePoint2d& here = graph.vertices[v];
      const AcGePoint2d& there = graph.vertices[boost::target(*it, g)];
      around.emplace_back(std::atan2(there.y - here.y, there.x - here.x), *it);
    }
    std::stable_sort(around.begin(), around.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& entry : around) embedding[v].push_back(entry.second);
  }

  FaceCollector collector(g, graph);
  boost::planar_face_traversal(g, boost::make_iterator_property_map(embedding.begin(), boost::get(boost::vertex_index, g)),
                               collector);

  std::vector<FaceCycle> bounded;
  for (FaceCycle& face : collector.faces)
    if (ChordArea(graph, face) > minArea) bounded.push_back(std::move(face));
  return bounded;
}

}  // namespace qzarea
