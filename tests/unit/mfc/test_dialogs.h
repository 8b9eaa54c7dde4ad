// Dialogs of the test resources, written as the module writes its own.
#pragma once
#include "tests/unit/mfc/ui_test_support.h"

namespace uitest {

// Like the module's input dialogs: a label and a number.
class ValueDialog : public CDialog {
 public:
  explicit ValueDialog(CWnd* parent = nullptr) : CDialog(IDD_VALUE, parent) {}
  double value = 0;
  CString label = L"回填土厚度:";

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_VALUE_LABEL, label);
    DDX_Text(dx, IDC_VALUE, value);
  }
};

// A dialog that opens another one, with a check box, radio buttons and a combo.
class OuterDialog : public CDialog {
 public:
  explicit OuterDialog(CWnd* parent = nullptr) : CDialog(IDD_OUTER, parent) {}
  int all = 0;
  int radio = 0;
  CString combo;
  int checkSeenInHandler = -1;
  int innerResult = 0;
  double innerValue = 0;
  bool ownerDisabledWhileInner = false;

 protected:
  BOOL OnInitDialog() override {
    auto* box = static_cast<CComboBox*>(GetDlgItem(IDC_COMBO));
    for (const wchar_t* s : {L"柱", L"墙", L"梁"}) box->AddString(s);
    return CDialog::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Check(dx, IDC_ALL, all);
    DDX_Radio(dx, IDC_RADIO_QD, radio);
    DDX_CBString(dx, IDC_COMBO, combo);
  }
  void OnOpenInner() {
    ValueDialog inner(this);
    inner.value = 2.5;
    innerResult = static_cast<int>(inner.DoModal());
    innerValue = inner.value;
  }
  void OnAll() { checkSeenInHandler = static_cast<CButton*>(GetDlgItem(IDC_ALL))->GetCheck(); }
  DECLARE_MESSAGE_MAP()
};

// The grid class that templates name; registered as the module registers it.
inline void EnsureGridClass() {
  WNDCLASSW wc;
  if (GetClassInfoW(nullptr, L"CGridCtrl", &wc)) return;
  wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = &DefWindowProcW;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_WINDOW));
  wc.lpszClassName = L"CGridCtrl";
  RegisterClassW(&wc);
}

}  // namespace uitest
