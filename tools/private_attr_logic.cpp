#include "tools/private_attr_logic.h"

#include "app/not_available.h"

// Until the private attributes land, the command only says so.
void CPrivateAttrLogic::AdjustPrivateAttr() { PrintCommandNotAvailable(L"DOCMD_PRIVATEATTRTZ"); }
