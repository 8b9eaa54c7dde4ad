#include "tools/quantity_check_db.h"

#include "common/NotAvailable.h"

// Until the region check lands, the command only says so.
void BuildQuantityCheckDb() { PrintCommandNotAvailable(L"QYGJJY"); }
