/*
 * Splits the boxes once, at construction, between a hashed grid and an R-tree, and then answers
 * queries without changing either. The constructor measures the boxes, derives origin and cell
 * size, assigns each box to a store, and fills the hash table last, since its size depends on that
 * split. Query reads both stores; as a box sits in only one of them, their hits need no merging.
 */
#include "suite/qzlogic/PlanBoxIndex.h"

#include <algorithm>
#include <cmath>

#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

namespace qzplan {

namespace bgi = boost::geometry::index;

namespace {

// A box of more cells than this is kept out of the grid.
constexpr std::int64_t kMaxCells = 16;

// Spreads the bits of a cell key over the table.
std::uint64_t Mix(std::uint64_t x) {
  // Slot keeps only the low bits, and a key holds x in its upper half, so without the mixing all
  // cells of one row would start at the same slot.
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdull;
  x ^= x >> 33;
  return x;
}

bool Meet(const BBox& a, const BBox& b) {
  return !(a.min_corner().x() > b.max_corner().x() || b.min_corner().x() > a.max_corner().x() ||
           a.min_corner().y() > b.max_corner().y() || b.min_corner().y() > a.max_corner().y());
}

}  // namespace

struct PlanBoxIndex::Tree {
  using Value = std::pair<BBox, int>;
  explicit Tree(const std::vector<Value>& values) : rtree(values.begin(), values.end()) {}
  bgi::rtree<Value, bgi::quadratic<16>> rtree;
};

PlanBoxIndex::PlanBoxIndex(const std::vector<BBox>& boxes, const std::vector<int>& which, double grow)
    : boxes_(boxes), grow_(grow) {
  const std::size_t n = which.size();
  if (n == 0) return;
  // Cell size: twice the median of the boxes' larger sides (of an even
  // sample of at most 1024 boxes: the size only steers the speed), no
  // smaller than the extent allows for.
  const std::size_t stride = (n + 1023) / 1024;
  std::vector<double> sides;
  sides.reserve(n / stride + 1);
  // The extent takes in every box, not just the sample: the origin must lie at or below all of
  // them so that their cell numbers start at 0.
  const BBox b0 = BoxAt(which[0]);
  double lx = b0.min_corner().x(), ly = b0.min_corner().y(), hx = b0.max_corner().x(), hy = b0.max_corner().y();
  for (std::size_t i = 0; i < n; ++i) {
    const BBox b = BoxAt(which[i]);
    if (i % stride == 0)
      sides.push_back(std::max(b.max_corner().x() - b.min_corner().x(), b.max_corner().y() - b.min_corner().y()));
    lx = std::min(lx, b.min_corner().x());
    ly = std::min(ly, b.min_corner().y());
    hx = std::max(hx, b.max_corner().x());
    hy = std::max(hy, b.max_corner().y());
  }
  const std::size_t mid = sides.size() / 2;
  std::nth_element(sides.begin(), sides.begin() + static_cast<std::ptrdiff_t>(mid), sides.end());
  double cell = 2 * sides[mid];
  cell = std::max({cell, (hx - lx) / kCellsPerAxis, (hy - ly) / kCellsPerAxis});
  // All boxes on one and the same point give a cell of 0, whose inverse would be infinite.
  if (!(cell > 0) || !std::isfinite(cell)) cell = 1.0;
  origin_x_ = lx;
  origin_y_ = ly;
  inverse_ = 1.0 / cell;

  std::vector<Tree::Value> large;
  gridded_.reserve(n);
  first_x_.assign(boxes_.size(), 0);
  first_y_.assign(boxes_.size(), 0);
  std::size_t entries = 0;
  for (int k : which) {
    const CellRange r = CellsOf(BoxAt(k));
    const std::int64_t cells = (r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1);
    // A box of median size spans at most 2 cells an axis; 4 by 4 still fits the grid, 5 by 4 (20
    // cells) does not.
    if (cells > kMaxCells) {
      large.emplace_back(BoxAt(k), k);
      continue;
    }
    first_x_[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(r.x0);
    first_y_[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(r.y0);
    gridded_.push_back(k);
    entries += static_cast<std::size_t>(cells);
  }
  // Too uneven for a grid: the tree takes every box.
  if (large.size() * 8 > n) {
    // Emptied first, or the large boxes would be listed twice. With 100 boxes, 12 large ones (96)
    // keep the grid and 13 (104) end it.
    large.clear();
    for (int k : which) large.emplace_back(BoxAt(k), k);
    gridded_.clear();
    entries = 0;
  }
  if (!large.empty()) tree_ = std::make_unique<Tree>(large);
  if (gridded_.empty()) return;

  // A power of two, so that mask_ can wrap the probing, and at most three quarters full, so that a
  // free slot ends each search: 100 entries give 256, as 128 * 3 is below 400.
  std::size_t capacity = 16;
  while (capacity * 3 < entries * 4) capacity <<= 1;
  mask_ = capacity - 1;
  keys_.assign(capacity, 0);
  heads_.assign(capacity, -1);
  next_.reserve(entries);
  entry_box_.reserve(entries);
  for (int k : gridded_) {
    const CellRange r = CellsOf(BoxAt(k));
    for (std::int64_t x = r.x0; x <= r.x1; ++x)
      for (std::int64_t y = r.y0; y <= r.y1; ++y) {
        const std::uint64_t key = KeyOf(x, y);
        std::uint64_t slot = Slot(key);
        while (heads_[slot] != -1 && keys_[slot] != key) slot = (slot + 1) & mask_;
        keys_[slot] = key;
        next_.push_back(heads_[slot]);
        entry_box_.push_back(k);
        heads_[slot] = static_cast<int>(next_.size() - 1);
      }
  }
}

BBox PlanBoxIndex::BoxAt(int k) const {
  const BBox& b = boxes_[static_cast<std::size_t>(k)];
  if (grow_ == 0) return b;
  return BBox(BPoint(b.min_corner().x() - grow_, b.min_corner().y() - grow_),
              BPoint(b.max_corner().x() + grow_, b.max_corner().y() + grow_));
}

// Defined here, where Tree is complete, as unique_ptr needs that to delete it.
PlanBoxIndex::~PlanBoxIndex() = default;

std::uint64_t PlanBoxIndex::KeyOf(std::int64_t x, std::int64_t y) {
  // CellOf yields -1 at the lowest, so adding 2 keeps both halves positive and distinct cells get
  // distinct keys: (3, -1) becomes 5 and 1.
  return (static_cast<std::uint64_t>(x + 2) << 32) | static_cast<std::uint32_t>(y + 2);
}

std::uint64_t PlanBoxIndex::Slot(std::uint64_t key) const { return Mix(key) & mask_; }

std::int64_t PlanBoxIndex::Find(std::uint64_t key) const {
  std::uint64_t slot = Slot(key);
  // Nothing is ever removed, so the first free slot proves the cell absent.
  while (heads_[slot] != -1) {
    if (keys_[slot] == key) return static_cast<std::int64_t>(slot);
    slot = (slot + 1) & mask_;
  }
  return -1;
}

// Appends to hits without clearing them; OverlapPairs does that between queries.
void PlanBoxIndex::Query(const BBox& q, std::vector<int>& hits) const {
  if (tree_) {
    tree_->rtree.query(bgi::intersects(q), boost::make_function_output_iterator(
                                               [&](const Tree::Value& v) { hits.push_back(v.second); }));
  }
  if (heads_.empty()) return;
  const CellRange r = CellsOf(q);
  // A query far larger than the grid's boxes: walk the boxes, not the cells.
  if ((r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) > static_cast<std::int64_t>(gridded_.size())) {
    for (int k : gridded_)
      if (Meet(BoxAt(k), q)) hits.push_back(k);
    return;
  }
  for (std::int64_t x = r.x0; x <= r.x1; ++x)
    for (std::int64_t y = r.y0; y <= r.y1; ++y) {
      const std::int64_t slot = Find(KeyOf(x, y));
      if (slot < 0) continue;
      for (int e = heads_[static_cast<std::size_t>(slot)]; e != -1; e = next_[static_cast<std::size_t>(e)]) {
        const int k = entry_box_[static_cast<std::size_t>(e)];
        if (!Meet(BoxAt(k), q)) continue;
        // A box in several cells is reported at the first cell it shares
        // with the query.
        const std::size_t u = static_cast<std::size_t>(k);
        // A box in columns 2 to 4 and a query over 3 to 6 first share column 3, so column 4 passes
        // it over.
        if (std::max<std::int64_t>(first_x_[u], r.x0) != x || std::max<std::int64_t>(first_y_[u], r.y0) != y) continue;
        hits.push_back(k);
      }
    }
}

}  // namespace qzplan
