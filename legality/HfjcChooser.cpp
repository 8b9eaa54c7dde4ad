/*
 * Surrounds a check run: it sets and reads the boxes by control id, runs the checks under a
 * catch-all, and passes the records to the result window.
 */
#include "legality/HfjcChooser.h"

#include "common/DocResourceScope.h"
#include "legality/Dialog_HFJC_GJ.h"
#include "platform/mfc/wnd.h"
#include "suite/qzquantui/uifunction/SL_UIFunction.h"

namespace hfjc {

void SetChecks(CWnd& dialog, std::initializer_list<int> boxes, int state) {
  for (int box : boxes)
    if (CWnd* w = dialog.GetDlgItem(box)) w->SendMessage(BM_SETCHECK, static_cast<WPARAM>(state));
}

bool IsTicked(const CWnd& dialog, int box) {
  CWnd* w = dialog.GetDlgItem(box);
  // A missing control counts as unticked, an indeterminate box (2) as ticked.
  return w != nullptr && w->SendMessage(BM_GETCHECK) >= 1;
}

bool RunCaught(const std::function<void()>& steps) {
  try {
    steps();
    return true;
  } catch (...) {
    SL_UIFunction::sendErrorMsg(1000, L"CDialog_HFJC_Choose::OnButtonStartCheck() Catch Error");
    return false;
  }
}

void ShowAndClear(HfjcFindingList& list) {
  try {
    CDocResourceScope scope;
    CDialog_HFJC_GJ::ShowResults(list.Records());
    scope.PopNow();
  } catch (...) {
    SL_UIFunction::sendErrorMsg(1000, L"CDialog_HFJC_Choose::OnButtonStartCheck() Catch Error");
  }
  // Reached after a caught exception too, so the records are freed either way.
  list.Clear();
}

}  // namespace hfjc
