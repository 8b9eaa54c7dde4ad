// Automation basics of the class library's world: the dispatch interface
// that an automation object hands out, the variant that carries its
// arguments, and the status codes of a failed call. Objects are reached in
// process; there is no marshalling and no type library.
#pragma once
#include <cstdint>

#include "platform/text/cstring.h"
#include "platform/win/windef.h"

using HRESULT = std::int32_t;
using SCODE = std::int32_t;
using VARTYPE = unsigned short;
using SHORT = short;

inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_I2 = 2;
inline constexpr VARTYPE VT_I4 = 3;
inline constexpr VARTYPE VT_R8 = 5;
inline constexpr VARTYPE VT_BSTR = 8;
inline constexpr VARTYPE VT_ERROR = 10;
inline constexpr VARTYPE VT_BOOL = 11;

inline constexpr HRESULT DISP_E_PARAMNOTFOUND = static_cast<HRESULT>(0x80020004u);
inline constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u);
inline constexpr HRESULT DISP_E_EXCEPTION = static_cast<HRESULT>(0x80020009u);
inline constexpr HRESULT DISP_E_BADINDEX = static_cast<HRESULT>(0x8002000Bu);
inline constexpr HRESULT RPC_E_DISCONNECTED = static_cast<HRESULT>(0x80010108u);
inline constexpr HRESULT CO_E_CLASSSTRING = static_cast<HRESULT>(0x800401F3u);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);

// One argument or result. Only the member of the tag is meaningful; texts
// (VT_BSTR) live in bstrVal.
struct VARIANT {
  VARTYPE vt = VT_EMPTY;
  SHORT iVal = 0;
  LONG lVal = 0;
  double dblVal = 0.0;
  SCODE scode = 0;
  CString bstrVal;
};
using VARIANTARG = VARIANT;

// Empties the variant (VT_EMPTY, its text freed).
HRESULT VariantClear(VARIANT* v);

// The dispatch interface, reference counted: whoever receives one from a
// getter owns one reference and releases it.
class IDispatch {
 public:
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  virtual ~IDispatch() = default;
};
using LPDISPATCH = IDispatch*;
