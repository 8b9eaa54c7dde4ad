/*
 * Lets the user choose between a new bill item and an existing one, and leaves the choice in
 * public fields for the opener. The project's bill results are loaded once and handed to the
 * model, which supplies the tree items, the copy list and the next number and decides whether a
 * choice is accepted. Tree items carry their result row as item data, which links a click or a
 * selection back to the model. SetInput has to come before the dialog opens, since the model is
 * built from its values during initialisation.
 */
#include "library/Dialog_ADD_QD.h"

#include "library/LibraryUi.h"
#include "resources/resource.h"
#include "suite/qzlibdata/bill/CAccessQDData_RuleIndex_mTable.h"
#include "suite/qzprojdata/gridface/CGridFaceManager.h"
#include "suite/qzprojdb/CAccessProject_QDXMAttTable.h"
#include "suite/qzprojdb/CAccessProject_QD_ResultTable.h"
#include "suite/qzquantui/uifunction/SL_UIFunction.h"

BEGIN_MESSAGE_MAP(CDialog_ADD_QD, CDialog_Common)
  ON_NOTIFY(NM_CLICK, IDC_ADDQD_TREE, &CDialog_ADD_QD::OnNMClickTree)
  ON_BN_CLICKED(IDC_ADDQD_NEW, &CDialog_ADD_QD::OnBnClickedAddNew)
  ON_BN_CLICKED(IDC_ADDQD_EXISTING, &CDialog_ADD_QD::OnBnClickedUseExisting)
  ON_WM_CLOSE()
  ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDialog_ADD_QD::OnKeepFocus)
END_MESSAGE_MAP()

CDialog_ADD_QD::CDialog_ADD_QD(CWnd* parent) : CDialog_Common(IDD_ADD_QD, parent) {}

// Members are destroyed in reverse order of declaration, so without this the characteristics set
// would be freed while the grid window still pointed to it.
CDialog_ADD_QD::~CDialog_ADD_QD() {
  // The grid goes before the set it shows.
  if (m_hWnd) DestroyWindow();
}

// The code replaces the earlier one, but the numbers are added to those already held.
void CDialog_ADD_QD::SetInput(CString code, CStringArray& codes) {
  m_strQdCode = code;
  m_codes.Append(codes);
}

void CDialog_ADD_QD::DoDataExchange(CDataExchange* dx) {
  CDialog_Common::DoDataExchange(dx);
  DDX_Control(dx, IDC_ADDQD_TREE, m_tree);
  DDX_Control(dx, IDC_ADDQD_GRID, m_grid);
  DDX_Control(dx, IDC_ADDQD_NEW, m_radioNew);
  DDX_Control(dx, IDC_ADDQD_CODE, m_editCode);
  DDX_Control(dx, IDC_ADDQD_NUMBER, m_editNumber);
  DDX_Control(dx, IDC_ADDQD_COPY, m_comboCopy);
  DDX_Control(dx, IDC_ADDQD_INFO, m_info);
}

BOOL CDialog_ADD_QD::OnInitDialog() {
  // The base call comes first because it runs the data exchange that binds the controls
  // InitControls fills.
  CDialog_Common::OnInitDialog();
  InitControls();
  UpdateControls();
  return TRUE;
}

void CDialog_ADD_QD::InsertTreeItem(const CString& text, int row) {
  m_tree.SetItemData(m_tree.InsertItem(text, TVI_ROOT, TVI_LAST), static_cast<DWORD_PTR>(row));
}

void CDialog_ADD_QD::InitControls() {
  results_ = CAccessProject_QD_ResultTable().GetDataSet();
  // The set is dereferenced for the model below, so a missing result is replaced by an empty set.
  if (!results_) results_ = CAccessProject_QD_ResultTable().GetEmptyDataSet();
  std::vector<CString> codes;
  for (int i = 0; i < m_codes.GetSize(); ++i) codes.push_back(m_codes[i]);
  model_ = std::make_unique<library::AddQdModel>(*results_, m_strQdCode, codes);
  for (const library::AddQdModel::Item& item : model_->Items()) InsertTreeItem(item.deid, item.row);

  CStringArray names, values;
  for (const CString& name : model_->CopyNames()) names.Add(name);
  for (const CString& value : model_->CopyValues()) values.Add(value);
  m_comboCopy.SetValueArray(names, values);
  m_comboCopy.SetValue(L"");
  m_editCode.SetWindowText(m_strQdCode);
  m_editNumber.SetWindowText(model_->NextNumber());

  const CString face = CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::ParmValue120_70);
  if (face.IsEmpty()) {
    SL_UIFunction::sendErrorMsg(1000, CString(L"界面数据查找出错!") + CGridFaceManager::ParmValue120_70);
    library::Say(L"界面数据查找出错!");
  }
  m_grid.LoadGridSet(face);
  // Must be set before UpdateControls runs, which takes the mode from this button.
  m_radioNew.SetCheck(model_->StartsWithNew() ? BST_CHECKED : BST_UNCHECKED);
}

