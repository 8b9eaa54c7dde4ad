#include "tools/quantity_check_db.h"

#include "app/not_available.h"

// Until the region check lands, the command only says so.
void BuildQuantityCheckDb() { PrintCommandNotAvailable(L"QYGJJY"); }
