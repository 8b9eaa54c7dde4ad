/*
 * Turns check findings into a filtered tree on a grid. The project's floors, the component
 * catalogue and the registry's show order fill the inputs of tree_, the combos set its filters,
 * the tree builds its rows, and BindRows hands them to grid_. The module table has to be set
 * before the window is created, because OnInitDialog loads the rule tables from it. A change in a
 * filter combo goes straight to RebuildTree, which is virtual, so a derived window's additions run
 * as well.
 */
#include "modelcheck/ui/DlgCloudResultBase.h"

#include <algorithm>
#include <vector>

#include "modelcheck/engine/CheckRegistry.h"
#include "modelcheck/engine/CloudEdition.h"
#include "platform/afx_module/resource_handle.h"
#include "platform/mfc/adui_dialog.h"
#include "platform/mfc/data_exchange.h"
#include "platform/text/crt.h"
#include "resources/resource.h"
#include "suite/qzcomps/CGJType_ListArray.h"
#include "suite/qzprojdata/gridface/CGridFaceManager.h"
#include "suite/qzprojdb/CAccessProject_FloorTable.h"
#include "suite/qzprojdb/CProjectVar.h"
#include "suite/qzshared/paths/qzmfc_paths.h"

namespace {

// Used both for the brushes and for the text background, so that labels do not show as boxes of
// another shade.
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The rebar catalogue's wall groups as the walls the result filters show.
struct GroupWall {
  int code;
  const wchar_t* name;
};
// These stand in for the catalogue's code 313, and the masonry ones below for 314; see
// FillTypeFilter.
const GroupWall kConcreteWalls[] = {{302, L"砼外墙"}, {303, L"砼内墙"}, {308, L"电梯井墙"}};
const GroupWall kMasonryWalls[] = {{304, L"砖外墙"}, {305, L"砖内墙"}};

// With nothing selected the answer is -1, the same value the "all" entries carry, so an empty
// combo filters like "all".
int SelectedData(const CComboBox& combo) {
  const int sel = combo.GetCurSel();
  if (sel < 0) return -1;
  return static_cast<int>(static_cast<INT_PTR>(combo.GetItemData(sel)));
}

// The data is attached at the index AddString returns, which need not be the last one if the combo
// sorts. Widening through INT_PTR keeps the sign, so -1 comes back as -1 from SelectedData on
// 64-bit too.
void AddItem(CComboBox& combo, const CString& text, int data) {
  const int i = combo.AddString(text);
  combo.SetItemData(i, static_cast<DWORD_PTR>(static_cast<INT_PTR>(data)));
}

}  // namespace

// Ends in a backslash: callers append the bare file name.
CString CloudArtFolder() { return QzMfc::Fun::GetSysDataPath() + L"\\bmp\\cloudcheck\\"; }

BEGIN_MESSAGE_MAP(CDlgCloudResultBase, CDialog_Common)
  ON_WM_CTLCOLOR()
  ON_WM_NCHITTEST()
  ON_WM_PAINT()
  ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDlgCloudResultBase::OnKeepFocus)
  ON_CBN_SELCHANGE(IDC_CLOUDRESULT_ORDER, &CDlgCloudResultBase::OnFilterChanged)
  ON_CBN_SELCHANGE(IDC_CLOUDRESULT_LEVEL, &CDlgCloudResultBase::OnFilterChanged)
  ON_CBN_SELCHANGE(IDC_CLOUDRESULT_FLOOR, &CDlgCloudResultBase::OnFilterChanged)
  ON_CBN_SELCHANGE(IDC_CLOUDRESULT_TYPE, &CDlgCloudResultBase::OnFilterChanged)
END_MESSAGE_MAP()

CDlgCloudResultBase::CDlgCloudResultBase(UINT templateId, CWnd* parent)
    : CDialog_Common(templateId, parent), whiteBrush_(kWhite), barBrush_(CProjectVar::Instance()->GetCloudCheckBarColor()) {}

CDlgCloudResultBase::~CDlgCloudResultBase() = default;

// The copy belongs to this dialog, so the caller's table may go away afterwards; null drops the
// earlier copy.
void CDlgCloudResultBase::SetModuleDataSet(const NDataModelDataSet* modules) {
  moduleSet_ = modules ? modules->CloneStructure(true) : nullptr;
}

