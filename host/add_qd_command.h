// HOSTADDQD CODE [TAKEN,TAKEN...]: opens the module's new-bill dialog
// (添加新清单), which no command of the module opens, with the bill code
// CODE and the bill numbers TAKEN the opener knows to be in use. The host
// finds the dialog through the symbol qzShowAddQdDialog that the loaded
// module exports, so it includes nothing of the module; the module prints
// the choice.
#pragma once

namespace qzhost {

void AddAddQdCommand();

}  // namespace qzhost
