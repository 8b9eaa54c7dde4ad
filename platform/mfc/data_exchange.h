// Dialog data exchange in the class library's form: DoDataExchange calls
// DDX_ functions that copy between members and controls in the direction
// UpdateData asks for. A value that fails validation shows the class
// library's message through the UI driver, puts the focus on the control
// and makes UpdateData answer FALSE, so the dialog stays open.
#pragma once
#include <stdexcept>

#include "platform/mfc/wnd.h"

// A failed validation: the user has been told; UpdateData answers FALSE.
class CUserException : public std::exception {
 public:
  const char* what() const noexcept override { return "validation failed"; }
};

// A DDX call that names a control the dialog does not have, or cannot
// attach its object to it: a fault of the dialog's code or template.
class CDdxControlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  HWND m_hWndLastControl = nullptr;
  BOOL m_bEditLastControl = FALSE;

  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id);
  // Focuses the last control (selecting an edit's text) and throws CUserException.
  [[noreturn]] void Fail();
};

// The class library's messages of a failed number (its string resources).
inline constexpr const wchar_t* kParseIntPrompt = L"请输入一个整数。";
inline constexpr const wchar_t* kParseUIntPrompt = L"请输入一个正整数。";
inline constexpr const wchar_t* kParseRealPrompt = L"请输入一个数字。";

void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, short& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// value: the index of the checked radio button of the group that starts at id, -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBString(CDataExchange* dx, int id, CString& value);

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars);
void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum);
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minimum, UINT maximum);
void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minimum, double maximum);
