#include "app/other_item_editor_slot.h"

#include "app/not_available.h"

// Until the editor window lands there is no editor to show or destroy; the
// command says so instead.
void ShowNewOtherItemEditor() { PrintCommandNotAvailable(L"BJQTXM"); }
void DestroyOtherItemEditor() {}
bool HasOtherItemEditor() { return false; }