void CDlgCloudResultBase::DoDataExchange(CDataExchange* dx) {
  CDialog_Common::DoDataExchange(dx);
  DDX_Control(dx, IDC_CLOUDRESULT_LOGO, m_title);
  DDX_Control(dx, IDC_CLOUDRESULT_BAND, m_background);
  DDX_Control(dx, IDC_CLOUDRESULT_GRID, grid_);
  DDX_Control(dx, IDC_CLOUDRESULT_CLOSE, m_close);
  DDX_Control(dx, IDC_CLOUDRESULT_ORDER, m_order);
  DDX_Control(dx, IDC_CLOUDRESULT_LEVEL, m_level);
  DDX_Control(dx, IDC_CLOUDRESULT_FLOOR, m_floor);
  DDX_Control(dx, IDC_CLOUDRESULT_TYPE, m_type);
}

// Prepares the controls but builds no rows: the grid stays without findings until ReloadView or
// RebuildTree is called.
BOOL CDlgCloudResultBase::OnInitDialog() {
  CDialog_Common::OnInitDialog();
  LoadRuleTables();

  m_title.Load(277, 0, 0, L"PNG");
  m_title.SetAutoSize(true);
  m_background.SetImagePath(CloudArtFolder() + L"结果页_bg.png", kWhite);
  for (CComboBox* combo : {&m_order, &m_level, &m_floor, &m_type}) {
    // Index -1 sets the height of the closed combo's field, index 0 that of the list's items.
    combo->SetItemHeight(-1, 20);
    combo->SetItemHeight(0, 20);
  }
  m_order.ResetContent();
  // These two carry no item data; RebuildTree goes by position, so "by rule" must stay first.
  m_order.AddString(L"按规则排列");
  m_order.AddString(L"按构件排列");
  m_order.SetCurSel(0);
  m_level.ResetContent();
  AddItem(m_level, L"全部错误", -1);
  AddItem(m_level, L"确定错误", 3);
  AddItem(m_level, L"疑似错误", 2);
  AddItem(m_level, L"提醒", 1);
  m_level.SetCurSel(0);
  FillFloorFilter();
  FillTypeFilter();
  m_close.Load(270, 30, 0, L"PNG");
  m_close.SetAutoSize(true);

  levelIcons_.Create(20, 20, ILC_COLORDDB | ILC_MASK, 3, 3);
  // The order of adding fixes the image indexes: 241 becomes 0, 243 becomes 1 and 239 becomes 2.
  for (const UINT icon : {241u, 243u, 239u}) levelIcons_.Add(LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(icon)));
  grid_.LoadGridXML(CGridFaceManager::Instance()->GetGridFace(CGridFaceManager::Grid_CloudCheckResult));
  grid_.SetImageList(&levelIcons_);
  grid_.EnableTitleTips(FALSE);
  grid_.SetEditable(FALSE);
  return TRUE;
}

// Refills the tree's floor names and the combo in one pass, so both know the same floors, and puts
// the filter back to all. The shorter of the two arrays sets the end.
void CDlgCloudResultBase::FillFloorFilter() {
  CUIntArray ids;
  CStringArray names;
  CAccessProject_FloorTable().GetFloorInfo_FloorID_LCMC(ids, names);
  tree_.floorNames.RemoveAll();
  m_floor.ResetContent();
  AddItem(m_floor, L"全部楼层", -1);
  for (int i = 0; i < ids.GetSize() && i < names.GetSize(); ++i) {
    const int id = static_cast<int>(ids[i]);
    tree_.floorNames.Add(id, names[i]);
    CString text;
    // Pads the name to two characters: "3" gives "3  层" and "12" gives "12 层".
    text.Format(L"%-2s 层", names[i].GetString());
    AddItem(m_floor, text, id);
  }
  m_floor.SetCurSel(0);
}

// Cleared first, so that repeated reloads do not pile up the same ids.
void CDlgCloudResultBase::LoadShowIds() {
  tree_.ClearShowIds();
  const modelcheck::KeyedIntArray& shows = CCheckRegistry::Instance()->Context().comShowOrder;
  for (int i = 0; i < shows.GetSize(); ++i) tree_.AddShowId(shows.GetKeyAt(i), shows.GetValueAt(i));
}

