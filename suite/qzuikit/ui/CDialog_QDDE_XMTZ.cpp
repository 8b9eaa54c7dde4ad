/*
 * Lets the user edit the values of a characteristics set in a dialog sized to its rows. DoModal
 * lays out the controls with empty edit boxes, OnInitDialog fills them once the window exists, and
 * OnOK copies them back. The three share the row count of ShownRows and the id rule for edit
 * boxes, so a change to either must suit all of them. The set is held by reference and must
 * outlive the dialog.
 */
#include "suite/qzuikit/ui/CDialog_QDDE_XMTZ.h"

#include <algorithm>

#include "suite/qzlibdata/fields/CQDAttTable.h"
#include "suite/qzlibdata/fields/CQDRuleIndex_mTable.h"

namespace {

using A = CQDAttTable::CFieldInfo;
using V = CQDRuleIndex_mTable::CVariableFieldInfo;

// Layout measures in dialog units, like all template coordinates, not pixels.
constexpr int kWidth = 230;
constexpr int kRowHeight = 16;
constexpr int kTop = 24;

}  // namespace

CDialog_QDDE_XMTZ::CDialog_QDDE_XMTZ(NDataModelDataSet& characteristics, const NDataModelDataSet* variables,
                                     const CString& qdid)
    : CCodeTemplateDialog(IDD, nullptr), characteristics_(characteristics), variables_(variables), qdid_(qdid) {}

// With 50 rows this gives 40, and rows 41 to 50 are neither shown nor written.
int CDialog_QDDE_XMTZ::ShownRows() const { return std::min(characteristics_.GetRowCount(), kMaxRows); }

INT_PTR CDialog_QDDE_XMTZ::DoModal() {
  qzplat::res::DialogTemplate t = NewTemplate(IDD, L"项目特征");
  const int rows = ShownRows();
  t.items.push_back(Item(L"LTEXT", L"Static", L"", kVariablesId, SS_LEFT, 7, 7, kWidth - 14, 10));
  for (int r = 1; r <= rows; ++r) {
    // Row 1 starts at 24 and row 3 at 24 + 2 * 16 = 56.
    const int y = kTop + (r - 1) * kRowHeight;
    t.items.push_back(Item(L"LTEXT", L"Static", characteristics_.GetAsString(A::m_parmname, r), -1, SS_LEFT, 7, y + 2,
                           80, 10));
    t.items.push_back(Item(L"EDITTEXT", L"Edit", L"", kFirstValueId + r - 1, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
                           90, y, kWidth - 97, 12));
  }
  // The buttons follow the last row: for 2 rows they start at 24 + 32 + 4 = 60 and the dialog is
  // 81 high. With no rows they move up to 28.
  const int buttons = kTop + rows * kRowHeight + 4;
  t.items.push_back(Item(L"DEFPUSHBUTTON", L"Button", L"确定", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, kWidth - 114,
                         buttons, 50, 14));
  t.items.push_back(Item(L"PUSHBUTTON", L"Button", L"取消", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, kWidth - 57,
                         buttons, 50, 14));
  t.cx = kWidth;
  t.cy = buttons + 21;
  return RunModal(t);
}

BOOL CDialog_QDDE_XMTZ::OnInitDialog() {
  CDialog::OnInitDialog();
  CString shown;
  if (variables_)
    for (int r = 1; r <= variables_->GetRowCount(); ++r) {
      if (!shown.IsEmpty()) shown += L"  ";
      shown += variables_->GetAsString(V::name, r) + L": " + variables_->GetAsString(V::value, r);
    }
  // Without variables, or with an empty set of them, the line shows the qdid text instead.
  if (shown.IsEmpty()) shown = qdid_;
  SetDlgItemText(kVariablesId, shown);
  for (int r = 1; r <= ShownRows(); ++r)
    SetDlgItemText(kFirstValueId + r - 1, characteristics_.GetAsString(A::m_parmvalue, r));
  return TRUE;
}

void CDialog_QDDE_XMTZ::OnOK() {
  // The boxes are read before the base class ends the dialog. Cancel does not come through here,
  // so the set then keeps its values.
  for (int r = 1; r <= ShownRows(); ++r) {
    CString value;
    GetDlgItemText(kFirstValueId + r - 1, value);
    characteristics_.SetAsString(A::m_parmvalue, r, value);
  }
  CDialog::OnOK();
}
