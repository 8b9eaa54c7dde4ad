// The rebar edition's calculation UI functions that the component tools call.
#pragma once
#include "platform/acad/db/object_id.h"

namespace CGJ_Function {

// Edits the entities' private attributes in the rebar edition's dialog
// (30202): 1 after OK, 0 after Cancel or without entities.
int ShowPrivateDlg(AcDbObjectIdArray ids);

}  // namespace CGJ_Function
