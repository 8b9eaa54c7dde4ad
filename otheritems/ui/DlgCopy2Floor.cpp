/*
 * Lets the user tick floors in a tree, with a chooser object holding the names and their checked
 * state beside it. OnInitDialog builds the chooser from m_floorNames and one tree item per name,
 * so the same index serves both. The two buttons change the chooser and repaint the tree from it,
 * while ticks made by hand reach the chooser only in OnOK.
 */
#include "otheritems/ui/DlgCopy2Floor.h"

#include "resources/resource.h"

using otheritems::FloorChooserModel;

BEGIN_MESSAGE_MAP(CDlgCopy2Floor, CDialog)
  ON_BN_CLICKED(IDC_COPY2FLOOR_ALL, &CDlgCopy2Floor::OnBnClickedCheckAll)
  ON_BN_CLICKED(IDC_COPY2FLOOR_NONE, &CDlgCopy2Floor::OnBnClickedUncheckAll)
END_MESSAGE_MAP()

CDlgCopy2Floor::CDlgCopy2Floor(CWnd* parent) : CDialog(IDD_COPY2FLOOR, parent) {}

CDlgCopy2Floor::~CDlgCopy2Floor() = default;

void CDlgCopy2Floor::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_COPY2FLOOR_TREE, m_tree);
  DDX_Control(dx, IDC_COPY2FLOOR_ALL, m_btnCheckAll);
  DDX_Control(dx, IDC_COPY2FLOOR_NONE, m_btnUncheckAll);
}

BOOL CDlgCopy2Floor::OnInitDialog() {
  CDialog::OnInitDialog();
  // The check box style has to be on before items are inserted and checked, or their checks may
  // not show.
  m_tree.ModifyStyle(0, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                            TVS_LINESATROOT | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS | TVS_CHECKBOXES);
  chooser_ = std::make_unique<FloorChooserModel>(m_floorNames);
  items_.clear();
  for (int i = 0; i < chooser_->Count(); ++i) items_.push_back(m_tree.InsertItem(chooser_->Name(i), TVI_ROOT, TVI_LAST));
  ShowChooser();
  return TRUE;
}

void CDlgCopy2Floor::ShowChooser() {
  for (std::size_t i = 0; i < items_.size(); ++i) m_tree.SetCheck(items_[i], chooser_->IsChecked(static_cast<int>(i)));
  m_btnCheckAll.EnableWindow(chooser_->CheckAllEnabled());
  m_btnUncheckAll.EnableWindow(chooser_->UncheckAllEnabled());
}

void CDlgCopy2Floor::OnBnClickedCheckAll() {
  chooser_->CheckAll();
  ShowChooser();
}

void CDlgCopy2Floor::OnBnClickedUncheckAll() {
  chooser_->UncheckAll();
  ShowChooser();
}

void CDlgCopy2Floor::OnOK() {
  // The user's own checks live in the tree; the chooser learns them here.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // The state image number sits in bits 12 to 15, so 0x2000 shifts down to 2, the ticked box of
    // a standard check box tree.
    const UINT image = m_tree.GetItemState(items_[i], TVIS_STATEIMAGEMASK) >> 12;
    chooser_->SetChecked(static_cast<int>(i), FloorChooserModel::IsCheckedStateImage(static_cast<int>(image)));
  }
  // Replaces the offered names, which the chooser was built from.
  m_floorNames.Copy(chooser_->CheckedNames());
  CDialog::OnOK();
}
