/*
 * Lets the user tick check modules by category and returns the result as a list text.
 * SetModuleListText supplies the opening text, OnInitDialog builds marks_ and applies that text,
 * and the rows are then drawn from marks_. Clicks and the select buttons change marks_ first, and
 * the list or the "全选" box is brought in line afterwards. OK turns the marks back into listText_,
 * which GetCheckTypes parses for the caller.
 */
#include "modelcheck/ui/DlgCloudCheckMain.h"

#include <algorithm>

#include "common/DocResourceScope.h"
#include "modelcheck/engine/CloudCheckModules.h"
#include "modelcheck/engine/CloudEdition.h"
#include "modelcheck/ui/CloudTemplates.h"
#include "modelcheck/ui/DlgCloudModuleSelect.h"
#include "modelcheck/ui/DlgCloudResultBase.h"
#include "platform/mfc/data_exchange.h"
#include "platform/win/commctrl.h"
#include "platform/win/winuser.h"
#include "resources/resource.h"
#include "suite/qzshared/paths/qzcommon_file_content.h"

namespace {

constexpr COLORREF kGrey = RGB(224, 224, 224);
// The position in this table is the category index. It has to agree with kTabArt and with the
// numbers 0 to 4 that OnTab1 to OnTab5 pass on.
const int kTabIds[CCloudCheckMarks::kCategoryCount] = {IDC_CLOUDPICK_TAB1, IDC_CLOUDPICK_TAB2, IDC_CLOUDPICK_TAB3,
                                                       IDC_CLOUDPICK_TAB4, IDC_CLOUDPICK_TAB5};
// Each tab's PNG strip when not shown and when shown.
const UINT kTabArt[CCloudCheckMarks::kCategoryCount][2] = {{263, 267}, {256, 255}, {260, 259}, {262, 261}, {258, 257}};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgCloudCheckMain, CDialog_Common)
  ON_WM_NCHITTEST()
  ON_WM_CTLCOLOR()
  ON_WM_PAINT()
  ON_BN_CLICKED(IDC_CLOUDPICK_CLOSE, &CDlgCloudCheckMain::OnBnClickedClose)
  ON_BN_CLICKED(IDC_CLOUDPICK_LOADTEMPLATE, &CDlgCloudCheckMain::OnBnClickedLoadTemplate)
  ON_BN_CLICKED(IDC_CLOUDPICK_SAVETEMPLATE, &CDlgCloudCheckMain::OnBnClickedSaveTemplate)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_CLOUDPICK_LIST, &CDlgCloudCheckMain::OnListItemChanged)
  ON_NOTIFY(NM_CLICK, IDC_CLOUDPICK_LIST, &CDlgCloudCheckMain::OnListClick)
  ON_BN_CLICKED(IDC_CLOUDPICK_OK, &CDlgCloudCheckMain::OnBnClickedOk)
  ON_BN_CLICKED(IDC_CLOUDPICK_CANCEL, &CDlgCloudCheckMain::OnBnClickedCancel)
  ON_BN_CLICKED(IDC_CLOUDPICK_ALL, &CDlgCloudCheckMain::OnBnClickedSelectAll)
  ON_BN_CLICKED(IDC_CLOUDPICK_NONE, &CDlgCloudCheckMain::OnBnClickedSelectNone)
  ON_BN_CLICKED(IDC_CLOUDPICK_INVERT, &CDlgCloudCheckMain::OnBnClickedInvert)
  ON_BN_CLICKED(IDC_CLOUDPICK_TAB1, &CDlgCloudCheckMain::OnTab1)
  ON_BN_CLICKED(IDC_CLOUDPICK_TAB2, &CDlgCloudCheckMain::OnTab2)
  ON_BN_CLICKED(IDC_CLOUDPICK_TAB3, &CDlgCloudCheckMain::OnTab3)
  ON_BN_CLICKED(IDC_CLOUDPICK_TAB4, &CDlgCloudCheckMain::OnTab4)
  ON_BN_CLICKED(IDC_CLOUDPICK_TAB5, &CDlgCloudCheckMain::OnTab5)
END_MESSAGE_MAP()

CDlgCloudCheckMain::CDlgCloudCheckMain(CWnd* parent)
    : CDialog_Common(IDD_DLG_CLOUDCHECKMAIN, parent), whiteBrush_(RGB(255, 255, 255)), greyBrush_(kGrey) {}

CDlgCloudCheckMain::~CDlgCloudCheckMain() = default;

// Call before DoModal, since SetupList applies the text while the dialog opens. The ids 3 and 7
// become "3,7"; no ids give an empty text.
void CDlgCloudCheckMain::SetModuleListText(const AcArray<int>& checkTypes) {
  listText_ = JoinCheckTypeList(checkTypes);
}

