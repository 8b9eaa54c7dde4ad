/*
 * Turns a line typed at the AutoCAD prompt into a path, adding the start folder and the default
 * extension where they apply.
 */
#include "suite/qzuikit/ui/CQZFileDialogEx.h"

#include "platform/acad/ed/editor_input.h"

CString CQZFileDialogEx::GetFilePath(const FileDialogInfo& info) {
  wchar_t answer[1024] = {0};
  CString prompt = L"\n" + info.title;
  if (!info.prompt.IsEmpty()) prompt += L"(" + info.prompt + L")";
  prompt += L": ";
  // The first argument 1 lets the answer contain spaces, so Enter ends it.
  if (acedGetString(1, prompt, answer, 1024) != RTNORM) return L"";
  CString path(answer);
  path.Trim();
  if (path.IsEmpty()) return L"";
  const bool absolute = path[0] == L'\\' || path[0] == L'/';
  if (!absolute && !info.startFolder.IsEmpty()) path = info.startFolder + L"\\" + path;
  // Case is ignored: with ".dwg", "plan.DWG" stays as it is and "plan" becomes "plan.dwg".
  if (info.first == 1 && !info.defaultExt.IsEmpty() && path.Right(info.defaultExt.GetLength()).CompareNoCase(info.defaultExt) != 0)
    path += info.defaultExt;
  return path;
}
