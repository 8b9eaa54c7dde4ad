/*
 * Gathers the selection a model check runs with and gives it back through the dialog result. The
 * constructor loads the defaults into model_. The picker, template and floor handlers then replace
 * parts of it, and the caller reads it through the getters after IDOK. Start saves the selection
 * before closing, while close ends with IDCANCEL and skips that save. The module table has to be
 * set before DoModal, because OnInitDialog passes it to the model.
 */
#include "modelcheck/ui/DlgCloudCheck.h"

#include "common/DocResourceScope.h"
#include "modelcheck/engine/CloudEdition.h"
#include "modelcheck/ui/CloudTemplates.h"
#include "modelcheck/ui/DlgCloudCheckMain.h"
#include "modelcheck/ui/DlgCloudModuleSelect.h"
#include "modelcheck/ui/DlgCloudResultBase.h"
#include "platform/mfc/data_exchange.h"
#include "platform/win/winuser.h"
#include "resources/resource.h"
#include "suite/qzarxcore/QzFunArray.h"
#include "suite/qzquantui/floorpicker/SL_UIFunction_ChooseFloorComType.h"

BEGIN_MESSAGE_MAP(CDlgCloudCheck, CDialog_Common)
  ON_WM_NCHITTEST()
  ON_WM_CTLCOLOR()
  ON_BN_CLICKED(IDC_CLOUDSTART_CUSTOM, &CDlgCloudCheck::OnBnClickedCustomItems)
  ON_BN_CLICKED(IDC_CLOUDSTART_TEMPLATE, &CDlgCloudCheck::OnBnClickedLoadTemplate)
  ON_BN_CLICKED(IDC_CLOUDSTART_FLOORS, &CDlgCloudCheck::OnBnClickedFloors)
  ON_BN_CLICKED(IDC_CLOUDSTART_CLOSE, &CDlgCloudCheck::OnBnClickedClose)
  ON_BN_CLICKED(IDOK, &CDlgCloudCheck::OnBnClickedStart)
END_MESSAGE_MAP()

CDlgCloudCheck::CDlgCloudCheck(CWnd* parent) : CDialog_Common(IDD_DLG_CLOUDCHECK, parent) { model_.LoadDefaults(); }

CDlgCloudCheck::~CDlgCloudCheck() = default;

// CloneStructure gives this page its own table, held by modules_. A null argument drops the table
// held before, and SelectEnabledIfEmpty then passes null to the model.
void CDlgCloudCheck::SetModuleDataSet(const NDataModelDataSet* modules) {
  modules_ = modules ? modules->CloneStructure(true) : nullptr;
}

void CDlgCloudCheck::DoDataExchange(CDataExchange* dx) {
  CDialog_Common::DoDataExchange(dx);
  DDX_Control(dx, IDC_CLOUDSTART_BG, m_background);
  DDX_Control(dx, IDC_CLOUDSTART_PICTURE, m_picture);
  DDX_Control(dx, IDC_CLOUDSTART_CUSTOM, m_custom);
  DDX_Control(dx, IDC_CLOUDSTART_TEMPLATE, m_template);
  DDX_Control(dx, IDC_CLOUDSTART_FLOORS, m_floors);
  DDX_Control(dx, IDOK, m_start);
  DDX_Control(dx, IDC_CLOUDSTART_CLOSE, m_close);
}

BOOL CDlgCloudCheck::OnInitDialog() {
  CDialog_Common::OnInitDialog();
  LoadArt();
  SelectEnabledIfEmpty();
  return TRUE;
}

void CDlgCloudCheck::LoadArt() {
  const CString art = CloudArtFolder();
  // The background is a file of the art folder like every other picture.
  m_background.SetImagePath(art + L"cloudcheck.png", RGB(255, 255, 255));
  m_start.SetNormalImg(art + L"mainstart.png");
  m_start.SetHoverImg(art + L"mainstarting.png");
  m_custom.SetNormalImg(art + L"userset.png");
  m_custom.SetHoverImg(art + L"usersetting.png");
  m_floors.SetNormalImg(art + L"selfloor.png");
  m_floors.SetHoverImg(art + L"selflooring.png");
  m_template.SetNormalImg(art + L"model.png");
  m_template.SetHoverImg(art + L"modeling.png");
  m_close.SetNormalImg(art + L"mainclose.png");
  m_close.SetHoverImg(art + L"closing.png");
  m_close.SetToolTip(L"关闭");
}

void CDlgCloudCheck::OnBnClickedCustomItems() {
  CRect place;
  GetWindowRect(&place);
  // Out of sight while the picker is open.
  MoveWindow(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0);
  {
    CDocResourceScope resources;
    CDlgCloudCheckMain picker(nullptr);
    picker.SetModuleListText(model_.checkTypes);
    // The picker works on a text made from checkTypes, so cancelling leaves the selection as it
    // was. Only IDOK writes the marked ids back.
    if (picker.DoModal() == IDOK) picker.GetCheckTypes(model_.checkTypes);
  }
  // Runs after the inner block has destroyed the picker, and puts the page back at the place and
  // size read before it was shrunk to 0 by 0.
  MoveWindow(&place);
}

void CDlgCloudCheck::OnBnClickedLoadTemplate() {
  CDocResourceScope resources;
  CDlgCloudModuleSelect chooser(nullptr);
  // The template replaces the check types and is not merged with them. A template whose file gives
  // no text leaves the list empty.
  if (chooser.DoModal() == IDOK) LoadCloudTemplate(chooser.GetTemplateName(), model_.checkTypes);
}

void CDlgCloudCheck::OnBnClickedFloors() {
  CUIntArray floors, types;
  QzFun::AcGeIntArrayToUint(model_.floorIds, floors);
  QzFun::AcGeIntArrayToUint(model_.comTypes, types);
  if (IsCloudRebarEdition())
    SL_UIFunction::Get_GJ_Choose_Floor_ComType(L"选择楼层", floors, types, 1);
  else
    SL_UIFunction::Get_Choose_Floor_ComType(L"选择楼层", floors, types, 1);
  // The floor chooser works on unsigned arrays, so the ids are converted both ways. Its return
  // value is not used: whatever the arrays hold after the call becomes the selection.
  QzFun::UIntToAcGeIntArray(floors, model_.floorIds);
  QzFun::UIntToAcGeIntArray(types, model_.comTypes);
}

void CDlgCloudCheck::OnBnClickedStart() {
  SaveSelection();
  CDialog_Common::OnOK();
}

void CDlgCloudCheck::OnBnClickedClose() { CDialog_Common::OnCancel(); }

LRESULT CDlgCloudCheck::OnNcHitTest(CPoint point) {
  CRect client;
  GetClientRect(&client);
  ClientToScreen(&client);
  // Reporting the client area as caption lets the user drag the page by its background. The point
  // comes in screen coordinates, hence the conversion of the client rectangle first.
  if (client.PtInRect(point)) return HTCAPTION;
  return CDialog_Common::OnNcHitTest(point);
}

HBRUSH CDlgCloudCheck::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  HBRUSH brush = CDialog_Common::OnCtlColor(dc, wnd, ctlColor);
  if (ctlColor == CTLCOLOR_STATIC && dc) dc->SetBkColor(RGB(229, 241, 254));
  return brush;
}
