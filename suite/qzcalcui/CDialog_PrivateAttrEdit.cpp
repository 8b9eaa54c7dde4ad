/*
 * Lets the user set bottom and top elevations for a group of entities. The dialog is laid out in
 * code, filled from the first entity, and checked on OK before any entity is written. An empty
 * field means that each entity keeps its own value, which is passed on as a null pointer.
 */
#include "suite/qzcalcui/CDialog_PrivateAttrEdit.h"

#include "platform/res/resource_model.h"
#include "platform/text/crt.h"
#include "suite/qzarxcore/CQzAcDbOpenAction.h"
#include "suite/qzentities/CQzAcEntity.h"
#include "suite/qzprojdata/messagebox/UIFunction_MessageBox.h"
#include "suite/qzshared/text/qzcommon_text.h"

namespace {

// Rounds to three decimals, so a field may show less precision than the entity holds.
CString Number(double v) {
  CString text;
  text.Format(L"%.3f", v);
  return qzcommon::TrimNumberText(text);
}

}  // namespace

CDialog_PrivateAttrEdit::CDialog_PrivateAttrEdit(UINT idd, const AcDbObjectIdArray& ids)
    : CCodeTemplateDialog(idd, nullptr), idd_(idd), ids_(ids) {}

INT_PTR CDialog_PrivateAttrEdit::DoModal() {
  // A dialog whose window already exists is not run a second time.
  if (m_hWnd) return -1;
  qzplat::res::DialogTemplate t = NewTemplate(idd_, idd_ == kRebarIdd ? L"钢筋私有属性" : L"私有属性");
  t.items.push_back(Item(L"LTEXT", L"Static", L"", kCountId, SS_LEFT, 7, 7, 166, 10));
  t.items.push_back(Item(L"LTEXT", L"Static", L"底标高(mm):", -1, SS_LEFT, 7, 26, 60, 10));
  t.items.push_back(Item(L"EDITTEXT", L"Edit", L"", kBottomId, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 70, 24, 103, 12));
  t.items.push_back(Item(L"LTEXT", L"Static", L"顶标高(mm):", -1, SS_LEFT, 7, 44, 60, 10));
  t.items.push_back(Item(L"EDITTEXT", L"Edit", L"", kTopId, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 70, 42, 103, 12));
  t.items.push_back(Item(L"DEFPUSHBUTTON", L"Button", L"确定", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 66, 64, 50, 14));
  t.items.push_back(Item(L"PUSHBUTTON", L"Button", L"取消", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 123, 64, 50, 14));
  t.cx = 180;
  t.cy = 85;
  return RunModal(t);
}

BOOL CDialog_PrivateAttrEdit::OnInitDialog() {
  CDialog::OnInitDialog();
  CString count;
  count.Format(L"已选 %d 个构件", ids_.length());
  SetDlgItemText(kCountId, count);
  if (!ids_.isEmpty()) {
    // Only the first entity supplies the shown values; the others may differ. Whatever stays in a
    // field is written to all of them on OK. If the first cannot be opened, the fields stay blank.
    TQzAcDbOpenAcTion<CQzAcEntity> first(ids_[0]);
    if (first) {
      SetDlgItemText(kBottomId, Number(first->GetDiBG()));
      SetDlgItemText(kTopId, Number(first->GetDingBG()));
    }
  }
  return TRUE;
}

// Returns how many entities accepted the change; those that do not open or refuse the values are
// passed over.
int CDialog_PrivateAttrEdit::WriteElevations(const AcDbObjectIdArray& ids, const double* bottom, const double* top) {
  int written = 0;
  for (const AcDbObjectId& id : ids) {
    TQzAcDbOpenAcTion<CQzAcEntity> ent(id, AcDb::kForWrite);
    if (!ent) continue;
    // The missing bound is read from each entity in turn. With only top given as 3200, entities at
    // 0..2900 and 100..3000 become 0..3200 and 100..3200.
    const double lo = bottom ? *bottom : ent->GetDiBG();
    const double hi = top ? *top : ent->GetDingBG();
    if (ent->SetBG(lo, hi) == Acad::eOk) ++written;
  }
  return written;
}

void CDialog_PrivateAttrEdit::OnOK() {
  CString bottomText, topText;
  GetDlgItemText(kBottomId, bottomText);
  GetDlgItemText(kTopId, topText);
  bottomText.Trim();
  topText.Trim();
  // Both texts are checked before anything is written. Returning without the base OnOK leaves the
  // dialog open for correction.
  for (const CString* text : {&bottomText, &topText})
    if (!text->IsEmpty() && !qzcommon::IsNumeric(*text)) {
      UIFunction::QZMessageBox(L"标高须为数字(毫米)。", L"", 0);
      return;
    }
  // An empty text also reads as 0, so the code below tests the text, not the number, to tell
  // whether a value was given.
  const double bottom = _wtof(bottomText), top = _wtof(topText);
  // The order is checked only when both fields are filled; equal elevations pass.
  if (!bottomText.IsEmpty() && !topText.IsEmpty() && top < bottom) {
    UIFunction::QZMessageBox(L"顶标高不能低于底标高。", L"", 0);
    return;
  }
  // The pointers refer to locals of this method, which outlive the call.
  written_ = WriteElevations(ids_, bottomText.IsEmpty() ? nullptr : &bottom, topText.IsEmpty() ? nullptr : &top);
  CDialog::OnOK();
}

namespace InterfaceOfUI {

// The result tells whether the dialog was confirmed with OK, not whether any entity changed. An
// empty selection shows no dialog and gives 0.
int ShowPrivateDlg(const AcDbObjectIdArray& ids) {
  if (ids.isEmpty()) return 0;
  CDialog_PrivateAttrEdit dialog(CDialog_PrivateAttrEdit::kQuantityIdd, ids);
  return dialog.DoModal() == IDOK ? 1 : 0;
}

}  // namespace InterfaceOfUI
