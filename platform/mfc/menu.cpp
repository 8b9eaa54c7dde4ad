#include "platform/mfc/menu.h"

#include <atomic>
#include <cwchar>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/afx_module/resource_handle.h"
#include "platform/mfc/wnd.h"
#include "platform/res/module_resources.h"
#include "platform/ui_driver/ui_driver.h"
#include "platform/ui_driver/ui_menu_driver.h"

namespace {

struct MenuItem {
  UINT id = 0;
  std::wstring text;
  UINT flags = 0;  // MF_SEPARATOR, MF_POPUP, MF_GRAYED, MF_DISABLED, MF_CHECKED ...
  HMENU popup = nullptr;
};

struct MenuData {
  bool popupMenu = true;
  std::vector<MenuItem> items;
};

struct Menus {
  std::recursive_mutex mutex;
  std::map<HMENU, MenuData> menus;
  std::uintptr_t next = 0xB0000;
};

Menus& All() {
  static Menus m;
  return m;
}

MenuData* Data(HMENU h) {
  auto it = All().menus.find(h);
  return it == All().menus.end() ? nullptr : &it->second;
}

HMENU NewMenu(bool popup) {
  Menus& m = All();
  auto h = reinterpret_cast<HMENU>(m.next);
  m.next += 4;
  m.menus[h].popupMenu = popup;
  return h;
}

// The item at a position, or the first item with the command in the menu
// or its pop-ups; the menu holding it through owner.
MenuItem* Locate(HMENU menu, UINT item, UINT flags, HMENU* owner = nullptr, int depth = 0) {
  MenuData* d = Data(menu);
  if (!d || depth > 16) return nullptr;
  if (flags & MF_BYPOSITION) {
    if (item >= d->items.size()) return nullptr;
    if (owner) *owner = menu;
    return &d->items[item];
  }
  for (MenuItem& i : d->items) {
    if (!(i.flags & (MF_POPUP | MF_SEPARATOR)) && i.id == item) {
      if (owner) *owner = menu;
      return &i;
    }
    if (i.flags & MF_POPUP)
      if (MenuItem* found = Locate(i.popup, item, flags, owner, depth + 1)) return found;
  }
  return nullptr;
}

MenuItem MakeItem(UINT flags, UINT_PTR idOrPopup, LPCWSTR text) {
  MenuItem i;
  i.flags = flags & ~(MF_BYPOSITION | MF_APPEND | MF_INSERT | MF_CHANGE | MF_DELETE | MF_REMOVE);
  if (flags & MF_POPUP) i.popup = reinterpret_cast<HMENU>(idOrPopup);
  else i.id = static_cast<UINT>(idOrPopup);
  if (text && !(flags & MF_SEPARATOR) && !(flags & MF_BITMAP)) i.text = text;
  return i;
}

void Destroy(HMENU h, int depth) {
  MenuData* d = Data(h);
  if (!d || depth > 16) return;
  const std::vector<MenuItem> items = d->items;
  All().menus.erase(h);
  for (const MenuItem& i : items)
    if (i.flags & MF_POPUP) Destroy(i.popup, depth + 1);
}

HMENU Build(const std::vector<qzplat::res::MenuItemTemplate>& items, bool popup) {
  HMENU h = NewMenu(popup);
  for (const auto& t : items) {
    MenuItem i;
    i.text = t.text;
    i.flags = t.flags;
    i.id = t.id;
    if (t.flags & MF_POPUP) i.popup = Build(t.children, true);
    Data(h)->items.push_back(std::move(i));
  }
  return h;
}

void Describe(HMENU h, int depth, std::vector<qzplat::MenuLine>& out) {
  MenuData* d = Data(h);
  if (!d || depth > 16) return;
  for (const MenuItem& i : d->items) {
    qzplat::MenuLine line;
    line.id = i.id;
    line.text = i.text;
    line.depth = depth;
    line.separator = (i.flags & MF_SEPARATOR) != 0;
    line.popup = (i.flags & MF_POPUP) != 0;
    line.grayed = (i.flags & (MF_GRAYED | MF_DISABLED)) != 0;
    line.checked = (i.flags & MF_CHECKED) != 0;
    out.push_back(line);
    if (line.popup && !line.grayed) Describe(i.popup, depth + 1, out);
  }
}

}  // namespace

