// The block dialog's logic without windows: the listed names, the chosen
// entry, and the framing of a block drawing in the preview.
#pragma once
#include "platform/acad/ge/point3d.h"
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

// How the preview frames a drawing seen from above: the centre and the
// width and height of the box; a drawing without valid extents (more than
// 1e20 apart) is framed as (0,0,0)-(100,100,100).
struct PreviewView {
  AcGePoint3d target;
  double width = 0;
  double height = 0;
  bool fallback = false;
};
PreviewView FramePreview(const AcGePoint3d& extmin, const AcGePoint3d& extmax);
// The preview's text: what a drawing surface would show, for the host.
CString DescribePreview(const CString& name, const PreviewView& view, int entities);

}  // namespace blockgj
