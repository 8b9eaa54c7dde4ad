/*
 * Hands out zeroed heap blocks and keeps a map from each live address to its requested size and
 * lock count. GlobalAlloc adds the entry and GlobalFree removes it; the other functions look the
 * handle up there and never read through it. One mutex guards the map.
 */
#include "platform/win/global_memory.h"

#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/win/winerror.h"

namespace {

struct Block {
  std::size_t size = 0;
  int locks = 0;
};

std::mutex& BlocksMutex() {
  static std::mutex m;
  return m;
}
std::map<void*, Block>& Blocks() {
  static std::map<void*, Block> b;
  return b;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT, std::size_t bytes) {
  // One byte at least, so that every block has an address of its own.
  void* p = std::calloc(bytes ? bytes : 1, 1);
  if (!p) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  std::lock_guard<std::mutex> lock(BlocksMutex());
  Blocks()[p] = Block{bytes, 0};
  return p;
}

HGLOBAL GlobalFree(HGLOBAL block) {
  if (!block) return nullptr;
  {
    std::lock_guard<std::mutex> lock(BlocksMutex());
    // The entry goes before the memory does: once freed, the address may be given to another
    // GlobalAlloc, whose new entry must not be the one erased here.
    if (Blocks().erase(block) == 0) {
      SetLastError(ERROR_INVALID_HANDLE);
      return block;
    }
  }
  std::free(block);
  return nullptr;
}

LPVOID GlobalLock(HGLOBAL block) {
  std::lock_guard<std::mutex> lock(BlocksMutex());
  const auto it = Blocks().find(block);
  if (it == Blocks().end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  ++it->second.locks;
  return block;
}

BOOL GlobalUnlock(HGLOBAL block) {
  std::lock_guard<std::mutex> lock(BlocksMutex());
  const auto it = Blocks().find(block);
  if (it == Blocks().end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (it->second.locks > 0) --it->second.locks;
  // FALSE has two meanings, and the last error tells them apart: ERROR_SUCCESS after the last lock
  // went, ERROR_INVALID_HANDLE for an unknown block.
  SetLastError(ERROR_SUCCESS);
  return it->second.locks > 0 ? TRUE : FALSE;
}

std::size_t GlobalSize(HGLOBAL block) {
  std::lock_guard<std::mutex> lock(BlocksMutex());
  const auto it = Blocks().find(block);
  return it == Blocks().end() ? 0 : it->second.size;
}

namespace qzplat {

bool IsGlobalBlock(HGLOBAL block) {
  std::lock_guard<std::mutex> lock(BlocksMutex());
  return Blocks().count(block) != 0;
}

}  // namespace qzplat