// ------------------------------------------------------------ user32

HMENU CreatePopupMenu() {
  std::lock_guard<std::recursive_mutex> lock(All().mutex);
  return NewMenu(true);
}

HMENU CreateMenu() {
  std::lock_guard<std::recursive_mutex> lock(All().mutex);
  return NewMenu(false);
}

BOOL DestroyMenu(HMENU menu) {
  std::lock_guard<std::recursive_mutex> lock(All().mutex);
  if (!Data(menu)) return FALSE;
  Destroy(menu, 0);
  return TRUE;
}

BOOL IsMenu(HMENU menu) {
  std::lock_guard<std::recursive_mutex> lock(All().mutex);
  return Data(menu) ? TRUE : FALSE;
}

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCWSTR text) {
  std::lock_guard<std::recursive_mutex> lock(All().mutex);
  MenuData* d = Data(menu);
  if (!d || ((flags & MF_POPUP) && !Data(reinterpret_cast<HMENU>(idOrPopup)))) return FALSE;
  d->items.push_back(MakeItem(flags, idOrPopup, text));
  return TRUE;
}

BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCWSTR text) {
  std::lock_guard<std::recursive_mutex> lock(All().mutex);
  MenuData* d = Data(menu);
  if (!d || ((flags & MF_POPUP) && !Data(reinterpret_cast<HMENU>(idOrPopup)))) return FALSE;
  if (flags & MF_BYPOSITION) {
    const std::size_t at = position > d->items.size() ? d->items.size() : position;
    d->items.insert(d->items.begin() + static_cast<std::ptrdiff_t>(at), MakeItem(flags, idOrPopup, text));
    return TRUE;
  }
  HMENU owner = nullptr;
  MenuItem* before = Locate(menu, position, MF_BYCOMMAND, &owner);
  if (!before) {
    d->items.push_back(MakeItem(flags, idOrPopup, text));
    return TRUE;
  }
  MenuData* od = Data(owner);
  const auto at = before - od->items.data();
  od->items.insert(od->items.begin() + at, MakeItem(flags, idOrPopup, text));
  return TRUE;
}

