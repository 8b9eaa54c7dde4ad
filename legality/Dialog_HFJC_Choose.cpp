/*
 * Offers the quantity checks as tick boxes and runs the chosen ones on Start. The boxes are read
 * into a struct, the steps fill the finding list under a document lock, and the list goes to the
 * result window before the dialog closes. Opening the dialog resets both list and boxes.
 */
#include "legality/Dialog_HFJC_Choose.h"

#include "legality/HfjcChooser.h"
#include "platform/acad/docman/doc_lock.h"
#include "resources/resource.h"
#include "suite/qzprojdata/progress/CProgressDlg_Control.h"
#include "suite/qzquantui/uifunction/SL_UIFunction.h"

namespace {
constexpr std::initializer_list<int> kBoxes = {IDC_HFJC_NOITEMS, IDC_HFJC_ROOMNODOOR, IDC_HFJC_OPENINGOVER,
                                               IDC_HFJC_REPEAT};
}

BEGIN_MESSAGE_MAP(CDialog_HFJC_Choose, CAcUiDialog)
  ON_BN_CLICKED(IDC_HFJC_ALL, &CDialog_HFJC_Choose::OnButtonAll)
  ON_BN_CLICKED(IDC_HFJC_NONE, &CDialog_HFJC_Choose::OnButtonNone)
  ON_BN_CLICKED(IDC_HFJC_START, &CDialog_HFJC_Choose::OnButtonStartCheck)
  ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDialog_HFJC_Choose::OnKeepFocus)
END_MESSAGE_MAP()

CDialog_HFJC_Choose::CDialog_HFJC_Choose(CWnd* parent) : CAcUiDialog(IDD_HFJC_CHOOSE, parent) {}

BOOL CDialog_HFJC_Choose::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  ClearErrList();
  // Software code 2 changes only the wording of this box; the check behind it is the same.
  if (SL_UIFunction::GetSoftCode() == 2)
    if (CWnd* box = GetDlgItem(IDC_HFJC_NOITEMS)) box->SetWindowText(L"没有套定额的构件");
  return TRUE;
}

void CDialog_HFJC_Choose::SetAllChecks(int state) { hfjc::SetChecks(*this, kBoxes, state); }

void CDialog_HFJC_Choose::ClearErrList() {
  list_.Clear();
  SetAllChecks(BST_CHECKED);
}

HfjcQuantityBoxes CDialog_HFJC_Choose::ReadBoxes() const {
  HfjcQuantityBoxes b;
  b.noItems = hfjc::IsTicked(*this, IDC_HFJC_NOITEMS);
  b.roomNoDoor = hfjc::IsTicked(*this, IDC_HFJC_ROOMNODOOR);
  b.openingOver = hfjc::IsTicked(*this, IDC_HFJC_OPENINGOVER);
  b.repeat = hfjc::IsTicked(*this, IDC_HFJC_REPEAT);
  return b;
}

void CDialog_HFJC_Choose::OnButtonStartCheck() {
  {
    AcAxDocLock lock;
    const HfjcQuantityBoxes boxes = ReadBoxes();
    CProgressDlg_Control progress;
    // The steps write straight into the member list, so what they found before a failure is still
    // there to be shown.
    hfjc::RunCaught([&] { RunHfjcQuantitySteps(boxes, progress, list_); });
    hfjc::ShowAndClear(list_);
    SetAllChecks(BST_CHECKED);
  }
  OnOK();
}
