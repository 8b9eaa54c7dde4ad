#include "tools/private_attr_logic.h"

#include "common/NotAvailable.h"

// Until the private attributes land, the command only says so.
void CPrivateAttrLogic::AdjustPrivateAttr() { PrintCommandNotAvailable(L"DOCMD_PRIVATEATTRTZ"); }