BOOL ModifyMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCWSTR text) {
  std::lock_guard<std::recursive_mutex> lock(All().mutex);
  MenuItem* item = Locate(menu, position, flags);
  if (!item) return FALSE;
  *item = MakeItem(flags, idOrPopup, text);
  return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
  std::lock_guard<std::recursive_mutex> lock(All().mutex);
  HMENU owner = nullptr;
  MenuItem* item = Locate(menu, position, flags, &owner);
  if (!item) return FALSE;
  MenuData* od = Data(owner);
  od->items.erase(od->items.begin() + (item - od->items.data()));
  return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
  std::lock_guard<std::recursive_mutex> lock(All().mutex);
  HMENU owner = nullptr;
  MenuItem* item = Locate(menu, position, flags, &owner);
  if (!item) return FALSE;
  const HMENU popup = (item->flags & MF_POPUP) ? item->popup : nullptr;
  MenuData* od = Data(owner);
  od->items.erase(od->items.begin() + (item - od->items.data()));
  if (popup) Destroy(popup, 0);
  return TRUE;
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  std::lock_guard<std::recursive_mutex> lock(All().mutex);
  MenuItem* i = Locate(menu, item, flags);
  if (!i) return static_cast<UINT>(-1);
  const UINT old = i->flags & (MF_GRAYED | MF_DISABLED);
  i->flags = (i->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  return old;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
  std::lock_guard<std::recursive_mutex> lock(All().mutex);
  MenuItem* i = Locate(menu, item, flags);
  if (!i) return static_cast<DWORD>(-1);
  const DWORD old = i->flags & MF_CHECKED;
  i->flags = (i->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
  return old;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  std::lock_guard<std::recursive_mutex> lock(All().mutex);
  MenuItem* i = Locate(menu, item, flags);
  if (!i) return static_cast<UINT>(-1);
  if (i->flags & MF_POPUP) {
    const MenuData* d = Data(i->popup);
    return (i->flags & 0xFF) | (static_cast<UINT>(d ? d->items.size() : 0) << 8);
  }
  return i->flags;
}

int GetMenuItemCount(HMENU menu) {
  std::lock_guard<std::recursive_mutex> lock(All().mutex);
  const MenuData* d = Data(menu);
  return d ? static_cast<int>(d->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  std::lock_guard<std::recursive_mutex> lock(All().mutex);
  const MenuData* d = Data(menu);
  if (!d || position < 0 || position >= static_cast<int>(d->items.size())) return static_cast<UINT>(-1);
  const MenuItem& i = d->items[static_cast<std::size_t>(position)];
  if (i.flags & MF_POPUP) return static_cast<UINT>(-1);
  return (i.flags & MF_SEPARATOR) ? 0 : i.id;
}

HMENU GetSubMenu(HMENU menu, int position) {
  std::lock_guard<std::recursive_mutex> lock(All().mutex);
  const MenuData* d = Data(menu);
  if (!d || position < 0 || position >= static_cast<int>(d->items.size())) return nullptr;
  const MenuItem& i = d->items[static_cast<std::size_t>(position)];
  return (i.flags & MF_POPUP) ? i.popup : nullptr;
}

int GetMenuStringW(HMENU menu, UINT item, LPWSTR buffer, int maxCount, UINT flags) {
  std::lock_guard<std::recursive_mutex> lock(All().mutex);
  const MenuItem* i = Locate(menu, item, flags);
  if (!i) return 0;
  if (!buffer || maxCount <= 0) return static_cast<int>(i->text.size());
  const std::size_t n = std::min(i->text.size(), static_cast<std::size_t>(maxCount - 1));
  std::wmemcpy(buffer, i->text.c_str(), n);
  buffer[n] = 0;
  return static_cast<int>(n);
}

HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name) {
  if (!IS_INTRESOURCE(name) || !name) return nullptr;
  const UINT id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name));
  const qzplat::res::MenuTemplate* t = nullptr;
  if (const qzplat::res::ResourceSet* set = qzplat::res::ResourcesOf(instance)) t = set->FindMenu(id);
  if (!t) t = qzplat::res::FindMenuTemplate(id);
  if (!t) return nullptr;
  std::lock_guard<std::recursive_mutex> lock(All().mutex);
  return Build(t->items, false);
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int, int, int, HWND owner, const RECT*) {
  if (!IsMenu(menu) || !IsWindow(owner)) return FALSE;
  CWnd* ownerWnd = CWnd::FromHandle(owner);
  ::SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
  qzplat::IUiMenuDriver* driver = qzplat::MenuDriver();
  const UINT picked = driver ? driver->ChooseMenuItem(menu, ownerWnd) : 0;
  if (picked == 0 || !qzplat::IsChoosableMenuCommand(menu, picked)) return FALSE;
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(picked);
  if (!(flags & TPM_NONOTIFY) && IsWindow(owner)) ::SendMessage(owner, WM_COMMAND, MAKEWPARAM(picked, 0), 0);
  return TRUE;
}

