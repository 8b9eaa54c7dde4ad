#include "tools/block_gj_logic.h"

#include "common/NotAvailable.h"

// Until the block components land, the command only says so.
void CBlockGjLogic::ShowBlockGjDialog() { PrintCommandNotAvailable(L"DOGJOP_BLOCKGJ"); }
