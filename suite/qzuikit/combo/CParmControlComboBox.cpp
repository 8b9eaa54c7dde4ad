/*
 * Keeps names and values in two parallel lists and adds the names to the box in the same order, so
 * one position serves both. SetDataList and SetValueArray replace the lists and refill the box;
 * SetValue and GetValue convert through the position. This needs a box that does not sort its
 * entries.
 */
#include "suite/qzuikit/combo/CParmControlComboBox.h"

IMPLEMENT_DYNCREATE(CParmControlComboBox, CComboBox)

CParmControlComboBox::CParmControlComboBox() = default;

void CParmControlComboBox::Refill() {
  if (!m_hWnd) return;
  ResetContent();
  for (const CString& name : names_) AddString(name);
}

void CParmControlComboBox::SetDataList(const CString& list) {
  names_.clear();
  values_.clear();
  int start = 0;
  while (start <= list.GetLength()) {
    int end = list.Find(L';', start);
    if (end < 0) end = list.GetLength();
    const CString pair = list.Mid(start, end - start);
    if (!pair.IsEmpty()) {
      // For "12\C12;8" the first entry has value 12 and name C12; the second has 8 for both.
      const int slash = pair.Find(L'\\');
      values_.push_back(slash < 0 ? pair : pair.Left(slash));
      names_.push_back(slash < 0 ? pair : pair.Mid(slash + 1));
    }
    start = end + 1;
  }
  Refill();
}

void CParmControlComboBox::SetValueArray(const CStringArray& names, const CStringArray& values) {
  names_.clear();
  values_.clear();
  for (INT_PTR i = 0; i < names.GetSize(); ++i) {
    names_.push_back(names[i]);
    // A name without a value stands for itself.
    values_.push_back(i < values.GetSize() ? values[i] : names[i]);
  }
  Refill();
}

void CParmControlComboBox::SetValue(const CString& value) {
  for (std::size_t i = 0; i < values_.size(); ++i) {
    if (values_[i] == value) {
      SetCurSel(static_cast<int>(i));
      return;
    }
  }
  SetCurSel(-1);
  // The low two style bits hold the box kind; a drop-down list has no edit text to set.
  if ((GetStyle() & 0x3) != CBS_DROPDOWNLIST) SetWindowText(value);
}

CString CParmControlComboBox::GetValue() const {
  const int sel = GetCurSel();
  if (sel >= 0 && static_cast<std::size_t>(sel) < values_.size()) return values_[static_cast<std::size_t>(sel)];
  if ((GetStyle() & 0x3) == CBS_DROPDOWNLIST) return CString();
  CString text;
  GetWindowText(text);
  return text;
}
