// COleVariant: a variant that clears itself.
#pragma once
#include "platform/ole/oaidl.h"

class COleVariant : public VARIANT {
 public:
  COleVariant() = default;
  // vtSrc VT_I2 (the default), VT_I4 or VT_BOOL.
  COleVariant(short value, VARTYPE vtSrc = VT_I2);
  COleVariant(long value, VARTYPE vtSrc = VT_I4);
  COleVariant(double value);
  COleVariant(const wchar_t* text);
  COleVariant(const CString& text) : COleVariant(text.GetString()) {}
  COleVariant(const VARIANT& other) : VARIANT(other) {}
  ~COleVariant() { VariantClear(this); }
};
