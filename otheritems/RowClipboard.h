// The cut row: a copy of the row's record taken at the cut, and the cut
// row's id, by which a paste finds the source among all the project's rows
// (any floor), so that a paste can never blank an unrelated row.
#pragma once
#include <memory>

#include "otheritems/OtherItemRows.h"

namespace otheritems {

class RowClipboard {
 public:
  enum class PasteResult {
    Nothing,         // no cut row held (or no table)
    Moved,           // placed on the target, the source's place left empty
    Placed,          // placed on the target; the source no longer exists
    DroppedOnSource  // pasted onto the cut row itself: the row stays, the cut is dropped
  };

  bool HasCut() const { return record_ != nullptr; }
  int SourceId() const { return sourceId_; }
  // The id the last paste gave the pasted row; 0 before any.
  int PastedId() const { return pastedId_; }

  // Holds a copy of the current row; false without one.
  bool Cut(const OtherItemRows& rows);
  // Replaces the current row by the held record (or adds it when there is no
  // current row) and leaves an empty row in the source's place.
  PasteResult Paste(OtherItemRows& rows);
  void Clear();
  // Two rows exchanged their content but kept their ids: the source follows its content.
  void FollowSwap(int idA, int idB);

 private:
  // An empty row, with a new id, in place of the source; false when it is gone.
  bool BlankSource(OtherItemRows& rows);

  std::unique_ptr<NDataModelRecord> record_;
  int sourceId_ = 0;
  int pastedId_ = 0;
};

}  // namespace otheritems
