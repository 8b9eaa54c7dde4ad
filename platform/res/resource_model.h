// A module's resources as its resource script declares them: dialog
// templates, menus, the string table and references to image files.
// Dialog, menu, string and image ids live in separate spaces, keyed by
// kind (an id may name a dialog and a menu at once).
#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/windef.h"

namespace qzplat::res {

struct DialogItemTemplate {
  std::wstring statement;   // the script's keyword: "PUSHBUTTON", "CONTROL"...
  std::wstring className;   // "Button", "Edit", "Static", "SysTreeView32", "CGridCtrl"...
  std::wstring text;        // caption, or the image resource of an ICON item
  int id = 0;
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  int line = 0;
};

struct DialogTemplate {
  UINT id = 0;
  bool extended = false;  // DIALOGEX
  std::wstring caption;
  DWORD style = 0;
  DWORD exStyle = 0;
  int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  std::wstring fontName;
  int pointSize = 0;  // 0 without a FONT statement
  std::optional<UINT> menu;
  std::wstring windowClass;
  std::vector<DialogItemTemplate> items;
  int line = 0;
};

struct MenuItemTemplate {
  std::wstring text;
  UINT id = 0;
  UINT flags = 0;  // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_DISABLED, MF_CHECKED...
  std::vector<MenuItemTemplate> children;  // of a pop-up
};

struct MenuTemplate {
  UINT id = 0;
  std::vector<MenuItemTemplate> items;
  int line = 0;
};

// A resource held in a file beside the script: PNG, ICON, BITMAP, CURSOR,
// or any other type the script names.
struct FileResource {
  std::wstring type;  // upper case
  UINT id = 0;
  std::wstring path;  // resolved, in the resources folder
  int line = 0;
};

class ResourceSet {
 public:
  const DialogTemplate* FindDialog(UINT id) const;
  const MenuTemplate* FindMenu(UINT id) const;
  const std::wstring* FindString(UINT id) const;
  const FileResource* FindFile(const std::wstring& type, UINT id) const;
  // The value of a symbol of the script's header.
  std::optional<int> Symbol(const std::wstring& name) const;
  const std::wstring& ScriptPath() const { return scriptPath_; }
  std::size_t DialogCount() const { return dialogs_.size(); }

  // Filled by the parser.
  std::wstring scriptPath_;
  std::map<UINT, DialogTemplate> dialogs_;
  std::map<UINT, MenuTemplate> menus_;
  std::map<UINT, std::wstring> strings_;
  std::map<std::pair<std::wstring, UINT>, FileResource> files_;
  std::map<std::wstring, int> symbols_;
};

}  // namespace qzplat::res
