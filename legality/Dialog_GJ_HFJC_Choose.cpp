/*
 * Lets the user tick rebar checks, runs the ticked ones and closes. Opening the dialog empties the
 * finding list and ticks each box. Start copies the boxes into a plain struct, runs the steps
 * under a document lock and passes the gathered list to the result window. The editor scope ends
 * before the findings are shown, and the lock is released before the dialog closes.
 */
#include "legality/Dialog_GJ_HFJC_Choose.h"

#include "legality/HfjcChooser.h"
#include "platform/acad/docman/doc_lock.h"
#include "resources/resource.h"
#include "suite/qzprojdata/progress/CProgressDlg_Control.h"

namespace {

// SetAllChecks works from this list but ReadBoxes names its boxes one by one, so a new check needs
// an entry in both.
constexpr std::initializer_list<int> kBoxes = {IDC_HFJC_REPEAT,       IDC_HFJC_SECTION,    IDC_HFJC_SUPPORTS,
                                               IDC_HFJC_TOPBARS,      IDC_HFJC_COUPLINGHOLE, IDC_HFJC_AXISFAR,
                                               IDC_HFJC_SLABLAYERS,   IDC_HFJC_DIAMETERS,  IDC_HFJC_COLUMNBARS,
                                               IDC_HFJC_BOTTOMBARS};

// The dialog steps aside for the editor while the checks run, and comes
// back however they end.
class EditorCommandScope {
 public:
  explicit EditorCommandScope(CAdUiBaseDialog& dialog) : dialog_(dialog) { dialog_.BeginEditorCommand(); }
  ~EditorCommandScope() { dialog_.CompleteEditorCommand(TRUE); }

 private:
  CAdUiBaseDialog& dialog_;
};

}  // namespace

BEGIN_MESSAGE_MAP(CDialog_GJ_HFJC_Choose, CAdUiDialog)
  ON_BN_CLICKED(IDC_HFJC_ALL, &CDialog_GJ_HFJC_Choose::OnButtonAll)
  ON_BN_CLICKED(IDC_HFJC_NONE, &CDialog_GJ_HFJC_Choose::OnButtonNone)
  ON_BN_CLICKED(IDC_HFJC_START, &CDialog_GJ_HFJC_Choose::OnButtonStartCheck)
  ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDialog_GJ_HFJC_Choose::OnKeepFocus)
END_MESSAGE_MAP()

CDialog_GJ_HFJC_Choose::CDialog_GJ_HFJC_Choose(CWnd* parent) : CAdUiDialog(IDD_GJ_HFJC_CHOOSE, parent) {}

BOOL CDialog_GJ_HFJC_Choose::OnInitDialog() {
  CAdUiDialog::OnInitDialog();
  ClearErrList();
  return TRUE;
}

void CDialog_GJ_HFJC_Choose::SetAllChecks(int state) {
  hfjc::SetChecks(*this, kBoxes, state);
  Invalidate();
}

void CDialog_GJ_HFJC_Choose::ClearErrList() {
  list_.Clear();
  SetAllChecks(BST_CHECKED);
}

HfjcRebarBoxes CDialog_GJ_HFJC_Choose::ReadBoxes() const {
  HfjcRebarBoxes b;
  b.repeat = hfjc::IsTicked(*this, IDC_HFJC_REPEAT);
  b.section = hfjc::IsTicked(*this, IDC_HFJC_SECTION);
  b.supports = hfjc::IsTicked(*this, IDC_HFJC_SUPPORTS);
  b.topBars = hfjc::IsTicked(*this, IDC_HFJC_TOPBARS);
  b.bottomBars = hfjc::IsTicked(*this, IDC_HFJC_BOTTOMBARS);
  b.couplingHole = hfjc::IsTicked(*this, IDC_HFJC_COUPLINGHOLE);
  b.axisFar = hfjc::IsTicked(*this, IDC_HFJC_AXISFAR);
  b.slabLayers = hfjc::IsTicked(*this, IDC_HFJC_SLABLAYERS);
  b.diameters = hfjc::IsTicked(*this, IDC_HFJC_DIAMETERS);
  b.columnBars = hfjc::IsTicked(*this, IDC_HFJC_COLUMNBARS);
  return b;
}

void CDialog_GJ_HFJC_Choose::OnButtonStartCheck() {
  {
    AcAxDocLock lock;
    // The choice is copied before the dialog steps aside, and the steps work from that copy alone.
    const HfjcRebarBoxes boxes = ReadBoxes();
    CProgressDlg_Control progress;
    {
      // The inner block brings the dialog back before the result window is filled.
      EditorCommandScope editor(*this);
      hfjc::RunCaught([&] { RunHfjcRebarSteps(boxes, progress, list_); });
    }
    // The findings gathered before a failure are shown too.
    hfjc::ShowAndClear(list_);
    SetAllChecks(BST_CHECKED);
  }
  // Called outside the block, after the progress window and the lock are gone.
  OnOK();
}
