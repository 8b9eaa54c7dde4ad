/*
 * Keeps an in-process clipboard as a map from format to global memory block, guarded by one mutex.
 * Callers open it, empty it, set or get blocks and close it; apart from opening and the format
 * query, these calls insist that the calling thread is the opener. The qzplat helpers skip that
 * check and work on the same map directly.
 */
#include "platform/win/clipboard.h"

#include <cstring>
#include <map>
#include <mutex>
#include <thread>

#include "platform/win/global_memory.h"
#include "platform/win/winerror.h"

namespace {

struct Clipboard {
  std::mutex mutex;
  bool open = false;
  std::thread::id opener;
  std::map<UINT, HANDLE> blocks;
};

Clipboard& Board() {
  static Clipboard c;
  return c;
}

// Call with the mutex held. The opener keeps its old value after closing, so open must be tested
// too.
bool OpenHere(const Clipboard& c) { return c.open && c.opener == std::this_thread::get_id(); }

// Call with the mutex held; it is not recursive, so this must not lock it again.
void FreeAll(Clipboard& c) {
  for (auto& [format, block] : c.blocks) GlobalFree(block);
  c.blocks.clear();
}

HANDLE TextBlock(const std::wstring& text) {
  // One unit more for the closing zero: "ab" takes 3 * sizeof(wchar_t) bytes.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HANDLE h = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!h) return nullptr;
  std::memcpy(GlobalLock(h), text.c_str(), bytes);
  GlobalUnlock(h);
  return h;
}

BOOL Fail(DWORD code) {
  SetLastError(code);
  return FALSE;
}

}  // namespace

BOOL OpenClipboard(HWND) {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  // The same thread may open again, but opens are not counted: a single CloseClipboard ends them
  // all.
  if (c.open && c.opener != std::this_thread::get_id()) return Fail(ERROR_ACCESS_DENIED);
  c.open = true;
  c.opener = std::this_thread::get_id();
  return TRUE;
}

BOOL CloseClipboard() {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  if (!OpenHere(c)) return Fail(ERROR_CLIPBOARD_NOT_OPEN);
  c.open = false;
  return TRUE;
}

BOOL EmptyClipboard() {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  if (!OpenHere(c)) return Fail(ERROR_CLIPBOARD_NOT_OPEN);
  FreeAll(c);
  return TRUE;
}

HANDLE GetClipboardData(UINT format) {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  if (!OpenHere(c)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return nullptr;
  }
  const auto it = c.blocks.find(format);
  return it == c.blocks.end() ? nullptr : it->second;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  if (!OpenHere(c)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return nullptr;
  }
  // Tested before the slot is touched, so a refused block is not freed here and the old one of
  // that format stays.
  if (!data || !qzplat::IsGlobalBlock(data)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  auto& slot = c.blocks[format];
  // Handing in the block already held must not free it, or the slot would keep a dead handle.
  if (slot && slot != data) GlobalFree(slot);
  slot = data;
  return data;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  return c.blocks.count(format) ? TRUE : FALSE;
}

namespace qzplat {

void SetClipboardText(const std::wstring& text) {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  FreeAll(c);
  if (HANDLE h = TextBlock(text)) c.blocks[CF_UNICODETEXT] = h;
}

std::optional<std::wstring> ClipboardText() {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  const auto it = c.blocks.find(CF_UNICODETEXT);
  if (it == c.blocks.end()) return std::nullopt;
  const auto* p = static_cast<const wchar_t*>(GlobalLock(it->second));
  if (!p) return std::nullopt;
  // The block's size bounds the scan, so text without a closing zero ends at the last whole unit.
  const std::size_t units = GlobalSize(it->second) / sizeof(wchar_t);
  std::size_t n = 0;
  while (n < units && p[n] != L'\0') ++n;
  std::wstring text(p, n);
  GlobalUnlock(it->second);
  return text;
}

void ResetClipboard() {
  Clipboard& c = Board();
  std::lock_guard<std::mutex> lock(c.mutex);
  FreeAll(c);
  c.open = false;
}

}  // namespace qzplat
