// The kernel's global memory blocks, as the clipboard hands them over. A
// handle is the address of its block (GlobalLock returns it), so blocks of
// GMEM_FIXED and GMEM_MOVEABLE behave alike. Handles are checked: a handle
// that is not a live block is refused (ERROR_INVALID_HANDLE).
#pragma once
#include <cstddef>

#include "platform/win/windef.h"

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// A block of `bytes` bytes (always zeroed); NULL when out of memory.
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
// NULL on success, the handle when it is not a live block.
HGLOBAL GlobalFree(HGLOBAL block);
LPVOID GlobalLock(HGLOBAL block);
// TRUE while the block stays locked, FALSE when the last lock went.
BOOL GlobalUnlock(HGLOBAL block);
// The size asked for; 0 for a handle that is not a live block.
std::size_t GlobalSize(HGLOBAL block);

namespace qzplat {
// True while the handle is a live block.
bool IsGlobalBlock(HGLOBAL block);
}  // namespace qzplat
