#include "platform/mfc/data_exchange.h"

#include <cfloat>
#include <climits>
#include <cwchar>
#include <iostream>

#include "platform/afx_module/afx_message_box.h"
#include "platform/mfc/window_manager.h"
#include "platform/text/encoding.h"

namespace {

std::wstring TextOf(HWND h) {
  CWnd* w = CWnd::FromHandle(h);
  CString text;
  if (w) w->GetWindowText(text);
  return text.str();
}

void SkipBlanks(const wchar_t*& p) {
  while (*p == L' ' || *p == L'\t') ++p;
}

// The class library's number check: blanks around one number and nothing
// else; a number that reads 0 must start with '0'.
bool ParseReal(const std::wstring& text, double& out) {
  const wchar_t* p = text.c_str();
  SkipBlanks(p);
  const wchar_t first = *p;
  wchar_t* end = nullptr;
  const double d = std::wcstod(p, &end);
  if (end == p || (d == 0.0 && first != L'0')) return false;
  p = end;
  SkipBlanks(p);
  if (*p) return false;
  out = d;
  return true;
}

// As the class library reads a long: 32 bits, saturating.
bool ParseLong(const std::wstring& text, long long& out, bool isUnsigned) {
  const wchar_t* p = text.c_str();
  SkipBlanks(p);
  const wchar_t first = *p;
  if (isUnsigned && first == L'-') return false;
  wchar_t* end = nullptr;
  long long v = std::wcstoll(p, &end, 10);
  if (end == p || (v == 0 && first != L'0')) return false;
  p = end;
  SkipBlanks(p);
  if (*p) return false;
  if (isUnsigned) v = std::min<long long>(v, UINT_MAX);
  else v = std::max<long long>(INT_MIN, std::min<long long>(v, INT_MAX));
  out = v;
  return true;
}

void SetText(HWND h, const CString& text) { ::SetWindowTextW(h, text.GetString()); }

template <class T>
void ExchangeInteger(CDataExchange* dx, int id, T& value, const wchar_t* format, bool isUnsigned, T low, T high) {
  HWND h = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) {
    long long v = 0;
    if (!ParseLong(TextOf(h), v, isUnsigned)) {
      AfxMessageBox(isUnsigned ? kParseUIntPrompt : kParseIntPrompt, MB_OK | MB_ICONEXCLAMATION);
      dx->Fail();
    }
    v = std::max<long long>(low, std::min<long long>(v, high));
    value = static_cast<T>(v);
  } else {
    CString text;
    text.Format(format, value);
    SetText(h, text);
  }
}

}  // namespace

HWND CDataExchange::PrepareCtrl(int id) {
  HWND h = m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->m_hWnd, id) : nullptr;
  if (!h) {
    throw CDdxControlError("data exchange with control " + std::to_string(id) + ", which the dialog does not have");
  }
  m_hWndLastControl = h;
  m_bEditLastControl = FALSE;
  return h;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND h = PrepareCtrl(id);
  m_bEditLastControl = TRUE;
  return h;
}

void CDataExchange::Fail() {
  if (m_bSaveAndValidate && m_hWndLastControl && ::IsWindow(m_hWndLastControl)) {
    ::SetFocus(m_hWndLastControl);
    if (m_bEditLastControl) ::SendMessage(m_hWndLastControl, EM_SETSEL, 0, -1);
  }
  throw CUserException();
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx(this, saveAndValidate);
  HWND& lockout = qzplat::wm::NotifyLockout();
  const HWND previous = lockout;
  lockout = m_hWnd;
  struct Restore {
    HWND& slot;
    HWND value;
    ~Restore() { slot = value; }
  } restore{lockout, previous};
  try {
    DoDataExchange(&dx);
    return TRUE;
  } catch (const CUserException&) {
    return FALSE;
  } catch (const CDdxControlError& e) {
    std::cerr << "UpdateData: " << e.what() << std::endl;
    return FALSE;
  }
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND h = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) value = CString(TextOf(h));
  else SetText(h, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
  ExchangeInteger<int>(dx, id, value, L"%d", false, INT_MIN, INT_MAX);
}
void DDX_Text(CDataExchange* dx, int id, long& value) {
  ExchangeInteger<long>(dx, id, value, L"%ld", false, INT_MIN, INT_MAX);
}
void DDX_Text(CDataExchange* dx, int id, short& value) {
  ExchangeInteger<short>(dx, id, value, L"%hd", false, SHRT_MIN, SHRT_MAX);
}
void DDX_Text(CDataExchange* dx, int id, UINT& value) {
  ExchangeInteger<UINT>(dx, id, value, L"%u", true, 0u, UINT_MAX);
}

void DDX_Text(CDataExchange* dx, int id, double& value) {
  HWND h = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) {
    double d = 0;
    if (!ParseReal(TextOf(h), d)) {
      AfxMessageBox(kParseRealPrompt, MB_OK | MB_ICONEXCLAMATION);
      dx->Fail();
    }
    value = d;
  } else {
    CString text;
    text.Format(L"%.*g", DBL_DIG, value);
    SetText(h, text);
  }
}

