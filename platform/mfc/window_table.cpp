/*
 * Maps window handles to their records and lists the parentless windows in creation order, both
 * under one mutex. Find returns a bare pointer after the lock is released, so it holds only while
 * the record stays in the table. The geometry functions add frame sizes and parent origins to
 * place a window on the screen.
 */
#include "platform/mfc/window_table.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>

namespace qzplat::wm {
namespace {

struct Table {
  std::mutex mutex;
  std::unordered_map<HWND, std::unique_ptr<WindowRecord>> records;
  std::vector<HWND> topLevel;
  std::uintptr_t next = 0x10000;
};

Table& TheTable() {
  static Table t;
  return t;
}

}  // namespace

WindowRecord* Find(HWND hwnd) {
  if (!hwnd) return nullptr;
  Table& t = TheTable();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.records.find(hwnd);
  return it == t.records.end() ? nullptr : it->second.get();
}

HWND Add(std::unique_ptr<WindowRecord> record) {
  Table& t = TheTable();
  std::lock_guard<std::mutex> lock(t.mutex);
  HWND h = reinterpret_cast<HWND>(t.next);
  // Handles run 0x10000, 0x10004, 0x10008 and so on, so a stale one finds nothing instead of a
  // newer window.
  t.next += 4;
  record->hwnd = h;
  // The parent must be set before Add, as the list is filled only here.
  if (!record->parent) t.topLevel.push_back(h);
  t.records.emplace(h, std::move(record));
  return h;
}

std::unique_ptr<WindowRecord> Remove(HWND hwnd) {
  Table& t = TheTable();
  std::lock_guard<std::mutex> lock(t.mutex);
  auto it = t.records.find(hwnd);
  if (it == t.records.end()) return nullptr;
  // Handed to the caller so that the record is destroyed outside the lock; a core's destructor
  // that called Find would otherwise deadlock.
  std::unique_ptr<WindowRecord> r = std::move(it->second);
  t.records.erase(it);
  t.topLevel.erase(std::remove(t.topLevel.begin(), t.topLevel.end(), hwnd), t.topLevel.end());
  return r;
}

std::vector<HWND> TopLevelWindows() {
  Table& t = TheTable();
  std::lock_guard<std::mutex> lock(t.mutex);
  // A copy, so Destroy can remove windows while it walks the result.
  std::vector<HWND> out;
  for (HWND h : t.topLevel) {
    auto it = t.records.find(h);
    if (it != t.records.end() && !it->second->parent) out.push_back(h);
  }
  return out;
}

RECT NonClientInsets(DWORD style, DWORD exStyle) {
  RECT r;
  int edge = 0;
  if (style & WS_THICKFRAME) edge = GetSystemMetrics(SM_CXFRAME);
  else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) edge = GetSystemMetrics(SM_CXDLGFRAME);
  else if (style & WS_BORDER) edge = GetSystemMetrics(SM_CXBORDER);
  if (exStyle & WS_EX_CLIENTEDGE) edge += GetSystemMetrics(SM_CXEDGE);
  else if (exStyle & WS_EX_STATICEDGE) edge += GetSystemMetrics(SM_CXBORDER);
  r.left = r.right = r.top = r.bottom = edge;
  // WS_CAPTION is two bits, one of them WS_BORDER, so testing for either would give a title bar to
  // a window that has just a border.
  if ((style & WS_CAPTION) == WS_CAPTION) r.top += GetSystemMetrics(SM_CYCAPTION);
  return r;
}

POINT ClientOrigin(HWND hwnd) {
  POINT p;
  WindowRecord* r = Find(hwnd);
  if (!r) return p;
  RECT in = NonClientInsets(r->style, r->exStyle);
  p.x = r->rect.left + in.left;
  p.y = r->rect.top + in.top;
  if ((r->style & WS_CHILD) && r->parent) {
    // A parent whose client area starts at (103, 122) puts a frameless child at (10, 20) on screen
    // point (113, 142).
    POINT o = ClientOrigin(r->parent);
    p.x += o.x;
    p.y += o.y;
  }
  return p;
}

RECT ScreenRect(HWND hwnd) {
  RECT out;
  WindowRecord* r = Find(hwnd);
  if (!r) return out;
  out = r->rect;
  if ((r->style & WS_CHILD) && r->parent) {
    POINT o = ClientOrigin(r->parent);
    out.left += o.x;
    out.right += o.x;
    out.top += o.y;
    out.bottom += o.y;
  }
  return out;
}

}  // namespace qzplat::wm