// The "new" button decides the mode; the other button and the enabled state of the inputs are
// derived from it. The tree and grid are usable just when the new-item inputs are not.
void CDialog_ADD_QD::UpdateControls() {
  const bool addNew = m_radioNew.GetCheck() == BST_CHECKED;
  if (!addNew) CheckDlgButton(IDC_ADDQD_EXISTING, BST_CHECKED);
  else CheckDlgButton(IDC_ADDQD_EXISTING, BST_UNCHECKED);
  m_editCode.EnableWindow(addNew);
  m_editNumber.EnableWindow(addNew);
  m_comboCopy.EnableWindow(addNew);
  m_tree.EnableWindow(!addNew);
  m_grid.EnableWindow(!addNew);
  m_grid.Redraw();
}

void CDialog_ADD_QD::OnBnClickedAddNew() { UpdateControls(); }
void CDialog_ADD_QD::OnBnClickedUseExisting() { UpdateControls(); }

void CDialog_ADD_QD::OnNMClickTree(NMHDR*, LRESULT* result) {
  *result = 0;
  // The click notification arrives before the tree has moved its selection, so the item is looked
  // up under the cursor.
  HTREEITEM item = library::ItemAtCursor(m_tree);
  if (!item) return;
  const int row = static_cast<int>(m_tree.GetItemData(item));
  CString text, deid;
  // When the model can't describe the row, the text and the grid keep what they showed.
  if (!model_->Describe(row, text, deid)) return;
  m_info.SetWindowText(text);
  // The new set is shown before the old one goes.
  std::unique_ptr<NDataModelDataSet> shown = CAccessProject_QDXMAttTable().GetQDXMTZ_Dataset(deid);
  // The grid gets a plain pointer; characteristics_ owns the set and must keep it as long as the
  // grid shows it.
  m_grid.SetDataSet(shown.get());
  characteristics_ = std::move(shown);
  m_nCurrentRow = row;
}

// Detaches the grid first, then frees the set; the other order would leave the grid with a
// dangling pointer.
void CDialog_ADD_QD::ReleaseCharacteristics() {
  m_grid.SetDataSet(nullptr);
  characteristics_.reset();
}

void CDialog_ADD_QD::OnOK() {
  library::AddQdChoice choice;
  if (m_radioNew.GetCheck() == BST_CHECKED) {
    CString code, number, copyText;
    m_editCode.GetWindowText(code);
    m_editNumber.GetWindowText(number);
    // The shown text is returned to the opener as well, while GetValue gives the value that
    // belongs to it.
    m_comboCopy.GetWindowText(copyText);
    auto index = CAccessQDData_RuleIndex_mTable().GetDataSet();
    choice = model_->ChooseNew(code, number, copyText, m_comboCopy.GetValue(), *index, m_strNodeCode);
    // A refused choice keeps the dialog open, and no public field has been changed yet.
    if (!choice.ok) {
      if (!choice.message.IsEmpty()) library::Say(choice.message);
      return;
    }
    m_nNewQd = choice.newFlag;
    m_strCopyText = choice.copyText;
  } else {
    HTREEITEM item = m_tree.GetSelectedItem();
    // With nothing selected in the tree, OK does nothing and the dialog stays open.
    if (!item) return;
    choice = model_->ChooseExisting(m_tree.GetItemText(item), static_cast<int>(m_tree.GetItemData(item)));
    if (!choice.ok) return;
  }
  // Both branches meet here with an accepted choice. For an existing item m_nNewQd is left
  // untouched, so it keeps its initial 0.
  m_nCopyRow = choice.copyRow;
  m_strQdCode = choice.billCode;
  m_strNodeCode = choice.nodeCode;
  ReleaseCharacteristics();
  CDialog_Common::OnOK();
}

void CDialog_ADD_QD::OnClose() {
  ReleaseCharacteristics();
  CDialog_Common::OnClose();
}
