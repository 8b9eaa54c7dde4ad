// The candidate search behind the overlap queries: which of a list of
// boxes meet a query box (closed: touching counts). Components of one kind
// are of like size, so most boxes go into a uniform grid of cells about
// the size of the median box, hashed by cell; the few boxes much larger
// than that go into a Boost.Geometry R-tree of their own, and when the
// sizes are too uneven for a grid (many such boxes) every box does.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "suite/qzlogic/PlanShape.h"

namespace qzplan {

class PlanBoxIndex {
 public:
  // Indexes boxes[k] for the k listed in which, each grown by grow on
  // every side; the boxes must be finite and outlive the index.
  PlanBoxIndex(const std::vector<BBox>& boxes, const std::vector<int>& which, double grow);
  ~PlanBoxIndex();
  PlanBoxIndex(const PlanBoxIndex&) = delete;
  PlanBoxIndex& operator=(const PlanBoxIndex&) = delete;

  // The k of the (grown) boxes that meet q, each once, in no set order.
  void Query(const BBox& q, std::vector<int>& hits) const;

 private:
  struct CellRange {
    std::int64_t x0, y0, x1, y1;
  };
  CellRange CellsOf(const BBox& b) const {
    return {CellOf(b.min_corner().x(), origin_x_), CellOf(b.min_corner().y(), origin_y_),
            CellOf(b.max_corner().x(), origin_x_), CellOf(b.max_corner().y(), origin_y_)};
  }
  // The cell number of a coordinate, rounded down; outside the indexed
  // extent (a query box) clamped just beyond it, where no box lies.
  std::int64_t CellOf(double v, double origin) const {
    const double c = (v - origin) * inverse_;
    const double d = c < -1.0 ? -1.0 : c > kCellsPerAxis + 1.0 ? kCellsPerAxis + 1.0 : c;
    const auto t = static_cast<std::int64_t>(d);  // toward zero
    return t > d ? t - 1 : t;
  }
  // Cells per axis at most, so that cell numbers stay small.
  static constexpr double kCellsPerAxis = 1 << 20;
  static std::uint64_t KeyOf(std::int64_t x, std::int64_t y);
  std::uint64_t Slot(std::uint64_t key) const;
  // The slot of a cell's list head, or -1.
  std::int64_t Find(std::uint64_t key) const;

  BBox BoxAt(int k) const;

  const std::vector<BBox>& boxes_;
  double grow_ = 0;
  // The grid: cell size and origin, per box its first cell, the hashed
  // cells (open addressing) each heading a list of entries.
  double origin_x_ = 0, origin_y_ = 0, inverse_ = 1;
  std::vector<std::int32_t> first_x_, first_y_;
  std::vector<std::uint64_t> keys_;
  std::vector<int> heads_;
  std::vector<int> next_, entry_box_, gridded_;
  std::uint64_t mask_ = 0;
  // The boxes too large for the grid.
  struct Tree;
  std::unique_ptr<Tree> tree_;
};

}  // namespace qzplan
