// The one modeless other-items editor that BJQTXM opens (dialog 3999, owned
// by the host's frame). Each opening replaces the previous editor, whose
// unsaved edits go without a prompt; unload destroys it.
#pragma once

// Deletes any previous editor and shows a new one.
void ShowNewOtherItemEditor();
// Deletes the editor when there is one.
void DestroyOtherItemEditor();
bool HasOtherItemEditor();
