/*
 * Supplies the texts the call log shows for range objects and arguments, and during static
 * initialisation registers a factory for the application class, so that creating it by program id
 * yields an ApplicationObject.
 */
#include "suite/qzshared/excel/ExcelObjects.h"

#include "platform/ole/dispatch_driver.h"

namespace qzsuite::excel {

CString RangeObject::Describe() const {
  const wchar_t* name = kind == Kind::Range ? L"Range" : kind == Kind::Borders ? L"Borders" : L"Font";
  CString text;
  text.Format(L"%s(%s)", name, BoxText(box));
  return text;
}

CString DescribeArg(const VARIANT& v) {
  CString text;
  switch (v.vt) {
    case VT_I2: text.Format(L"%d", static_cast<int>(v.iVal)); break;
    case VT_I4: text.Format(L"%d", static_cast<int>(v.lVal)); break;
    case VT_R8: text.Format(L"%g", v.dblVal); break;
    case VT_BOOL: text = v.iVal ? L"True" : L"False"; break;
    case VT_BSTR: text.Format(L"\"%s\"", v.bstrVal); break;
    case VT_ERROR: text = v.scode == DISP_E_PARAMNOTFOUND ? CString(L"Omitted") : CString(L"Error"); break;
    // Any type without a case above reads as Empty, not only VT_EMPTY.
    default: text = L"Empty"; break;
  }
  return text;
}

namespace {

// The program id's class: a new application, or none when it cannot start.
const bool kRegistered = [] {
  qzplat::RegisterOleClass(L"Excel.Application", [](SCODE& sc) -> LPDISPATCH {
    auto app = StartApplication();
    if (!app) {
      sc = CO_E_CLASSSTRING;
      return nullptr;
    }
    // The object starts with refs_ at 1, and that reference passes to the caller.
    return new ApplicationObject(app);
  });
  return true;
}();

}  // namespace
}  // namespace qzsuite::excel
