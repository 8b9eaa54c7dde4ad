// The user's clipboard, one per process: the module copies and pastes through
// it with the kernel's functions; tests and the host put text on it and read
// it back as if another program did.
//
// A CF_UNICODETEXT block holds the platform's wide text (wchar_t, ending in a
// zero), since the module reads it through a wchar_t pointer. The clipboard
// owns each block handed to SetClipboardData until it is emptied.
#pragma once
#include <optional>
#include <string>

#include "platform/win/windef.h"

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_UNICODETEXT = 13;

// Fails (ERROR_ACCESS_DENIED) while another thread holds the clipboard open.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// The calls below need the clipboard open on this thread
// (ERROR_CLIPBOARD_NOT_OPEN otherwise).
BOOL EmptyClipboard();
// The block of that format, still owned by the clipboard; NULL when absent.
HANDLE GetClipboardData(UINT format);
// Takes a block from GlobalAlloc; returns it, or NULL when refused (a NULL or
// unknown block: delayed rendering is not supported).
HANDLE SetClipboardData(UINT format, HANDLE data);
BOOL IsClipboardFormatAvailable(UINT format);

namespace qzplat {
// Replaces whatever the clipboard holds by this text.
void SetClipboardText(const std::wstring& text);
// The CF_UNICODETEXT text, up to its first zero; nothing when there is none.
std::optional<std::wstring> ClipboardText();
// Empties the clipboard and forgets who holds it open (between tests).
void ResetClipboard();
}  // namespace qzplat