// The names map takes the codes of the edition's catalogue, while the combo offers only the
// multiples of 100: 300 would get an entry, 302 only a name. In the rebar edition 313 is replaced
// by 302, 303 and 308, and 314 by 304 and 305.
void CDlgCloudResultBase::FillTypeFilter() {
  const bool rebar = IsCloudRebarEdition();
  CStringArray codes;
  if (rebar)
    CGJ_GJType_ListArray::Instance()->GetAllComTypeArray(codes);
  else
    CGJType_ListArray::Instance()->GetAllComTypeArray(codes);
  tree_.typeNames.RemoveAll();
  m_type.ResetContent();
  AddItem(m_type, L"全部构件", -1);
  for (int i = 0; i < codes.GetSize(); ++i) {
    const int code = _wtoi(codes[i]);
    CString name;
    if (!rebar) {
      name = CGJType_ListArray::GetComTypeName(code);
      tree_.typeNames.Add(code, name);
    } else if (code == 313) {
      for (const GroupWall& w : kConcreteWalls) tree_.typeNames.Add(w.code, w.name);
    } else if (code == 314) {
      for (const GroupWall& w : kMasonryWalls) tree_.typeNames.Add(w.code, w.name);
    } else {
      name = CGJ_GJType_ListArray::GetComTypeName(code);
      tree_.typeNames.Add(code, name);
    }
    // For 313 and 314 name is still empty here, but neither is a multiple of 100, so no blank
    // entry appears.
    if (code % 100 == 0) AddItem(m_type, name, code);
  }
  m_type.SetCurSel(0);
}

void CDlgCloudResultBase::ReadFilters() {
  tree_.typeFilter = SelectedData(m_type);
  tree_.floorFilter = SelectedData(m_floor);
  tree_.levelFilter = SelectedData(m_level);
}

void CDlgCloudResultBase::ClearResults() { tree_.ClearResults(); }

// The rebuild comes last because it reads the combos and tables filled before it. SetCurSel sends
// no CBN_SELCHANGE, so the refills do not set off rebuilds of their own. Order and level keep the
// user's choice.
int CDlgCloudResultBase::ReloadView() {
  FillFloorFilter();
  LoadShowIds();
  FillTypeFilter();
  return RebuildTree();
}

// The filters must be read before Rebuild, which works from the tree's own fields. The result is 1
// even when no row passes.
int CDlgCloudResultBase::RebuildTree() {
  ReadFilters();
  tree_.Rebuild(m_order.GetCurSel() == 0 ? CCloudResultTree::kByRule : CCloudResultTree::kByComponent);
  BindRows();
  return 1;
}

// One depth byte per row goes to the grid, capped at 255 so that a depth of 300 would not wrap
// round to 44. SetDataSet also makes the "enable" cells check boxes again.
void CDlgCloudResultBase::BindRows() {
  grid_.SetDataSet(&tree_.rows);
  std::vector<BYTE> levels;
  levels.reserve(static_cast<std::size_t>(tree_.depths.GetSize()));
  for (int i = 0; i < tree_.depths.GetSize(); ++i)
    levels.push_back(static_cast<BYTE>(std::min<UINT>(tree_.depths[i], 255)));
  grid_.SetTreeInfo(0, levels.data(), static_cast<int>(levels.size()));
  grid_.GetTreeColumn().TreeDisplayOutline(6);
}

HBRUSH CDlgCloudResultBase::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
  if (ctlColor == CTLCOLOR_DLG) return whiteBrush_;
  const int id = wnd ? wnd->GetDlgCtrlID() : 0;
  // Relies on the four combos' ids lying between ORDER and TYPE; a control given an id in that
  // range turns white as well.
  if (id >= IDC_CLOUDRESULT_ORDER && id <= IDC_CLOUDRESULT_TYPE) {
    if (dc) dc->SetBkColor(kWhite);
    return whiteBrush_;
  }
  if (id == IDC_CLOUDRESULT_RECHECK) {
    if (dc) dc->SetBkColor(CProjectVar::Instance()->GetCloudCheckBarColor());
    return barBrush_;
  }
  if (id == IDC_CLOUDRESULT_KAITI) {
    // Made on first use and kept as a member, since the font must outlive this call while the
    // control draws with it. The size is in tenths of a point: 112 is 11.2 pt.
    if (!kaitiFont_.GetSafeHandle()) kaitiFont_.CreatePointFont(112, L"华文楷体");
    if (dc) {
      dc->SelectObject(&kaitiFont_);
      dc->SetBkColor(kWhite);
    }
    return GetBackgroundBrush();
  }
  return CDialog_Common::OnCtlColor(dc, wnd, ctlColor);
}

// Reporting the client area as caption lets the user drag the window by its face. The point is in
// screen coordinates, hence the conversion of the rectangle.
LRESULT CDlgCloudResultBase::OnNcHitTest(CPoint point) {
  CRect client;
  GetClientRect(&client);
  ClientToScreen(&client);
  if (client.PtInRect(point)) return HTCAPTION;
  return CDialog_Common::OnNcHitTest(point);
}

// Constructing the CPaintDC validates the update region; without it Windows would keep sending
// WM_PAINT.
void CDlgCloudResultBase::OnPaint() { CPaintDC dc(this); }
