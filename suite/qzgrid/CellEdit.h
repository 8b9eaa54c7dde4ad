// The edit of one grid cell: the cell and the text typed so far. The
// virtual grid and the tree grid each keep one. An edit is over (Stop)
// before the grid tells its parent of the new text, so that a parent that
// ends, cancels or rebinds from its handler finds nothing half-done.
#pragma once
#include <optional>

#include "platform/text/cstring.h"

namespace qzgrid {

class CellEdit {
 public:
  struct Ended {
    int row;
    int column;
    CString text;
  };

  bool Active() const { return active_; }
  // An edit runs in another cell than this one.
  bool ActiveElsewhere(int row, int column) const { return active_ && (row != row_ || column != column_); }
  int Row() const { return row_; }
  int Column() const { return column_; }
  const CString& Text() const { return text_; }

  void Begin(int row, int column, const CString& text) {
    active_ = true;
    row_ = row;
    column_ = column;
    text_ = text;
  }
  // Only while the edit runs.
  void SetText(const CString& text) {
    if (active_) text_ = text;
  }
  void Cancel() { active_ = false; }
  // Ends the edit: its cell and text; nothing when none ran.
  std::optional<Ended> Stop() {
    if (!active_) return std::nullopt;
    active_ = false;
    return Ended{row_, column_, text_};
  }

 private:
  bool active_ = false;
  int row_ = -1;
  int column_ = -1;
  CString text_;
};

}  // namespace qzgrid
