#include "tools/BlockLibrary.h"

#include <cmath>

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

PreviewView FramePreview(const AcGePoint3d& extmin, const AcGePoint3d& extmax) {
  PreviewView view;
  AcGePoint3d lo = extmin, hi = extmax;
  if (extmin.distanceTo(extmax) > 1e20 || extmin.x > extmax.x) {
    lo = AcGePoint3d(0, 0, 0);
    hi = AcGePoint3d(100, 100, 100);
    view.fallback = true;
  }
  view.target = AcGePoint3d(lo.x + 0.5 * (hi.x - lo.x), lo.y + 0.5 * (hi.y - lo.y), lo.z + 0.5 * (hi.z - lo.z));
  view.width = std::fabs(hi.x - lo.x);
  view.height = std::fabs(hi.y - lo.y);
  return view;
}

CString DescribePreview(const CString& name, const PreviewView& view, int entities) {
  CString text;
  text.Format(L"%s: %d个对象, 中心(%.0f,%.0f) 宽%.0f 高%.0f", name.GetString(), entities, view.target.x,
              view.target.y, view.width, view.height);
  return text;
}

}  // namespace blockgj