// Replaces the contents of checkTypes. A text such as "4,x,0,9" yields 4 and 9, because pieces
// that are not numbers above 0 are skipped.
void CDlgCloudCheckMain::GetCheckTypes(AcArray<int>& checkTypes) const { ParseCheckTypeList(listText_, checkTypes); }

void CDlgCloudCheckMain::DoDataExchange(CDataExchange* dx) {
  CDialog_Common::DoDataExchange(dx);
  DDX_Control(dx, IDC_CLOUDPICK_HEADER, m_header);
  DDX_Control(dx, IDC_CLOUDPICK_ICON, m_icon);
  DDX_Control(dx, IDC_CLOUDPICK_LIST, m_list);
  DDX_Control(dx, IDC_CLOUDPICK_CLOSE, m_close);
  for (int i = 0; i < CCloudCheckMarks::kCategoryCount; ++i) DDX_Control(dx, kTabIds[i], m_tabs[i]);
}

BOOL CDlgCloudCheckMain::OnInitDialog() {
  CDialog_Common::OnInitDialog();
  // Built anew for each opening, and before the list is set up: SetupList, ShowCategory and
  // FillList all use marks_ without a null test.
  marks_ = std::make_unique<CCloudCheckMarks>(LoadCloudCheckModules(), IsCloudRebarEdition());
  const CString art = CloudArtFolder();
  m_header.SetImagePath(art + L"bg.png", RGB(255, 255, 255));
  m_icon.SetImagePath(art + L"icon.png", RGB(255, 255, 255));
  m_close.SetNormalImg(art + L"close.png");
  m_close.SetHoverImg(art + L"close_sel.png");
  SetTabPictures();
  SetupList();
  // The category is chosen before FillList, which reads the items of the current one.
  marks_->ShowCategory(0);
  FillList();
  return TRUE;
}

void CDlgCloudCheckMain::SetTabPictures() {
  for (int i = 0; i < CCloudCheckMarks::kCategoryCount; ++i) {
    // Without marks_ the first tab counts as the shown one.
    const bool shown = i == (marks_ ? marks_->Category() : 0);
    m_tabs[i].Load(kTabArt[i][shown ? 1 : 0], i == 4 ? 107 : 94, 0, L"PNG");
    m_tabs[i].SetAutoSize(true);
    m_tabs[i].Invalidate();
  }
}

void CDlgCloudCheckMain::SetupList() {
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT |
                          LVS_EX_LABELTIP);
  m_list.SetRowHeight(30);
  CRect client;
  m_list.GetClientRect(&client);
  m_list.InsertColumn(0, L"√", LVCFMT_RIGHT, 25);
  // The name column takes the width that the 25 wide box column leaves, but at least 300. A client
  // width of 500 gives 475; a width of 310 gives 300 and not 285.
  m_list.InsertColumn(1, L"名称", LVCFMT_LEFT, std::max(300, client.Width() - 25));
  // An empty text is not applied, so the marks then stay as CCloudCheckMarks was built from the
  // module table.
  if (!listText_.IsEmpty()) marks_->ApplyListText(listText_);
}

