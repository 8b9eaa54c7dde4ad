// A cell's address and a range of cells, as the grids hand them out.
#pragma once

class CCellID {
 public:
  CCellID(int r = -1, int c = -1) : row(r), col(c) {}
  bool IsValid() const { return row >= 0 && col >= 0; }
  bool operator==(const CCellID& o) const { return row == o.row && col == o.col; }
  bool operator!=(const CCellID& o) const { return !(*this == o); }

  int row;
  int col;
};

// An inclusive block of cells; -1 bounds mean no cells.
class CCellRange {
 public:
  CCellRange(int minRow = -1, int minCol = -1, int maxRow = -1, int maxCol = -1)
      : minRow_(minRow), minCol_(minCol), maxRow_(maxRow), maxCol_(maxCol) {}
  bool IsValid() const { return minRow_ >= 0 && minCol_ >= 0 && maxRow_ >= minRow_ && maxCol_ >= minCol_; }
  bool InRange(int row, int col) const {
    return IsValid() && row >= minRow_ && row <= maxRow_ && col >= minCol_ && col <= maxCol_;
  }
  int GetMinRow() const { return minRow_; }
  int GetMinCol() const { return minCol_; }
  int GetMaxRow() const { return maxRow_; }
  int GetMaxCol() const { return maxCol_; }
  int Count() const { return IsValid() ? (maxRow_ - minRow_ + 1) * (maxCol_ - minCol_ + 1) : 0; }

 private:
  int minRow_, minCol_, maxRow_, maxCol_;
};
