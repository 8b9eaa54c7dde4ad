// Base types and constants of the Windows API as the module uses them.
#pragma once
#include <cstdint>
#include <cwchar>

using BOOL = int;
using BYTE = unsigned char;
using WORD = unsigned short;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using COLORREF = DWORD;
using WCHAR = wchar_t;
using TCHAR = wchar_t;
using LPCWSTR = const wchar_t*;
using LPWSTR = wchar_t*;
using LPCTSTR = const wchar_t*;
using LPTSTR = wchar_t*;
using LPCSTR = const char*;
using LPVOID = void*;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef _T
// The paste happens before x is expanded, so x must be the literal itself and not a macro that
// stands for one.
#define _T(x) L##x
#endif
#ifndef MAX_PATH
// The terminating zero is counted, so GetTempFileNameW accepts a name of at most 259 characters.
#define MAX_PATH 260
#endif

// Opaque handles: distinct pointer types, as on the target.
struct HWND__;
using HWND = HWND__*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;
struct HMENU__;
using HMENU = HMENU__*;
struct HBRUSH__;
using HBRUSH = HBRUSH__*;
struct HICON__;
using HICON = HICON__*;
using HCURSOR = HICON;

struct POINT { LONG x = 0; LONG y = 0; };
struct SIZE { LONG cx = 0; LONG cy = 0; };
// The right and bottom edges lie outside the rectangle: left 10 and right 30 give a width of 20.
// Nothing orders the edges, so swapped ones give a negative size.
struct RECT {
  LONG left = 0, top = 0, right = 0, bottom = 0;
  LONG Width() const { return right - left; }
  LONG Height() const { return bottom - top; }
};

constexpr COLORREF RGB(int r, int g, int b) {
  // Red is the lowest byte: RGB(255, 128, 0) is 0x000080FF. Each part is masked, so 256 becomes 0.
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// Dialog and message-box results.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Message-box styles.
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONWARNING = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
// The button set is a number in the low four bits, not a set of flags. Mask first, then compare
// for equality.
constexpr UINT MB_TYPEMASK = 0xF;

// Wider integers and generic handles of the kernel.
using LONGLONG = long long;
using ULONGLONG = unsigned long long;
using HANDLE = void*;
using HGLOBAL = HANDLE;
// Not null, so a test for null does not catch it. It is const and not constexpr because a constant
// expression may not contain reinterpret_cast.
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1));
