/*
 * Keeps at most one editor behind one pointer, which is null whenever there is none. Opening first
 * closes the previous editor, and both closing and failed openings end in DestroyOtherItemEditor,
 * which deletes the object and clears the pointer.
 */
#include "app/OtherItemEditorSlot.h"

#include "otheritems/ui/Dialog_EditOtherItem.h"
#include "platform/acad/ed/acut_printf.h"
#include "platform/afx_module/acad_frame.h"
#include "resources/resource.h"

namespace {
CDialog_EditOtherItem* g_otherItemEditor = nullptr;
}  // namespace

void ShowNewOtherItemEditor() {
  // False comes back only when an editor exists and stays, so the pointer is valid in this branch.
  if (!CloseOtherItemEditor(true)) {
    g_otherItemEditor->ShowWindow(SW_SHOW);
    return;
  }
  g_otherItemEditor = new CDialog_EditOtherItem(nullptr);
  if (!g_otherItemEditor->Create(IDD_EDITOTHERITEM, acedGetAcadFrame())) {
    acutPrintf(L"\n编辑其他项目窗口无法打开: %s", qzplat::LastDialogError().c_str());
    DestroyOtherItemEditor();
    return;
  }
  if (!g_otherItemEditor->IsLoaded()) {
    // The user was told why; an editor without rows has nothing to offer.
    DestroyOtherItemEditor();
    return;
  }
  g_otherItemEditor->CenterWindow(nullptr);
  g_otherItemEditor->ShowWindow(SW_SHOW);
}

bool CloseOtherItemEditor(bool mayStay) {
  // Without mayStay the edits are still offered, but the answer no longer matters.
  if (g_otherItemEditor && !g_otherItemEditor->SaveBeforeLeaving(mayStay) && mayStay) return false;
  DestroyOtherItemEditor();
  return true;
}

void DestroyOtherItemEditor() {
  delete g_otherItemEditor;
  g_otherItemEditor = nullptr;
}

bool HasOtherItemEditor() { return g_otherItemEditor != nullptr; }

CDialog_EditOtherItem* OtherItemEditor() { return g_otherItemEditor; }
