/*
 * Keeps the chosen index valid for the listed names: refilling drops it and an index out of range
 * becomes kNothing, so the getters need test only for that.
 */
#include "tools/BlockLibrary.h"

#include "tools/BlockFolder.h"

namespace blockgj {

void BlockLibrary::Refill() {
  names_.Copy(ListBlockNames(folder_));
  selected_ = kNothing;
}

void BlockLibrary::Select(int index) { selected_ = index >= 0 && index < names_.GetSize() ? index : kNothing; }

CString BlockLibrary::SelectedName() const { return selected_ == kNothing ? CString() : names_[selected_]; }

CString BlockLibrary::SelectedPath() const {
  return selected_ == kNothing ? CString() : BlockPath(folder_, names_[selected_]);
}

}  // namespace blockgj
