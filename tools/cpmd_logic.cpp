#include "tools/cpmd_logic.h"

#include "common/NotAvailable.h"

// Until quick copy lands, the command only says so.
void CCpmdLogic::QuickCopy() { PrintCommandNotAvailable(L"QIUCKCOPY"); }