void DDX_Text(CDataExchange* dx, int id, float& value) {
  double d = value;
  HWND h = dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) {
    if (!ParseReal(TextOf(h), d)) {
      AfxMessageBox(kParseRealPrompt, MB_OK | MB_ICONEXCLAMATION);
      dx->Fail();
    }
    value = static_cast<float>(d);
  } else {
    CString text;
    text.Format(L"%.*g", FLT_DIG, d);
    SetText(h, text);
  }
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  HWND h = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    value = static_cast<int>(::SendMessage(h, BM_GETCHECK));
  } else {
    if (value < 0 || value > 2) value = 0;  // the class library's repair of a bad value
    ::SendMessage(h, BM_SETCHECK, static_cast<WPARAM>(value));
  }
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
  HWND h = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) value = -1;
  int index = 0;
  bool first = true;
  for (; h; h = ::GetWindow(h, GW_HWNDNEXT), first = false) {
    const DWORD style = static_cast<DWORD>(::GetWindowLongPtrW(h, GWL_STYLE));
    if (!first && (style & WS_GROUP)) break;
    if (!(::SendMessage(h, WM_GETDLGCODE) & DLGC_RADIOBUTTON)) continue;
    if (dx->m_bSaveAndValidate) {
      if (::SendMessage(h, BM_GETCHECK) != 0) value = index;
    } else {
      ::SendMessage(h, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED);
    }
    ++index;
  }
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (control.m_hWnd) return;
  HWND h = dx->PrepareCtrl(id);
  if (!control.SubclassWindow(h))
    throw CDdxControlError("control " + std::to_string(id) + " belongs to another object already");
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  HWND h = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) index = static_cast<int>(::SendMessage(h, CB_GETCURSEL));
  else ::SendMessage(h, CB_SETCURSEL, static_cast<WPARAM>(index));
}

namespace {
void ComboString(CDataExchange* dx, int id, CString& value, UINT find) {
  HWND h = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    value = CString(TextOf(h));
    return;
  }
  const LRESULT i = ::SendMessage(h, find, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
  if (i != CB_ERR) ::SendMessage(h, CB_SETCURSEL, static_cast<WPARAM>(i));
  else if ((::GetWindowLongPtrW(h, GWL_STYLE) & 0x3) != CBS_DROPDOWNLIST) SetText(h, value);
}
}  // namespace

void DDX_CBString(CDataExchange* dx, int id, CString& value) { ComboString(dx, id, value, CB_FINDSTRING); }
void DDX_CBStringExact(CDataExchange* dx, int id, CString& value) { ComboString(dx, id, value, CB_FINDSTRINGEXACT); }

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
  HWND h = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) index = static_cast<int>(::SendMessage(h, LB_GETCURSEL));
  else ::SendMessage(h, LB_SETCURSEL, static_cast<WPARAM>(index));
}

void DDX_LBString(CDataExchange* dx, int id, CString& value) {
  HWND h = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    const int i = static_cast<int>(::SendMessage(h, LB_GETCURSEL));
    value.Empty();
    if (i >= 0) {
      const int n = static_cast<int>(::SendMessage(h, LB_GETTEXTLEN, static_cast<WPARAM>(i)));
      std::wstring buffer(static_cast<std::size_t>(n) + 1, L'\0');
      ::SendMessage(h, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer.data()));
      buffer.resize(static_cast<std::size_t>(n));
      value = CString(std::move(buffer));
    }
  } else {
    ::SendMessage(h, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(value.GetString()));
  }
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
  if (dx->m_bSaveAndValidate && value.GetLength() > maxChars) {
    CString prompt;
    prompt.Format(L"请输入不超过 %d 个字符。", maxChars);
    AfxMessageBox(prompt, MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
  } else if (!dx->m_bSaveAndValidate && dx->m_hWndLastControl) {
    ::SendMessage(dx->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(maxChars));
  }
}

namespace {
template <class T>
void MinMax(CDataExchange* dx, T value, T minimum, T maximum, const wchar_t* format) {
  if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  CString prompt;
  prompt.Format(format, minimum, maximum);
  AfxMessageBox(prompt, MB_OK | MB_ICONEXCLAMATION);
  dx->Fail();
}
}  // namespace

void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum) {
  MinMax(dx, value, minimum, maximum, L"请输入 %d 到 %d 之间的整数。");
}
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minimum, UINT maximum) {
  MinMax(dx, value, minimum, maximum, L"请输入 %u 到 %u 之间的整数。");
}
void DDV_MinMaxDouble(CDataExchange* dx, const double& value, double minimum, double maximum) {
  MinMax(dx, value, minimum, maximum, L"请输入 %g 到 %g 之间的数字。");
}
