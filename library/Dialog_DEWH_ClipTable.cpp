/*
 * Shows the clipboard's table in a list, lets the user assign columns to fields by a right-click
 * menu, and writes the rows into the target set on OK. The mode set before opening selects the
 * choice list, the headings and the block of menu commands. The list itself is the working copy:
 * rows deleted there are missing from the paste. The path of a choice runs from the click, which
 * notes the column, through the menu command, which records it in columnOfChoice_.
 */
#include "library/Dialog_DEWH_ClipTable.h"

#include "library/LibraryUi.h"
#include "platform/win/clipboard.h"
#include "resources/resource.h"

namespace {
// The bill choices have indexes 0 to 4, so the last command is the first plus 4. A longer choice
// list needs a higher value here, or its added commands won't reach OnChoice.
constexpr UINT kLastChoiceCommand = ID_CLIP_BILL_FIRST + 4;
}  // namespace

BEGIN_MESSAGE_MAP(CDialog_DEWH_ClipTable, CAcUiDialog)
  ON_BN_CLICKED(IDC_CLIPTABLE_DELETEROW, &CDialog_DEWH_ClipTable::OnDeleteSelectedRow)
  ON_NOTIFY(NM_RCLICK, IDC_CLIPTABLE_LIST, &CDialog_DEWH_ClipTable::OnListRClick)
  ON_COMMAND_RANGE(ID_CLIP_QUOTA_FIRST, kLastChoiceCommand, &CDialog_DEWH_ClipTable::OnChoice)
  ON_MESSAGE(WM_ACAD_KEEPFOCUS, &CDialog_DEWH_ClipTable::OnKeepFocus)
END_MESSAGE_MAP()

CDialog_DEWH_ClipTable::CDialog_DEWH_ClipTable(CWnd* parent) : CAcUiDialog(IDD_DEWH_CLIPTABLE, parent) {}

void CDialog_DEWH_ClipTable::DoDataExchange(CDataExchange* dx) {
  CAcUiDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_CLIPTABLE_LIST, m_list);
}

BOOL CDialog_DEWH_ClipTable::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP |
                          LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
  if (mode_ == 0) LoadClipboardDe();
  else LoadClipboardQd();
  return TRUE;
}

UINT CDialog_DEWH_ClipTable::FirstCommand() const { return mode_ ? ID_CLIP_BILL_FIRST : ID_CLIP_QUOTA_FIRST; }

void CDialog_DEWH_ClipTable::LoadClipboardDe() { LoadClipboard(false); }
void CDialog_DEWH_ClipTable::LoadClipboardQd() { LoadClipboard(true); }

void CDialog_DEWH_ClipTable::LoadClipboard(bool billMode) {
  const auto text = qzplat::ClipboardText();
  const library::ClipTable table = library::ParseClipTable(text ? CString(text->c_str()) : CString());
  // After a refusal, or with one column or less, the list stays empty and columns_ stays 0, which
  // turns off the column menu.
  if (!table.error.IsEmpty()) {
    library::Say(table.error);
    return;
  }
  if (table.columns <= 1) return;
  columns_ = table.columns;
  columnOfChoice_.assign(library::ClipChoices(billMode).size(), -1);
  m_list.InsertColumn(0, L"序号", LVCFMT_LEFT, 1);
  // List column 0 is the leading "序号" column, so table column c stands in list column c + 1.
  for (int c = 0; c < columns_; ++c) m_list.InsertColumn(c + 1, billMode ? L"清单编号" : L"编号", LVCFMT_LEFT, 100);
  int row = 0;
  for (const auto& cells : table.rows) {
    m_list.InsertItem(row, L"");
    for (int c = 0; c < columns_; ++c) m_list.SetItemText(row, c + 1, cells[static_cast<std::size_t>(c)]);
    ++row;
  }
}

void CDialog_DEWH_ClipTable::OnDeleteSelectedRow() {
  const int mark = m_list.GetSelectionMark();
  // The selection mark is -1 while no row is marked, hence the lower bound.
  if (mark >= 0 && mark < m_list.GetItemCount()) m_list.DeleteItem(mark);
}

void CDialog_DEWH_ClipTable::OnListRClick(NMHDR* nm, LRESULT* result) {
  *result = 0;
  const auto* item = reinterpret_cast<const NMITEMACTIVATE*>(nm);
  // A click on list column 0 or outside the table's columns opens no menu.
  if (columns_ <= 1 || item->iSubItem < 1 || item->iSubItem > columns_) return;
  menuColumn_ = item->iSubItem - 1;
  CMenu menu;
  menu.CreatePopupMenu();
  const auto& choices = library::ClipChoices(mode_ != 0);
  for (std::size_t j = 0; j < choices.size(); ++j) {
    const bool chosen = columnOfChoice_[j] == menuColumn_;
    // The command is the mode's first id plus the choice index; OnChoice reverses this.
    menu.AppendMenu(MF_STRING | (chosen ? MF_CHECKED : 0), FirstCommand() + j, choices[j].text);
  }
  POINT at{};
  ::GetCursorPos(&at);
  menu.TrackPopupMenu(TPM_LEFTALIGN, at.x, at.y, this);
}

// Example: column 2 fills choice 1 and the user now picks choice 3 for it. Choice 1 goes back to
// -1 and choice 3 becomes 2. If choice 3 had another column before, that one is overwritten, so a
// field has at most one column too.
void CDialog_DEWH_ClipTable::OnChoice(UINT command) {
  // The command range covers both modes. A command below this mode's first id would wrap around in
  // the unsigned subtraction.
  if (menuColumn_ < 0 || command < FirstCommand()) return;
  const std::size_t j = command - FirstCommand();
  if (j >= columnOfChoice_.size()) return;
  // A column fills one field: the choice it had before lets go of it.
  for (int& c : columnOfChoice_)
    if (c == menuColumn_) c = -1;
  // Choice 0 means no field, so picking it just clears the column's assignment.
  if (j != 0) columnOfChoice_[j] = menuColumn_;
  menuColumn_ = -1;
}

void CDialog_DEWH_ClipTable::OnOK() {
  // An empty list has nothing to paste; the dialog reports it and ends as cancelled.
  if (m_list.GetItemCount() == 0) {
    library::Say(L"记录为空，粘贴失败!");
    CAcUiDialog::OnCancel();
    return;
  }
  // The table is rebuilt from the list, with the same column shift as when it was filled.
  library::ClipTable shown;
  shown.columns = columns_;
  for (int r = 0; r < m_list.GetItemCount(); ++r) {
    shown.rows.emplace_back();
    for (int c = 0; c < columns_; ++c) shown.rows.back().push_back(m_list.GetItemText(r, c + 1));
  }
  const auto rows = library::MapClipRows(shown, mode_ != 0, columnOfChoice_);
  if (rows.empty()) {
    // Nothing would be pasted: say so and let the user choose the columns.
    library::Say(L"没有指定粘贴的列,请在列上单击右键选择!");
    return;
  }
  // Without a target the dialog still closes with OK and writes nothing.
  if (target_) {
    for (const auto& values : rows) {
      const int row = target_->InsertRow(0);
      for (const auto& [field, text] : values) target_->SetAsString(field, row, text);
    }
  }
  CAcUiDialog::OnOK();
}
