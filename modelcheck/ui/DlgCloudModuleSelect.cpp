/*
 * Lists the templates of the current edition and ends with one name in templateName_, either
 * picked or newly saved. The mode and the content have to be set before DoModal, because
 * OnInitDialog arranges the controls by mode. In save mode OK checks the name, writes the file and
 * closes only when both succeed.
 */
#include "modelcheck/ui/DlgCloudModuleSelect.h"

#include "modelcheck/ui/CloudTemplates.h"
#include "platform/mfc/data_exchange.h"
#include "resources/resource.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"

BEGIN_MESSAGE_MAP(CDlgCloudModuleSelect, CDialog_Common)
  ON_BN_CLICKED(IDOK, &CDlgCloudModuleSelect::OnBnClickedOk)
END_MESSAGE_MAP()

CDlgCloudModuleSelect::CDlgCloudModuleSelect(CWnd* parent) : CDialog_Common(IDD_DLG_CLOUDMODULESELECT, parent) {}

CDlgCloudModuleSelect::~CDlgCloudModuleSelect() = default;

CString CDlgCloudModuleSelect::GetTemplatePath() const { return GetCloudTemplatePath(templateName_); }

void CDlgCloudModuleSelect::DoDataExchange(CDataExchange* dx) {
  CDialog_Common::DoDataExchange(dx);
  DDX_Control(dx, IDC_CLOUDTEMPLATE_LIST, m_list);
  DDX_Control(dx, IDC_CLOUDTEMPLATE_NAME, m_name);
}

BOOL CDlgCloudModuleSelect::OnInitDialog() {
  CDialog_Common::OnInitDialog();
  FillTemplateList();
  ArrangeForMode();
  return TRUE;
}

void CDlgCloudModuleSelect::FillTemplateList() {
  CStringArray names;
  ListCloudTemplates(names);
  m_list.ResetContent();
  for (int i = 0; i < names.GetSize(); ++i) m_list.AddString(names[i]);
}

void CDlgCloudModuleSelect::ArrangeForMode() {
  // Save mode keeps the layout of the resource. Load mode hides the name box and stretches the
  // list over its place: a list top of 10 and a name bottom of 200 give a height of 190.
  if (saveMode_) return;
  CRect list, name;
  m_list.GetWindowRect(&list);
  m_name.GetWindowRect(&name);
  ScreenToClient(&list);
  ScreenToClient(&name);
  m_name.ShowWindow(SW_HIDE);
  m_list.MoveWindow(list.left, list.top, list.Width(), name.bottom - list.top);
}

void CDlgCloudModuleSelect::Say(const CString& text) { UIFunction::QZMessageBox(text, L"", 0); }

void CDlgCloudModuleSelect::OnBnClickedOk() {
  if (saveMode_) {
    CString typed;
    m_name.GetWindowText(typed);
    CStringArray listed;
    for (int i = 0; i < m_list.GetCount(); ++i) {
      CString line;
      m_list.GetText(i, line);
      listed.Add(line);
    }
    CString name;
    CString refusal = CheckNewCloudTemplateName(typed, listed, name);
    // The list was filled when the dialog opened, so this second look at the folder also catches a
    // file made since then.
    if (refusal.IsEmpty() && CloudTemplateFileExists(name)) refusal = kCloudTemplateNameExists;
    if (!refusal.IsEmpty()) {
      Say(refusal);
      return;
    }
    // On failure the dialog stays open with the typed name still in the box, and templateName_ is
    // not changed.
    if (!SaveCloudTemplate(name, content_)) {
      Say(kCloudTemplateSaveFailed);
      return;
    }
    templateName_ = name;
    CDialog_Common::OnOK();
    return;
  }
  const int sel = m_list.GetCurSel();
  // GetCurSel returns LB_ERR, which is -1, when no row is selected.
  if (sel < 0) {
    Say(kCloudTemplateChooseOne);
    return;
  }
  m_list.GetText(sel, templateName_);
  CDialog_Common::OnOK();
}
