#include "library/LibraryUi.h"

#include "common/DocResourceScope.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"

namespace library {

const CString& UnitList() {
  static const CString list(
      L"m\\m;m2\\m2;m3\\m3;mm\\mm;mm*mm\\mm*mm;吨\\吨;千克\\千克;个\\个;根\\根;座\\座;榀\\榀;块\\块;套\\套;只\\只;"
      L"樘\\樘;副\\副;项\\项;台次\\台次;把\\把;扇\\扇");
  return list;
}

int Say(const CString& text, UINT flags) { return UIFunction::QZMessageBox(text, L"", flags); }

HTREEITEM ItemAtCursor(const CTreeCtrl& tree) {
  POINT at{};
  ::GetCursorPos(&at);
  CPoint p(at);
  tree.ScreenToClient(&p);
  UINT flags = 0;
  HTREEITEM item = tree.HitTest(p, &flags);
  return item && (flags & TVHT_ONITEMLABEL) ? item : nullptr;
}

INT_PTR RunNested(CDialog& dialog) {
  CDocResourceScope scope;
  const INT_PTR result = dialog.DoModal();
  scope.PopNow();
  return result;
}

}  // namespace library
