/*
 * Connects the controls of the type conversion dialog to the state kept in CGjLxChangeLogic.
 * ShowPage asks the current page to fill the controls, which it does through the
 * ITypeChangeControls methods implemented here. Check marks set by hand stay in the tree until
 * SyncTreeChecks copies them to the page, so that copy has to run before the source or tab changes
 * and before the conversion. OK then converts, reports failures and messages, and closes.
 */
#include "tools/Dialog_GjLxChange.h"

#include "resources/resource.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"

BEGIN_MESSAGE_MAP(CDialog_GjLxChange, CDialog)
  ON_CBN_SELCHANGE(IDC_GJLX_SOURCE, &CDialog_GjLxChange::OnCbnSelchangeSource)
  ON_CBN_SELCHANGE(IDC_GJLX_TARGET, &CDialog_GjLxChange::OnCbnSelchangeTarget)
  ON_NOTIFY(TCN_SELCHANGE, IDC_GJLX_TAB, &CDialog_GjLxChange::OnTcnSelchangeTab)
  ON_BN_CLICKED(IDC_GJLX_CHECKALL, &CDialog_GjLxChange::OnBnClickedCheckAll)
  ON_NOTIFY(kGJTypeTreeItemNotify, IDC_GJLX_TREE, &CDialog_GjLxChange::OnTreeItemNotify)
  ON_BN_CLICKED(IDOK, &CDialog_GjLxChange::OnBnClickedOk)
END_MESSAGE_MAP()

CDialog_GjLxChange::CDialog_GjLxChange(CWnd* parent) : CDialog(IDD_DLG_GJLXCHANGE, parent) {}

CDialog_GjLxChange::CDialog_GjLxChange(std::unique_ptr<CChangeComTypeConfig> config, CWnd* parent)
    : CDialog(IDD_DLG_GJLXCHANGE, parent), CGjLxChangeLogic(std::move(config)) {}

void CDialog_GjLxChange::DoDataExchange(CDataExchange* dx) {
  // The controls are attached here, during CDialog::OnInitDialog, so the members cannot be used
  // before that call has returned.
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_GJLX_TAB, m_tab);
  DDX_Control(dx, IDC_GJLX_SOURCE, m_source);
  DDX_Control(dx, IDC_GJLX_TARGET, m_target);
  DDX_Control(dx, IDC_GJLX_TREE, m_tree);
}

BOOL CDialog_GjLxChange::OnInitDialog() {
  CDialog::OnInitDialog();
  OpenPages();
  // Tabs are inserted in the order of Pages, so a tab's position is also its page's index;
  // OnTcnSelchangeTab passes that position to ChooseTab.
  for (std::size_t i = 0; i < Pages.size(); ++i) m_tab.InsertItem(static_cast<int>(i), Pages[i]->TabName);
  SetDlgItemText(IDC_GJLX_HELP, Config().GetHelp());
  if (!Pages.empty()) m_tab.SetCurSel(0);
  ShowPage();
  if (!Config().GetLoadMessage().IsEmpty()) UIFunction::QZMessageBox(Config().GetLoadMessage(), L"", 0);
  return TRUE;
}

void CDialog_GjLxChange::ShowPage() {
  CTabPageInfo* page = GetCurrentPage();
  // Without a page all controls are emptied, so nothing from an earlier page stays visible.
  if (!page) {
    m_source.ResetContent();
    m_target.ResetContent();
    m_tree.InitTree({}, {}, nullptr);
    CheckDlgButton(IDC_GJLX_CHECKALL, BST_UNCHECKED);
    return;
  }
  page->FillControls(*this);
  CheckDlgButton(IDC_GJLX_CHECKALL, page->GetAllChecked() ? BST_CHECKED : BST_UNCHECKED);
}

void CDialog_GjLxChange::FillCombo(CComboBox& combo, const CStringArray& names, const CString& selected) {
  combo.ResetContent();
  for (int i = 0; i < names.GetSize(); ++i) combo.AddString(names[i]);
  // The entry is looked up in the combo itself, not in names, so the index is right even if the
  // control sorts. For A, B, C a selected "C" gives 2, while an unknown "D" gives -1 and falls
  // back to entry 0. SetCurSel sends no CBN_SELCHANGE, so filling a combo does not run the
  // handlers below.
  const int at = combo.FindStringExact(-1, selected);
  if (combo.GetCount() > 0) combo.SetCurSel(at >= 0 ? at : 0);
}

