// The one modeless other-items editor that BJQTXM opens (dialog 3999, owned
// by the host's frame). Each opening replaces the previous editor; before an
// editor goes, its unsaved edits are offered for saving.
#pragma once

class CDialog_EditOtherItem;

// Replaces any previous editor by a new one, shown; the caller has the
// module's resources pushed. When the user chooses to stay in the previous
// editor (or its rows cannot be saved), it stays and is shown again.
void ShowNewOtherItemEditor();
// Offers the editor's unsaved edits for saving ("是否保存修改过的数据";
// 取消 too when mayStay) and deletes it. False, with the editor kept, when
// mayStay and the user stays or the save fails. Without mayStay the editor
// always goes.
bool CloseOtherItemEditor(bool mayStay);
// Deletes the editor when there is one, without a question.
void DestroyOtherItemEditor();
bool HasOtherItemEditor();
// The editor; null when there is none.
CDialog_EditOtherItem* OtherItemEditor();
