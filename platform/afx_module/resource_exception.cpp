#include "platform/afx_module/resource_exception.h"

CString CResourceException::Message() const { return CString(L"无法创建或找到所需的资源。"); }

void AfxThrowResourceException() { throw new CResourceException; }