// Throws the rows away and builds them again from marks_. SetCheck makes the list send
// LVN_ITEMCHANGED, but OnListItemChanged does nothing with it, so filling cannot write back into
// the marks.
void CDlgCloudCheckMain::FillList() {
  m_list.DeleteAllItems();
  const auto& items = marks_->Items();
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    const CCloudCheckMarks::Item& item = items[static_cast<std::size_t>(i)];
    const int row = m_list.InsertItem(i, L"");
    m_list.SetItemText(row, 1, item.name);
    // The row carries the module id, which OnListClick needs to find the mark that belongs to a
    // clicked row.
    m_list.SetItemData(row, static_cast<DWORD_PTR>(item.id));
    m_list.SetCheck(row, item.enable != 0);
  }
  CheckDlgButton(IDC_CLOUDPICK_ALL, marks_->AllMarked() ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgCloudCheckMain::OnBnClickedCategory(int index) {
  // When the model refuses the index, pictures and rows stay as they are. Otherwise the rows can
  // be replaced without loss, since boxes clicked in the list are already recorded in marks_.
  if (!marks_->SelectCategory(index)) return;
  SetTabPictures();
  FillList();
}

void CDlgCloudCheckMain::OnListClick(NMHDR* nm, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(nm);
  UINT flags = 0;
  const int item = m_list.HitTest(CPoint(click->ptAction), &flags);
  // Only a hit on the check box goes on. A click on the name or on the empty area below the rows
  // changes no mark.
  if (item < 0 || !(flags & LVHT_ONITEMSTATEICON)) return;
  // The list has changed the box by the time it tells of the click: the
  // mark follows the box, once.
  const int mark = m_list.GetCheck(item) ? 1 : 0;
  marks_->SetMark(static_cast<int>(m_list.GetItemData(item)), mark);
  CheckDlgButton(IDC_CLOUDPICK_ALL, marks_->AllMarked() ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgCloudCheckMain::OnBnClickedSelectAll() {
  // The button's state is read after the click has changed it: a fresh tick marks the whole
  // category, and removing the tick clears it.
  const bool ticked = IsDlgButtonChecked(IDC_CLOUDPICK_ALL) == BST_CHECKED;
  marks_->SetAllInCategory(ticked ? CCloudCheckMarks::kMarkAll : CCloudCheckMarks::kMarkNone);
  FillList();
  CheckDlgButton(IDC_CLOUDPICK_NONE, BST_UNCHECKED);
  CheckDlgButton(IDC_CLOUDPICK_INVERT, BST_UNCHECKED);
}

void CDlgCloudCheckMain::OnBnClickedSelectNone() {
  marks_->SetAllInCategory(CCloudCheckMarks::kMarkNone);
  FillList();
  CheckDlgButton(IDC_CLOUDPICK_ALL, BST_UNCHECKED);
  CheckDlgButton(IDC_CLOUDPICK_INVERT, BST_UNCHECKED);
}

void CDlgCloudCheckMain::OnBnClickedInvert() {
  marks_->SetAllInCategory(CCloudCheckMarks::kInvert);
  FillList();
  CheckDlgButton(IDC_CLOUDPICK_ALL, BST_UNCHECKED);
  CheckDlgButton(IDC_CLOUDPICK_NONE, BST_UNCHECKED);
}

void CDlgCloudCheckMain::OnBnClickedSaveTemplate() {
  // The text comes from the present marks and not from listText_, so a template can be saved
  // before OK and saving leaves the picker's own result untouched. The chooser writes the file
  // itself, which is why its dialog result is not looked at.
  const CString text = marks_->BuildListText();
  CDocResourceScope resources;
  CDlgCloudModuleSelect chooser(nullptr);
  chooser.SetSaveMode(1);
  chooser.SetContent(text);
  chooser.DoModal();
}

void CDlgCloudCheckMain::OnBnClickedLoadTemplate() {
  CString path;
  {
    CDocResourceScope resources;
    CDlgCloudModuleSelect chooser(nullptr);
    if (chooser.DoModal() != IDOK) return;
    // The path is copied out because the chooser ends with this block, before the file is read and
    // the list is filled.
    path = chooser.GetTemplatePath();
  }
  qzcommon::GetFileContent(path, listText_);
  marks_->ApplyListText(listText_);
  FillList();
}

void CDlgCloudCheckMain::OnBnClickedOk() {
  // Has to come before EndDialog returns control to the caller, who reads the selection from
  // listText_. It also replaces the text of a template loaded earlier, so ticks changed after
  // loading count.
  listText_ = marks_->BuildListText();
  EndDialog(IDOK);
}

void CDlgCloudCheckMain::OnBnClickedCancel() { EndDialog(IDCANCEL); }

void CDlgCloudCheckMain::OnBnClickedClose() { EndDialog(IDCANCEL); }

LRESULT CDlgCloudCheckMain::OnNcHitTest(CPoint point) {
  CRect client;
  GetClientRect(&client);
  ClientToScreen(&client);
  if (client.PtInRect(point)) return HTCAPTION;
  return CDialog_Common::OnNcHitTest(point);
}

HBRUSH CDlgCloudCheckMain::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  // The brushes are members because Windows uses the returned handle after this method has ended.
  // The two buttons named below get the grey of the band that OnPaint draws behind them.
  if (ctlColor == CTLCOLOR_DLG) return whiteBrush_;
  const int id = wnd ? wnd->GetDlgCtrlID() : 0;
  if (id == IDC_CLOUDPICK_ALL || id == IDC_CLOUDPICK_INVERT) {
    if (dc) {
      dc->SetBkMode(TRANSPARENT);
      dc->SetBkColor(kGrey);
    }
    return greyBrush_;
  }
  return CDialog_Common::OnCtlColor(dc, wnd, ctlColor);
}

void CDlgCloudCheckMain::OnPaint() {
  // Constructed before the early return on purpose: CPaintDC validates the update region, and
  // without that Windows would keep sending WM_PAINT.
  CPaintDC dc(this);
  CWnd* band = GetDlgItem(IDC_CLOUDPICK_BAND);
  if (!band) return;
  CRect r, client;
  band->GetWindowRect(&r);
  ScreenToClient(&r);
  GetClientRect(&client);
  // The band control gives only top and height, while the fill spans the full client width. A
  // control 30 high at top 400 gives a grey strip from 400 to 430.
  dc.FillSolidRect(0, r.top, client.Width(), r.Height(), kGrey);
}
