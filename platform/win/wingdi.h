// The graphics device interface (gdi32) as the module uses it. Nothing is
// drawn: brushes, pens, fonts and bitmaps are kept as data behind their
// handles, and a device context records what is set and drawn on it, so
// that a test or the text driver can see which colour or picture a window
// would show.
#pragma once
#include <string>

#include "platform/win/winuser.h"

struct LOGFONTW {
  LONG lfHeight = 0;
  LONG lfWidth = 0;
  LONG lfEscapement = 0;
  LONG lfOrientation = 0;
  LONG lfWeight = 0;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = 0;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  WCHAR lfFaceName[32] = {0};
};
using LOGFONT = LOGFONTW;

struct BITMAP {
  LONG bmType = 0;
  LONG bmWidth = 0;
  LONG bmHeight = 0;
  LONG bmWidthBytes = 0;
  WORD bmPlanes = 1;
  WORD bmBitsPixel = 32;
  LPVOID bmBits = nullptr;
};

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr int DEFAULT_CHARSET = 1;
constexpr int GB2312_CHARSET = 134;
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr DWORD SRCCOPY = 0x00CC0020;

constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int DEFAULT_GUI_FONT = 17;

// DrawText formats.
constexpr UINT DT_TOP = 0x0;
constexpr UINT DT_LEFT = 0x0;
constexpr UINT DT_CENTER = 0x1;
constexpr UINT DT_RIGHT = 0x2;
constexpr UINT DT_VCENTER = 0x4;
constexpr UINT DT_BOTTOM = 0x8;
constexpr UINT DT_WORDBREAK = 0x10;
constexpr UINT DT_SINGLELINE = 0x20;
constexpr UINT DT_NOPREFIX = 0x800;
constexpr UINT DT_END_ELLIPSIS = 0x8000;
constexpr UINT DT_CALCRECT = 0x400;

// DrawFrameControl kinds and states.
constexpr UINT DFC_BUTTON = 4;
constexpr UINT DFCS_BUTTONCHECK = 0x0;
constexpr UINT DFCS_BUTTONPUSH = 0x10;
constexpr UINT DFCS_CHECKED = 0x400;
constexpr UINT DFCS_INACTIVE = 0x100;

HBRUSH CreateSolidBrush(COLORREF colour);
HPEN CreatePen(int style, int width, COLORREF colour);
HFONT CreateFontIndirectW(const LOGFONTW* font);
inline HFONT CreateFontIndirect(const LOGFONTW* f) { return CreateFontIndirectW(f); }
HGDIOBJ GetStockObject(int index);
BOOL DeleteObject(HGDIOBJ object);
// BITMAP for a bitmap, LOGFONTW for a font; the bytes written, 0 when none.
int GetObjectW(HGDIOBJ object, int size, LPVOID out);
inline int GetObject(HGDIOBJ o, int s, LPVOID out) { return GetObjectW(o, s, out); }
// A bitmap or icon from a file (LR_LOADFROMFILE) or from the module's
// resources; null when the file or resource does not exist.
HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags);
inline HANDLE LoadImage(HINSTANCE i, LPCWSTR n, UINT t, int cx, int cy, UINT f) {
  return LoadImageW(i, n, t, cx, cy, f);
}
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
inline HICON LoadIcon(HINSTANCE i, LPCWSTR n) { return LoadIconW(i, n); }
HBITMAP LoadBitmapW(HINSTANCE instance, LPCWSTR name);
BOOL DestroyIcon(HICON icon);

namespace qzplat {

// What a GDI handle stands for, as the stand-in keeps it.
struct GdiObjectInfo {
  enum class Kind { None, Brush, Pen, Font, Bitmap, Icon } kind = Kind::None;
  COLORREF colour = 0;        // brush, pen
  bool nullBrush = false;     // the hollow stock brush
  LOGFONTW font;              // font
  std::wstring source;        // bitmap, icon: "PNG 264", "ICON 241", a file path
  int width = 0, height = 0;  // bitmap, icon; 0 when unknown
};

// Nothing (Kind::None) for a handle that is not a live GDI object. The
// system colour brushes (colour index + 1) answer as brushes of that colour.
GdiObjectInfo DescribeGdiObject(const void* handle);
// Makes a picture handle for a source that was found elsewhere (a PNG
// resource, an image list's picture).
HBITMAP MakePictureBitmap(const std::wstring& source, int width, int height);
HICON MakePictureIcon(const std::wstring& source, int width, int height);
// The width and height of a PNG or BMP file's image, read from its header;
// false when it is neither.
bool ReadImageSize(const std::wstring& path, int& width, int& height);

}  // namespace qzplat
