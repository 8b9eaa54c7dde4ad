// The class library's resource exception: a resource (a window class, a
// template, a menu) could not be made or found. Thrown from the heap like
// every exception of the class library; the catcher calls Delete().
#pragma once
#include "platform/mfc_file/afx_exception.h"

class CResourceException : public CException {
 protected:
  CString Message() const override;
};

[[noreturn]] void AfxThrowResourceException();