namespace qzplat {

namespace {
std::atomic<IUiMenuDriver*> g_menuDriver{nullptr};
}  // namespace

IUiMenuDriver* MenuDriver() {
  if (auto* d = dynamic_cast<IUiMenuDriver*>(&UiDriver())) return d;
  return g_menuDriver.load();
}

void SetMenuDriver(IUiMenuDriver* driver) { g_menuDriver = driver; }

std::vector<MenuLine> DescribeMenu(HMENU menu) {
  std::lock_guard<std::recursive_mutex> lock(All().mutex);
  std::vector<MenuLine> out;
  Describe(menu, 0, out);
  return out;
}

bool IsChoosableMenuCommand(HMENU menu, UINT id) {
  for (const MenuLine& line : DescribeMenu(menu))
    if (!line.separator && !line.popup && !line.grayed && line.id == id) return true;
  return false;
}

}  // namespace qzplat

// ------------------------------------------------------------ CMenu

CMenu::~CMenu() {
  if (owned_) DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu) {
  static std::mutex mutex;
  static std::map<HMENU, std::unique_ptr<CMenu>> wrappers;
  if (!menu) return nullptr;
  std::lock_guard<std::mutex> lock(mutex);
  auto& w = wrappers[menu];
  if (!w) {
    w = std::make_unique<CMenu>();
    w->owned_ = false;
  }
  w->m_hMenu = menu;
  return w.get();
}

BOOL CMenu::LoadMenu(UINT id) {
  if (m_hMenu) return FALSE;
  m_hMenu = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCE(id));
  return m_hMenu ? TRUE : FALSE;
}

BOOL CMenu::LoadMenu(LPCTSTR name) {
  if (m_hMenu) return FALSE;
  m_hMenu = ::LoadMenuW(AfxGetResourceHandle(), name);
  return m_hMenu ? TRUE : FALSE;
}

BOOL CMenu::CreateMenu() {
  if (m_hMenu) return FALSE;
  m_hMenu = ::CreateMenu();
  return TRUE;
}

BOOL CMenu::CreatePopupMenu() {
  if (m_hMenu) return FALSE;
  m_hMenu = ::CreatePopupMenu();
  return TRUE;
}

BOOL CMenu::DestroyMenu() {
  if (!m_hMenu) return FALSE;
  const BOOL ok = ::DestroyMenu(m_hMenu);
  m_hMenu = nullptr;
  return ok;
}

BOOL CMenu::Attach(HMENU menu) {
  if (m_hMenu || !menu) return FALSE;
  m_hMenu = menu;
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU h = m_hMenu;
  m_hMenu = nullptr;
  return h;
}

CMenu* CMenu::GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }
BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCTSTR text) { return ::AppendMenuW(m_hMenu, flags, idOrPopup, text); }
BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
  return ::InsertMenuW(m_hMenu, position, flags, idOrPopup, text);
}
BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCTSTR text) {
  return ::ModifyMenuW(m_hMenu, position, flags, idOrPopup, text);
}
BOOL CMenu::RemoveMenu(UINT position, UINT flags) { return ::RemoveMenu(m_hMenu, position, flags); }
BOOL CMenu::DeleteMenu(UINT position, UINT flags) { return ::DeleteMenu(m_hMenu, position, flags); }
UINT CMenu::EnableMenuItem(UINT item, UINT flags) { return ::EnableMenuItem(m_hMenu, item, flags); }
UINT CMenu::CheckMenuItem(UINT item, UINT flags) { return static_cast<UINT>(::CheckMenuItem(m_hMenu, item, flags)); }
UINT CMenu::GetMenuState(UINT item, UINT flags) const { return ::GetMenuState(m_hMenu, item, flags); }
int CMenu::GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
UINT CMenu::GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
  const int n = ::GetMenuStringW(m_hMenu, item, nullptr, 0, flags);
  std::wstring buffer(static_cast<std::size_t>(n) + 1, L'\0');
  ::GetMenuStringW(m_hMenu, item, buffer.data(), n + 1, flags);
  buffer.resize(static_cast<std::size_t>(n));
  text = CString(std::move(buffer));
  return n;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect) {
  return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner ? owner->m_hWnd : nullptr, rect);
}
