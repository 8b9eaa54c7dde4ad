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
  CellRange CellsOf(const BBox& b) const;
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
