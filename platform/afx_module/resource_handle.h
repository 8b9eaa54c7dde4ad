// The class library's current resource module: where dialog templates,
// menus and strings load from. The document manager's push and pop of a
// module's resource handle change it.
#pragma once
#include "platform/win/windef.h"

// Null (the program itself) until something sets it.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);