void CDialog_GjLxChange::ShowSources(const CStringArray& names, const CString& selected) {
  FillCombo(m_source, names, selected);
}

void CDialog_GjLxChange::ShowTargets(const CStringArray& names, const CString& selected) {
  FillCombo(m_target, names, selected);
}

void CDialog_GjLxChange::ShowComponents(const CStringArray& labels, const CStringArray& codes,
                                        const CUIntArray& checks) {
  m_tree.InitTree(labels, codes, &checks);
}

CString CDialog_GjLxChange::ComboText(CComboBox& combo) const {
  CString text;
  // With no selection the index is negative and the result is an empty string.
  const int sel = combo.GetCurSel();
  if (sel >= 0) combo.GetLBText(sel, text);
  return text;
}

void CDialog_GjLxChange::SyncTreeChecks() {
  CTabPageInfo* page = GetCurrentPage();
  if (!page) return;
  const std::vector<int>& shown = page->ShownIds();
  for (HTREEITEM item = m_tree.GetRootItem(); item; item = m_tree.GetNextSiblingItem(item)) {
    // The item's data is its index into the page's shown ids: with ids {12, 15}, an item holding 1
    // sets the mark of component 15. An index beyond the list is skipped. Only top-level items are
    // visited.
    const std::size_t index = static_cast<std::size_t>(m_tree.GetItemData(item));
    if (index < shown.size()) page->SetChecked(shown[index], m_tree.TreeCtrl_GetCheckState(item) != 0);
  }
}

void CDialog_GjLxChange::OnCbnSelchangeSource() {
  const CString src = ComboText(m_source);
  int type = 0;
  // A source name the configuration does not know, including an empty one, leaves page and
  // controls as they were.
  if (!Config().GetComTypeByName(src, type)) return;
  CStringArray targets;
  Config().GetTargetNames(type, targets);
  FillCombo(m_target, targets, targets.GetSize() > 0 ? targets[0] : CString());
  // The tree still shows the old source's components here, so their marks are stored before
  // ChooseSource changes the page and ShowPage refills the tree.
  SyncTreeChecks();
  if (!ChooseSource(src)) return;
  ShowPage();
}

void CDialog_GjLxChange::OnCbnSelchangeTarget() { ChooseTarget(ComboText(m_source), ComboText(m_target)); }

void CDialog_GjLxChange::OnTcnSelchangeTab(NMHDR*, LRESULT* result) {
  *result = 0;
  // The control has already moved to the new tab, but the logic still has the old page as current,
  // so the marks go to the page they belong to.
  SyncTreeChecks();
  // The page is found by its tab's place, whatever the caption's length.
  if (ChooseTab(m_tab.GetCurSel())) ShowPage();
}

void CDialog_GjLxChange::OnBnClickedCheckAll() {
  CTabPageInfo* page = GetCurrentPage();
  // The check box has already toggled when this runs, so its state is the wanted one. Tree and
  // page are both set and agree without a sync.
  const bool check = IsDlgButtonChecked(IDC_GJLX_CHECKALL) == BST_CHECKED;
  if (check)
    m_tree.SetAllItemSelected();
  else
    m_tree.SetAllItemNotSelected();
  if (page) page->CheckAll(check);
}

// Nothing is recorded per item, because SyncTreeChecks reads the whole tree when the marks are
// needed.
void CDialog_GjLxChange::OnTreeItemNotify(NMHDR*, LRESULT* result) { *result = 0; }

void CDialog_GjLxChange::OnBnClickedOk() {
  // The conversion works on the logic's state, not on the controls, so both the marks and the
  // chosen types are handed over first.
  SyncTreeChecks();
  OnCbnSelchangeTarget();
  ConvertCheckedComponents();
  if (FailedCount > 0) {
    CString text;
    text.Format(L"%d 个构件属性(截面图不符合要求)转化失败!", FailedCount);
    UIFunction::QZMessageBox(text, L"", 0);
  }
  for (const CString& message : Messages()) UIFunction::QZMessageBox(message, L"", 0);
  // The dialog closes even when some components failed; the boxes above are how the user learns of
  // it.
  EndDialog(IDOK);
}
