// The block dialog's logic without windows: the listed names and the chosen
// entry (the preview's framing is PreviewView.h).
#pragma once
#include "platform/collections/afxtempl.h"
#include "platform/text/cstring.h"

namespace blockgj {

class BlockLibrary {
 public:
  static constexpr int kNothing = -333;
  explicit BlockLibrary(CString folder) : folder_(std::move(folder)) {}
  const CString& Folder() const { return folder_; }
  // Lists the folder again; the choice is dropped, since indexes shift.
  void Refill();
  const CStringArray& Names() const { return names_; }
  // Takes a clicked index; one outside the list chooses nothing.
  void Select(int index);
  int Selected() const { return selected_; }
  // The chosen name, "" when nothing is chosen.
  CString SelectedName() const;
  // The chosen block's file; "" when nothing is chosen.
  CString SelectedPath() const;

 private:
  CString folder_;
  CStringArray names_;
  int selected_ = kNothing;
};

}  // namespace blockgj
