// The one modeless other-items editor that BJQTXM opens (dialog 3999, owned
// by the host's frame). Each opening replaces the previous editor, whose
// unsaved edits go without a prompt; unload destroys it.
#pragma once

class CDialog_EditOtherItem;

// Deletes any previous editor and shows a new one; the caller has the
// module's resources pushed.
void ShowNewOtherItemEditor();
// Deletes the editor when there is one.
void DestroyOtherItemEditor();
bool HasOtherItemEditor();
// The editor; null when there is none.
CDialog_EditOtherItem* OtherItemEditor();
